#include "disassembler/ctl_file.h"

#include "support/console.h"

namespace {

constexpr std::string_view not_written_text = "The file was not written";

dos_handle ctl_handle = 0;
bool ctl_failed = false;
const char* ctl_failure = nullptr;  // DOS error text of the failed write, if any

}  // namespace

dos_handle ctl_create() {
    ctl_failed = false;
    ctl_failure = nullptr;
    ctl_handle = file_create_staged(ctl_file_name, attribute_normal);
    return ctl_handle;
}

void ctl_write(std::string_view bytes) {
    if (ctl_handle == 0 || ctl_failed || bytes.empty()) return;
    const auto count = static_cast<std::uint16_t>(bytes.size());
    if (file_write(bytes.data(), count, ctl_handle) == count) return;
    // The reason is taken at once: the next DOS call clears it.
    ctl_failed = true;
    ctl_failure = last_dos_error.text;
}

void ctl_close() {
    if (ctl_handle == 0) return;
    const dos_handle handle = ctl_handle;
    ctl_handle = 0;
    if (ctl_failed) {
        file_abandon(handle);
        console_print_line(ctl_failure != nullptr ? std::string_view{ctl_failure} : disk_full_text);
        return;
    }
    if (file_commit(handle) != 0) return;
    const char* const reason = last_dos_error.text;
    console_print_line(reason != nullptr ? std::string_view{reason} : not_written_text);
}
