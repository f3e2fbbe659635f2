#include "disassembler/prm_loader.h"

#include <string_view>

#include "record/prm_container.h"
#include "support/console.h"

namespace {

constexpr std::string_view reading_label = "\r\n            Reading: ";
constexpr std::string_view create_label = "\r\n             Create: ";
constexpr std::string_view signature_message = "KES.PRM is not a Kestrel parameter file";

// The DOS error of a failed step on a line of its own (nothing when DOS
// gave no text).
void print_dos_error(const char* reason) {
    if (reason != nullptr) console_print_line(reason);
}

void report_refusal(const prm_acceptance& result) {
    switch (result.status) {
        case prm_accept_status::size_error: console_print(prm_size_error_message); break;
        case prm_accept_status::bad_signature: console_print_line(signature_message); break;
        case prm_accept_status::read_error: print_dos_error(result.read_failure.text); break;
        default: break;  // no memory stays silent
    }
}

}  // namespace

std::uint16_t prm_load(mem_block& block, ctl_output& ctl) {
    const dos_handle input = prm_container_open();
    if (input == 0) {
        print_dos_error(last_dos_error.text);
        return 0;
    }
    console_print(reading_label);
    console_print(prm_file_name);

    const prm_acceptance result = prm_container_accept(input);
    if (result.status != prm_accept_status::accepted) {
        report_refusal(result);
        return 0;
    }
    block = result.block;

    ctl = ctl_create();
    const char* const create_failure = last_dos_error.text;
    console_print(create_label);
    console_print(ctl_file_name);
    if (ctl.handle == 0) {
        print_dos_error(create_failure);
        return 0;
    }
    return result.bytes_read;
}

void prm_release(mem_block& block) {
    if (block != 0) mem_free(block);
    block = 0;
}
