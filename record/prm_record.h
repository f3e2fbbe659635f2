// The parameter record as a program holds it: a view of its image block
// (the 43744-byte image and whatever slack the block has behind it), with
// reads and stores named by their width. Every read and store is bounded:
// a read outside the block gives 0 or an empty text, a store outside the
// image stores nothing, so no offset can reach past the block.
//
// The view owns nothing. The block it views is the driver's (cfgc builds
// the record in its 47840-byte block, cfgd reads KES.PRM into its 49152-byte
// block); the driver makes the view and passes it to every stage and
// section writer. Words go through the little-endian helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/little_endian.h"
#include "record/prm_image.h"

class prm_record {
public:
    // A view of nothing: reads give 0, stores do nothing.
    prm_record() = default;
    // The bytes of the record's block.
    explicit prm_record(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

    // The whole block, the slack behind the image included.
    std::span<const std::uint8_t> block_bytes() const { return bytes_; }
    // The first 43744 bytes; empty when the block is smaller.
    std::span<const std::uint8_t> image() const;
    std::span<std::uint8_t> image();

    // Bytes from `offset` on, at most `count`, cut at the end of the block.
    std::span<const std::uint8_t> bytes(std::size_t offset, std::size_t count) const;
    std::uint8_t byte(std::size_t offset) const;
    std::uint16_t word(std::size_t offset) const;  // low byte first
    // The text at `offset` up to its NUL, at most `limit` characters (and
    // never past the block).
    std::string_view text(std::size_t offset, std::size_t limit) const;

    // Stores inside the image; anything that would reach past it is not
    // stored (put_bytes is cut at the end of the image).
    void put_byte(std::size_t offset, std::uint8_t value);
    void put_word(std::size_t offset, std::uint16_t value);  // low byte first
    void put_bytes(std::size_t offset, std::span<const std::uint8_t> values);
    void fill(std::size_t offset, std::size_t count, std::uint8_t value);

    // The assembler's store_text: at most size - 1 characters of `text` (up
    // to its end or its first NUL) and a NUL, at `offset`. Nothing is stored
    // when the offset is 43744 or more; a field that runs past the image
    // ends at the end of the block.
    void store_text(std::uint16_t offset, std::string_view text, std::uint16_t size);

private:
    std::span<std::uint8_t> bytes_{};
};
