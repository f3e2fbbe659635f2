// The parameter record held in a DOS memory block, as the drivers hold it.
#pragma once

#include "record/prm_record.h"
#include "support/dos.h"

// The view of the whole block (the image and its slack), knowing the
// block's number: the window layer names a window record by its block.
inline prm_record prm_record_in(mem_block block) { return prm_record(mem_bytes(block), block); }
