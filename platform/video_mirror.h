// The video mirror: shows the visible page of video memory on the
// controlling terminal (code page 437 as UTF-8, attributes as colours, the
// hardware cursor). The terminal keeps its normal screen while video memory
// looks as it did when the program first wrote to it; as soon as it differs
// the mirror draws on the terminal's alternate screen, and it goes back to
// the normal screen when the old picture is restored (a window that opens
// and closes leaves the terminal as it was). Only platform/ includes this.
//
// It stands below video memory (video.h), which gives it the memory at each
// call, and reads the page and the cursor from the BIOS data area. When the
// program was stopped and continued, the terminal has it draw the page again
// (the repaint it gives terminal_alternate_enter).
#pragma once

#include <cstdint>
#include <span>

// Around every store into video memory (all of it, B000:0000 first):
// prepare before, `stored` for each stored range (indexes into the memory),
// settle after.
void video_mirror_prepare(std::span<const std::uint8_t> memory);
void video_mirror_stored(std::uint32_t first, std::uint32_t count);
void video_mirror_settle(std::span<const std::uint8_t> memory);
// The hardware cursor has moved.
void video_mirror_cursor();
// The video mode changed: the picture to come back to is taken again.
void video_mirror_forget();
// The terminal goes back to its normal screen, and video memory as it is now
// becomes the picture to come back to (after DOS's critical-error prompt:
// the banner stays in video memory, the program's output goes on below the
// lines it printed before).
void video_mirror_rebase(std::span<const std::uint8_t> memory);
// Whether the mirror draws on a terminal.
bool video_mirror_shown();
