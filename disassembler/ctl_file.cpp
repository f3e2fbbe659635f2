#include "disassembler/ctl_file.h"

#include "support/console.h"

namespace {

constexpr std::string_view not_written_text = "The file was not written";

}  // namespace

ctl_output ctl_create() { return {file_create_staged(ctl_file_name, attribute_normal), false, nullptr, nullptr}; }

void ctl_write(ctl_output& out, std::string_view bytes) {
    if (out.handle == 0 || out.failed || bytes.empty()) return;
    const auto count = static_cast<std::uint16_t>(bytes.size());
    if (file_write(bytes.data(), count, out.handle) == count) return;
    // The reason is taken at once: the next DOS call clears it.
    out.failed = true;
    out.failure = last_dos_error.text;
}

void ctl_close(ctl_output& out) {
    if (out.handle == 0) return;
    const dos_handle handle = out.handle;
    out.handle = 0;
    if (out.failed) {
        file_abandon(handle);
        console_print_line(out.failure != nullptr ? std::string_view{out.failure} : disk_full_text);
        return;
    }
    if (file_commit(handle) != 0) return;
    const char* const reason = last_dos_error.text;
    console_print_line(reason != nullptr ? std::string_view{reason} : not_written_text);
}
