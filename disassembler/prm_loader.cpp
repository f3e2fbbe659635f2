#include "disassembler/prm_loader.h"

#include <algorithm>
#include <string_view>

#include "record/prm_container.h"
#include "support/console.h"

namespace {

constexpr std::string_view reading_label = "\r\n            Reading: ";
constexpr std::string_view create_label = "\r\n             Create: ";
constexpr std::string_view size_error_message = "\r\n\r\n\r\n\r\nPRM file SIZE error";
constexpr std::string_view signature_message = "KES.PRM is not a Kestrel parameter file";

constexpr std::uint8_t seek_from_start = 0;
constexpr std::uint8_t seek_from_end = 2;

// The DOS error of a failed step on a line of its own (nothing when DOS
// gave no text).
void print_dos_error(const char* reason) {
    if (reason != nullptr) console_print_line(reason);
}

// The acceptance test on the open KES.PRM, which is always closed: its true
// length (a seek to the end), then one read of up to 49152 bytes into a new
// block, then the test of what the read brought. The count of the read,
// with the block in `block` (the caller owns it), when accepted; else 0
// after saying why, the block released once.
std::uint16_t read_and_accept(dos_handle input, mem_block& block) {
    const std::uint32_t length = file_seek(input, 0, seek_from_end);
    if (!prm_long_enough(length)) {
        file_close(input);
        console_print(size_error_message);
        return 0;
    }
    // A file that cannot be rewound would read as empty, and its failure
    // go untold: it is refused as a failed read, with its reason.
    file_seek(input, 0, seek_from_start);
    if (last_dos_error.code != 0) {
        const char* const reason = last_dos_error.text;
        file_close(input);
        print_dos_error(reason);
        return 0;
    }

    block = mem_alloc(prm_loader_block);
    if (block == 0) {
        file_close(input);  // no memory stays silent
        return 0;
    }
    const auto bytes = mem_bytes(block);
    const auto capacity = static_cast<std::uint16_t>(std::min<std::size_t>(bytes.size(), prm_loader_block));
    const std::uint16_t count = file_read(bytes.data(), capacity, input);
    const char* const read_failure = last_dos_error.text;
    file_close(input);

    switch (prm_accept(length, bytes.first(count))) {
        case prm_accept_status::accepted:
            return count;
        case prm_accept_status::bad_signature:
            prm_release(block);
            console_print_line(signature_message);
            return 0;
        case prm_accept_status::size_error:
        case prm_accept_status::read_error:
            break;
    }
    prm_release(block);
    print_dos_error(read_failure);
    return 0;
}

}  // namespace

std::uint16_t prm_load(mem_block& block, ctl_output& ctl) {
    const dos_handle input = file_open(prm_file_name, open_read_only);
    if (input == 0) {
        print_dos_error(last_dos_error.text);
        return 0;
    }
    console_print(reading_label);
    console_print(prm_file_name);

    const std::uint16_t count = read_and_accept(input, block);
    if (count == 0) return 0;

    ctl = ctl_create();
    const char* const create_failure = last_dos_error.text;
    console_print(create_label);
    console_print(ctl_file_name);
    if (ctl.handle == 0) {
        print_dos_error(create_failure);
        return 0;
    }
    return count;
}

void prm_release(mem_block& block) {
    if (block != 0) mem_free(block);
    block = 0;
}
