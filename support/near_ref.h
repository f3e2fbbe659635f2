// 16-bit references to areas of a program's own data, standing in for DOS
// near pointers where a record or a word list must name data by a word (the
// window layer's item lists, titles and field texts). A reference is the
// number of an area in the table that its owner keeps beside those areas,
// counting from 1; 0 is no reference. Records and word lists never hold
// host addresses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

using near_ref = std::uint16_t;

class near_data {
public:
    near_data() = default;
    // The areas are named by their place: a copy would name another's.
    near_data(const near_data&) = delete;
    near_data& operator=(const near_data&) = delete;

    // The reference of the `size` bytes at `start`, added on first use (the
    // same area always gets the same word, and areas get 1, 2, 3, ... in
    // the order they are first named); 0 when the table is full. The area
    // must stay in place for as long as the reference is used.
    near_ref of(const void* start, std::size_t size);
    // The bytes of an area; empty for 0 or a word that names none.
    std::span<const std::uint8_t> bytes(near_ref reference) const;

private:
    struct area {
        const std::uint8_t* bytes;
        std::size_t size;
    };
    std::array<area, 32> areas_{};
    std::size_t count_ = 0;
};
