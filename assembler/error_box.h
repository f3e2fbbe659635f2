// cfgc's DOS error box: shows the pending DOS error next to a name.
#pragma once

void dos_error_box(const char* second_text);
void message_box(const char* message, const char* second_text, const char* title);
