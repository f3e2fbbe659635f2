#include "assembler/control_loader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "assembler/usage_text.h"
#include "support/console.h"
#include "support/startup.h"
#include "support/text.h"

namespace {

// At most 66 characters and a NUL.
std::array<char, 67> control_file_name{};

// The bytes of one read: the file comes in pieces of this size.
constexpr std::uint16_t piece_size = 4096;

// Reads the whole file, piece by piece, into the load area, until its end
// or until the area is full. The bytes put in; none when a read fails (the
// failure stays recorded).
std::optional<std::size_t> read_control_file(dos_handle handle, std::span<char> area) {
    std::array<char, piece_size> piece{};
    control_file_reader reader{area};
    for (;;) {
        const std::uint16_t count = file_read(piece.data(), piece_size, handle);
        if (last_dos_error.code != 0) return std::nullopt;
        if (count == 0 || !reader.take(std::span<const char>(piece).first(count))) return reader.length;
    }
}

}  // namespace

const char* loaded_control_file_name() { return control_file_name.data(); }

bool control_file_reader::take(std::span<const char> piece) {
    const auto put = [this](char byte) {
        if (!from.empty()) from[length] = static_cast<std::uint32_t>(taken);
        area[length++] = byte;
    };
    for (const char byte : piece) {
        if (byte == '\n' && !after_cr) {
            if (length == area.size()) return false;
            put('\r');
        }
        if (length == area.size()) return false;
        put(byte);
        ++taken;
        after_cr = byte == '\r';
    }
    return length < area.size();
}

void normalise_control_text(control_text& control, std::size_t count, std::span<std::uint32_t> origin) {
    const std::span<char> area = control.load_area();
    if (count > area.size()) count = area.size();
    char* const text = area.data();

    // Normalisation only removes bytes, so the kept text is written over the
    // bytes already read.
    std::size_t read = 0;
    std::size_t kept = 0;
    bool literal = false;  // set by a blank: the rest of the line keeps its case
    bool comment = false;  // dropping bytes up to the next CR
    // Each kept byte at `kept`, noting where it came from.
    const auto keep = [&](char byte, std::size_t from) {
        if (!origin.empty()) origin[kept] = static_cast<std::uint32_t>(from);
        text[kept++] = byte;
    };
    while (read < count) {
        char byte = text[read++];
        if (byte == '\r') {
            literal = false;
            keep('\r', read - 1);
            if (read < count) {
                // A CR without its LF swallows the next byte and the rest
                // of that line.
                comment = text[read] != '\n';
                if (!comment) keep('\n', read);
                ++read;
            }
            continue;
        }
        if (comment) continue;
        if (byte == ';') {
            comment = true;
            continue;
        }
        if (byte == ' ') literal = true;
        if (!literal) byte = char_upper(byte);
        if (byte != '\0') keep(byte, read - 1);
    }
    // The two terminating NUL bytes; what lay behind the kept text is cleared
    // as well, so nothing of the raw file stays in the buffer.
    control.end_at(kept, count);
}

int load_control_file(control_text& text) {
    text.clear();

    const char* const word = command_args.table[0];
    if (word == nullptr || word[0] == '\0') {
        print_banner();
        print_usage();
        return 0;
    }

    control_file_name[0] = '\0';
    text_append_max(control_file_name.data(), word, control_file_name.size());
    text_upper(control_file_name.data());
    if (text_find(control_file_name.data(), ".CTL") == nullptr)
        text_append_max(control_file_name.data(), ".CTL", control_file_name.size());

    // Opened for reading only: the loader never writes the control file, and
    // a read-only one must load like any other.
    const dos_handle handle = file_open(control_file_name.data(), open_read_only);
    if (handle == 0) {
        // The reason is taken before the banner's own write clears it.
        const char* const reason = dos_error_text();
        print_banner();
        if (reason != nullptr) console_print(reason);
        return 0;
    }

    console_print("\r\nReading file:");
    console_print(control_file_name.data());

    const std::optional<std::size_t> count = read_control_file(handle, text.load_area());
    // A file that cannot be read whole is not assembled: a record of
    // defaults would replace the one the file was meant to give.
    const char* const reason = last_dos_error.text;
    file_close(handle);
    if (!count) {
        if (reason != nullptr) console_print_line(reason);
        return 0;
    }
    normalise_control_text(text, *count);
    return 1;
}
