/*
 * Gathers control-file bytes in pending and hands them to DOS once 4096 or more are waiting, in
 * writes of at most 0xFFFF bytes each. ctl_create opens the staged file and ctl_close ends it:
 * after a failure it flushes nothing more, abandons the file and prints the reason; otherwise it
 * writes the rest and commits. An in-memory output keeps every byte and never reaches DOS.
 */
#include "disassembler/ctl_file.h"

#include <algorithm>

#include "support/console.h"

namespace {

constexpr std::string_view not_written_text = "The file was not written";

constexpr std::size_t largest_write = 0xFFFF;  // a DOS write's count is 16 bits

// Hands the gathered bytes to DOS.
void write_pending(ctl_output& out) {
    // The loop stops at the first failed write; whatever was not yet written is dropped by the
    // clear below.
    for (std::size_t at = 0; at < out.pending.size() && !out.failed;) {
        const auto count = static_cast<std::uint16_t>(std::min(out.pending.size() - at, largest_write));
        // A short count is treated the same as a refusal, which is how a full disk shows up.
        if (file_write(out.pending.data() + at, count, out.handle) != count) {
            // The reason is taken at once: the next DOS call clears it.
            out.failed = true;
            out.failure = last_dos_error.text;
        }
        at += count;
    }
    out.pending.clear();
}

}  // namespace

ctl_output ctl_create() {
    ctl_output out{file_create_staged(ctl_file_name, attribute_normal), false, nullptr, false, {}};
    out.pending.reserve(2 * ctl_write_size);
    return out;
}

void ctl_write(ctl_output& out, std::string_view bytes) {
    if (out.in_memory) {
        out.pending.insert(out.pending.end(), bytes.begin(), bytes.end());
        return;
    }
    // A handle of 0 means the file was never created, so the bytes are dropped rather than
    // gathered.
    if (out.handle == 0 || out.failed || bytes.empty()) return;
    out.pending.insert(out.pending.end(), bytes.begin(), bytes.end());
    if (out.pending.size() >= ctl_write_size) write_pending(out);
}

void ctl_close(ctl_output& out) {
    if (out.handle == 0) return;
    if (!out.failed) write_pending(out);
    const dos_handle handle = out.handle;
    out.handle = 0;
    if (out.failed) {
        file_abandon(handle);
        console_print_line(out.failure != nullptr ? std::string_view{out.failure} : disk_full_text);
        return;
    }
    // A non-zero result from file_commit ends quietly; zero prints the DOS reason, or a fixed text
    // when DOS gives none.
    if (file_commit(handle) != 0) return;
    const char* const reason = last_dos_error.text;
    console_print_line(reason != nullptr ? std::string_view{reason} : not_written_text);
}
