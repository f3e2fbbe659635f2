// Loading KES.PRM for the disassembler: the shared acceptance test and the
// creation of KES.CTL.
#pragma once

#include <cstdint>

#include "disassembler/ctl_file.h"
#include "support/dos.h"

// Opens KES.PRM read-only, prints the Reading line, applies the acceptance
// test, creates KES.CTL and prints the Create line. Returns the count of
// bytes read, with the image block in `block` and the new KES.CTL in `ctl`;
// or 0 when the run cannot go on: KES.PRM cannot be opened (the DOS error is
// printed on a new line), is too short ("PRM file SIZE error"), cannot be
// read (its DOS error), has no signature (a line saying so), or KES.CTL
// cannot be created (its DOS error after the Create line). The block is
// held from a successful read on, also when KES.CTL cannot be created; the
// caller releases it with prm_release.
std::uint16_t prm_load(mem_block& block, ctl_output& ctl);

// Releases the image block if it is still held.
void prm_release(mem_block& block);
