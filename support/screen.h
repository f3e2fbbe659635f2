// Console, direct video and timing.
#pragma once

void screen_init();
