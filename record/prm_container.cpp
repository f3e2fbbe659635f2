#include "record/prm_container.h"

#include <algorithm>

#include "record/prm_banner.h"
#include "record/prm_image.h"

namespace {
constexpr std::uint8_t seek_from_start = 0;
constexpr std::uint8_t seek_from_end = 2;
}  // namespace

dos_handle prm_container_open() { return file_open(prm_file_name, open_read_only); }

prm_acceptance prm_container_accept(dos_handle handle) {
    // The whole 32-bit length counts: a file of 64 KiB or more is long enough.
    const std::uint32_t length = file_seek(handle, 0, seek_from_end);
    if (!prm_long_enough(length)) {
        file_close(handle);
        return {prm_accept_status::size_error, 0, 0, {}};
    }
    // A file that cannot be rewound would read as empty, and its failure
    // go untold: it is refused as a failed read, with its reason.
    file_seek(handle, 0, seek_from_start);
    if (last_dos_error.code != 0) {
        const dos_error_state seek_state = last_dos_error;
        file_close(handle);
        return {prm_accept_status::read_error, 0, 0, seek_state};
    }

    const mem_block block = mem_alloc(prm_loader_block);
    if (block == 0) {
        file_close(handle);
        return {prm_accept_status::no_memory, 0, 0, {}};
    }
    const auto bytes = mem_bytes(block);
    const auto capacity = static_cast<std::uint16_t>(std::min<std::size_t>(bytes.size(), prm_loader_block));
    const std::uint16_t count = file_read(bytes.data(), capacity, handle);
    const dos_error_state read_state = last_dos_error;
    file_close(handle);

    if (count < prm_size) {
        mem_free(block);
        return {prm_accept_status::read_error, 0, count, read_state};
    }
    if (!prm_signed(bytes.first(count))) {
        mem_free(block);
        return {prm_accept_status::bad_signature, 0, count, {}};
    }
    return {prm_accept_status::accepted, block, count, {}};
}
