#include "assembler/unread_lines_hint.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assembler/control_audit.h"
#include "platform/visible_escapes.h"
#include "support/dos.h"

namespace {

constexpr dos_handle error_handle = 2;
constexpr std::uint16_t piece_size = 4096;

// The whole control file, as it is on disk.
std::vector<char> whole_file(const char* name) {
    std::vector<char> bytes;
    const dos_handle handle = file_open(name, open_read_only);
    if (handle == 0) return bytes;
    std::array<char, piece_size> piece{};
    for (std::uint16_t count; (count = file_read(piece.data(), piece_size, handle)) != 0;)
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + count);
    file_close(handle);
    return bytes;
}

}  // namespace

void hint_unread_lines(const char* name) {
    if ((file_device_info(error_handle) & device_console) != device_console) return;
    const std::vector<char> file = whole_file(name);
    // Default-initialised, not zeroed first: its members initialise themselves.
    const std::unique_ptr<control_audit> audit(new control_audit);
    run_control_audit(file, *audit, false);
    const std::size_t lines = audit->report.lines_not_read_as_written();
    if (lines == 0) return;

    std::string host_name = file_host_name(name);
    if (host_name.empty()) host_name = name;
    host_name = visible_escapes(host_name);  // a file name may hold what a terminal acts on
    const std::string text = std::string(console_mid_line() ? "\r\n" : "") + "cfgc: " + std::to_string(lines) + (lines == 1 ? " line of " : " lines of ") +
                             host_name + (lines == 1 ? " was" : " were") + " not read as written; cfgi check " +
                             host_name + (lines == 1 ? " lists it" : " lists them") + "\r\n";
    file_write(text.data(), static_cast<std::uint16_t>(text.size()), error_handle);
}
