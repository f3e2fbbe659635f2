// Allocation of the image block and writing KES.PRM and KES_DEF.KBD.
#pragma once

#include <array>
#include <cstdint>

// The drive and directory current when cfgc started ("C:\KES" or "C:" at a
// root), recorded by the driver; KES.PRM is written there.
extern std::array<char, 70> start_directory;

// Allocates the 47840-byte image block, zeroes the 43744-byte image and
// publishes it as prm_segment. 47840, or 0 when DOS refuses the memory.
std::uint16_t prm_alloc();

// Writes the image as KES.PRM in the start directory, then KES_DEF.KBD.
// The image goes to a staged file that replaces an old KES.PRM only when
// prm_file_close commits it. Returns the bytes written, 0 when the file
// could not be created.
std::uint16_t prm_save();

// Closes the KES.PRM handle that prm_save left open: the staged file is
// committed and takes the place of the old one. Does nothing when no file
// is open.
void prm_file_close();

// Writes the key macro table under `name` in the current directory through
// a staged file; does nothing for an empty name. Returns 0.
int kbd_save(const char* name);
