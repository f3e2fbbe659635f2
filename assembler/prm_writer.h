// Allocation of the image block and writing KES.PRM and KES_DEF.KBD.
#pragma once

#include <cstdint>

#include "record/prm_record.h"
#include "support/dos.h"

// Allocates the 47840-byte image block and zeroes the 43744-byte image.
// The block, or 0 when DOS refuses the memory.
mem_block prm_alloc();

// Writes the image as KES.PRM in the start directory ("C:\KES", or "C:" at a
// root), then KES_DEF.KBD. The image goes to a staged file that replaces an
// old KES.PRM only when prm_file_close commits it.
struct prm_save_result {
    std::uint16_t written;  // bytes of the image written; 0 when KES.PRM could not be created
    dos_handle handle;      // the staged KES.PRM for the driver to close; 0 when there is none
};
prm_save_result prm_save(prm_record& record, const char* start_directory);

// Closes the KES.PRM handle that prm_save returned: the staged file is
// committed and takes the place of the old one. Does nothing for handle 0.
void prm_file_close(dos_handle handle);

// Writes the key macro table under `name` in the current directory through
// a staged file; does nothing for an empty name. Returns 0.
int kbd_save(prm_record& record, const char* name);
