// KES.PRM as a container: the acceptance test that a reader applies before
// it uses the record. It is split in two so that the reader can print its
// own line between opening the file and testing it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "record/prm_banner.h"
#include "record/prm_image.h"
#include "support/dos.h"

inline constexpr char prm_file_name[] = "KES.PRM";

// The two tests of the acceptance: the file is at least as long as the
// record, and the record carries the signature byte.
constexpr bool prm_long_enough(std::uint64_t length) { return length >= prm_size; }
inline bool prm_signed(std::span<const std::uint8_t> record) {
    return record.size() > prm_signature_offset && record[prm_signature_offset] == prm_signature;
}
inline constexpr std::string_view prm_size_error_message = "\r\n\r\n\r\n\r\nPRM file SIZE error";

// Opens KES.PRM by its bare name in the current directory, for reading only.
// 0 when it cannot be opened; last_dos_error then holds the reason.
dos_handle prm_container_open();

enum class prm_accept_status : std::uint8_t {
    accepted,
    size_error,     // shorter than the record (the reader prints prm_size_error_message)
    no_memory,      // the 49152-byte block could not be allocated
    read_error,     // the read brought less than the record, or the file could not be rewound for it
    bad_signature,  // the byte at 43584 is not 0xFB
};

struct prm_acceptance {
    prm_accept_status status;
    mem_block block;              // the loaded block when accepted, else 0
    std::uint16_t bytes_read;     // the count of the one read (0 before it)
    dos_error_state read_failure; // last_dos_error right after a failed read or rewind
};

// The rest of the test on a handle from prm_container_open; the handle is
// always closed. Takes the true length (seek to the end), refuses a file
// shorter than the record, reads up to 49152 bytes into a new block in one
// call and checks the signature byte. On success the caller owns the block;
// on every failure the block has been released (once) and none is returned.
// Nothing is printed: the reader says what it will.
prm_acceptance prm_container_accept(dos_handle handle);
