// The two parts of the record that the assembler builds in its own memory
// and copies into the image whole: the window table (window stage) and the
// options block (port table, IEMSI and options stages, then the options
// copy). Stores into them are addressed by record offset and stay inside
// the block.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "record/options_block.h"
#include "record/window_record.h"

// The 50 window records, back to back, as they go to record offset 64.
extern std::array<std::uint8_t, window_table_size> window_table;

// The options block, as it goes to record offset 4705.
extern std::array<std::uint8_t, options_size> options_block;

// Puts the built-in default into the options block.
void options_block_reset();

// Stores into the options block by record offset; an offset outside the
// block stores nothing.
void options_put_byte(std::uint16_t record_offset, std::uint8_t value);
void options_put_word(std::uint16_t record_offset, std::uint16_t value);

// store_text into the options block: the text up to its end or its first
// NUL, at most size - 1 characters, and a NUL; the bytes behind the NUL
// stay as they were.
void options_store_text(std::uint16_t record_offset, std::string_view text, std::uint16_t size);

// Copies bytes into the image at `offset`, cut at the end of the image;
// nothing while no image is held.
void copy_into_record(std::uint16_t offset, std::span<const std::uint8_t> bytes);
