/*
 * Holds working copies of the window table and options block. Values are put into the options
 * block by record offset, and any write that falls outside the block is dropped. copy_into_record
 * copies bytes into the image, cut at its end.
 */
#include "assembler/working_blocks.h"

#include <algorithm>
#include <cstddef>

#include "record/prm_image.h"

std::array<std::uint8_t, window_table_size> window_table{};
std::array<std::uint8_t, options_size> options_block{};

namespace {

// The block bytes from a record offset on; empty outside the block.
std::span<std::uint8_t> options_from(std::uint16_t record_offset) {
    // Only record offsets from options_base up to options_base + options_size map into the block.
    if (record_offset < options_base || record_offset >= options_base + options_size) return {};
    return std::span<std::uint8_t>(options_block).subspan(options_index(record_offset));
}

}  // namespace

void options_block_reset() { options_block = options_default; }

void options_put_byte(std::uint16_t record_offset, std::uint8_t value) {
    const auto bytes = options_from(record_offset);
    if (!bytes.empty()) bytes[0] = value;
}

void options_put_word(std::uint16_t record_offset, std::uint16_t value) {
    const auto bytes = options_from(record_offset);
    // A word whose second byte would fall past the block is dropped whole.
    if (bytes.size() >= 2) put_u16le(bytes, 0, value);
}

void options_store_text(std::uint16_t record_offset, std::string_view text, std::uint16_t size) {
    const auto bytes = options_from(record_offset);
    if (bytes.empty() || size == 0) return;
    // The limit keeps room for the NUL in both field and block: size 10 with 4 block bytes left
    // and a long text stores 3 characters and a NUL.
    const std::size_t limit = std::min({std::size_t{size} - 1, bytes.size() - 1, text.size()});
    std::size_t count = 0;
    for (; count < limit && text[count] != '\0'; ++count) bytes[count] = static_cast<std::uint8_t>(text[count]);
    bytes[count] = 0;
}

void copy_into_record(std::uint16_t offset, std::span<const std::uint8_t> bytes) {
    const std::span<std::uint8_t> image = prm_image();
    if (offset >= image.size()) return;
    // Bytes past the image end are dropped.
    const std::size_t count = std::min(bytes.size(), image.size() - offset);
    std::copy_n(bytes.begin(), count, image.begin() + offset);
}
