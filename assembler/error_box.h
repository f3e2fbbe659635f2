// cfgc's DOS error box: the pending DOS error next to a name, in a framed
// box over the screen for about three seconds.
#pragma once

#include "record/prm_record.h"

// Shows the text of the recorded DOS error, if there is one, next to
// `second_text` (a file or directory name, or the empty text), then clears
// the error record.
void dos_error_box(prm_record& record, const char* second_text);
// Shows a box with the title, the message and the second text in window
// record 32 of the parameter record; returns when it has closed again.
// The title's byte 0 is the number of frame characters before its text,
// byte 1 is not shown, the text follows.
void message_box(prm_record& record, const char* message, const char* second_text, const char* title);
