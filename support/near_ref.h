// 16-bit references to areas of the program's own data, standing in for DOS
// near pointers where a record or a word list must name data by a word (the
// window layer's item lists, titles and field texts). A reference is the
// number of an entry in a table of registered areas; 0 is no reference.
// Records and word lists never hold host addresses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

using near_ref = std::uint16_t;

// The reference of the `size` bytes at `area`, registering them on first use
// (the same area always gets the same word); 0 when the table is full.
// The area must stay in place for as long as the reference is used.
near_ref near_ref_of(const void* area, std::size_t size);
// The bytes of a registered area; empty for 0 or an unknown word.
std::span<const std::uint8_t> near_ref_bytes(near_ref reference);
