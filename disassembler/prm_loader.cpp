#include "disassembler/prm_loader.h"

#include <algorithm>
#include <string_view>

#include "disassembler/ctl_file.h"
#include "record/prm_container.h"
#include "record/prm_image.h"
#include "support/console.h"
#include "support/text.h"

std::array<std::uint8_t, options_size> loaded_options{};
std::array<std::array<std::uint8_t, window_size>, loaded_window_records.size()> loaded_windows{};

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
        case prm_accept_status::bad_signature: console_print_line(signature_message); break;
        case prm_accept_status::read_error: print_dos_error(result.read_failure.text); break;
        default: break;  // the size message is the container's; no memory stays silent
    }
}

}  // namespace

std::uint16_t prm_load() {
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
    prm_segment = result.block;
    const std::span<const std::uint8_t> image = prm_image();

    for (std::size_t i = 0; i < loaded_windows.size(); ++i) {
        const auto record = image.subspan(window_offset(loaded_window_records[i]), window_size);
        std::copy(record.begin(), record.end(), loaded_windows[i].begin());
    }

    const dos_handle output = ctl_create();
    const char* const create_failure = last_dos_error.text;
    console_print(create_label);
    console_print(ctl_file_name);
    if (output == 0) {
        print_dos_error(create_failure);
        return 0;
    }

    const auto options = image.subspan(options_base, options_size);
    std::copy(options.begin(), options.end(), loaded_options.begin());
    prm_text_segment = prm_segment;
    return result.bytes_read;
}

void prm_release() {
    if (prm_segment != 0) mem_free(prm_segment);
    prm_segment = 0;
    prm_text_segment = 0;
}
