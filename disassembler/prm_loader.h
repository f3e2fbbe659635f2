// Loading KES.PRM for the disassembler: the shared acceptance test, the
// working copies the section writers read, and the creation of KES.CTL.
#pragma once

#include <array>
#include <cstdint>

#include "record/options_block.h"
#include "record/window_record.h"

// The working copy of the options block (record offsets 4705..5172), read
// at the same relative positions (options_index).
extern std::array<std::uint8_t, options_size> loaded_options;

// Working copies of the three keyed window records.
inline constexpr std::array<std::uint16_t, 3> loaded_window_records{window_general, window_fon, window_dial};
extern std::array<std::array<std::uint8_t, window_size>, loaded_window_records.size()> loaded_windows;

// Opens KES.PRM read-only, prints the Reading line, applies the acceptance
// test, takes the working copies, creates KES.CTL and prints the Create
// line, then publishes the image for prm_text_fetch. Returns the count of
// bytes read, or 0 when the run cannot go on: KES.PRM cannot be opened (the
// DOS error is printed on a new line), is too short ("PRM file SIZE error"),
// cannot be read (its DOS error), has no signature (a line saying so), or
// KES.CTL cannot be created (its DOS error after the Create line).
// The image block is held in prm_segment from a successful read until
// prm_release.
std::uint16_t prm_load();

// Releases the image block if it is still held.
void prm_release();
