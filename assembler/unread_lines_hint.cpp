/*
 * Writes cfgc's one-line hint about unread control-file lines straight to standard error. It also
 * tells whether that handle is the console, which is when the hint is wanted.
 */
#include "assembler/unread_lines_hint.h"

#include <string>

#include "platform/visible_escapes.h"
#include "support/dos.h"

namespace {

constexpr dos_handle error_handle = 2;

}  // namespace

bool unread_lines_hint_wanted() { return (file_device_info(error_handle) & device_console) == device_console; }

void hint_unread_lines(const char* name, std::size_t lines) {
    if (lines == 0) return;
    std::string host_name = file_host_name(name);
    // A name the host cannot map is shown as the loader opened it.
    if (host_name.empty()) host_name = name;
    host_name = visible_escapes(host_name);  // a file name may hold what a terminal acts on
    // A CR LF comes first when the console is mid-line, so the hint starts its own line; the
    // wording follows the count being one or more.
    const std::string text = std::string(console_mid_line() ? "\r\n" : "") + "cfgc: " + std::to_string(lines) + (lines == 1 ? " line of " : " lines of ") +
                             host_name + (lines == 1 ? " was" : " were") + " not read as written; cfgi check " +
                             host_name + (lines == 1 ? " lists it" : " lists them") + "\r\n";
    file_write(text.data(), static_cast<std::uint16_t>(text.size()), error_handle);
}
