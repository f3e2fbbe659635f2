// KES.PRM as a container: the acceptance test a reader applies to what it
// read of the file before it uses the record. The reader does the reading
// (cfgd through DOS, cfgi from a host path) and says what it will.
#pragma once

#include <cstdint>
#include <span>

#include "record/prm_banner.h"
#include "record/prm_image.h"

inline constexpr char prm_file_name[] = "KES.PRM";

// The two tests of the acceptance: the file is at least as long as the
// record, and the record carries the signature byte.
constexpr bool prm_long_enough(std::uint64_t length) { return length >= prm_size; }
constexpr bool prm_signed(std::span<const std::uint8_t> record) {
    return record.size() > prm_signature_offset && record[prm_signature_offset] == prm_signature;
}

enum class prm_accept_status : std::uint8_t {
    accepted,
    size_error,     // the file is shorter than the record
    read_error,     // the read brought less than the record
    bad_signature,  // the byte at 43584 is not 0xFB
};

// The test, in its order, on a file of `file_length` bytes of which `read`
// are what one read of at most 49152 bytes brought (the whole 64-bit length
// counts: a file of 64 KiB or more is long enough).
constexpr prm_accept_status prm_accept(std::uint64_t file_length, std::span<const std::uint8_t> read) {
    if (!prm_long_enough(file_length)) return prm_accept_status::size_error;
    if (read.size() < prm_size) return prm_accept_status::read_error;
    if (!prm_signed(read)) return prm_accept_status::bad_signature;
    return prm_accept_status::accepted;
}
