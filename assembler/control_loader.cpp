#include "assembler/control_loader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstdint>
#include <optional>
#include <span>

#include "assembler/byte_folding.h"
#include "assembler/usage_text.h"
#include "support/console.h"
#include "support/text.h"

namespace {

// The bytes of one read: the file comes in pieces of this size.
constexpr std::uint16_t piece_size = 4096;

// The size of an open file, from its end; the file is read from its start
// again afterwards. None when a seek fails (the failure stays recorded).
std::optional<std::uint32_t> file_size_at_open(dos_handle handle) {
    const std::uint32_t end = file_seek(handle, 0, 2);
    if (last_dos_error.code != 0) return std::nullopt;
    file_seek(handle, 0, 0);
    if (last_dos_error.code != 0) return std::nullopt;
    return end;
}

// Reads the file piece by piece into the load area, until its end or until
// the area is full. The bytes put in; none when a read fails (the failure
// stays recorded). With a trace, what was read is kept there, and the rest
// of a file that fills the area is read on up to the size the file had when
// it was opened, its lines counted (a failure there ends the count and
// changes nothing of the load).
std::optional<std::size_t> read_control_file(dos_handle handle, std::span<char> area, control_read_trace* trace) {
    std::array<char, piece_size> piece{};
    if (trace == nullptr) {
        control_file_reader reader{area};
        for (;;) {
            const std::uint16_t count = file_read(piece.data(), piece_size, handle);
            if (last_dos_error.code != 0) return std::nullopt;
            if (count == 0 || !reader.take(std::span<const char>(piece).first(count))) break;
        }
        return reader.length;
    }

    const std::optional<std::uint32_t> size = file_size_at_open(handle);
    if (!size) return std::nullopt;
    traced_reading reading{area, *trace};
    for (std::uint32_t read = 0; read < *size;) {
        const auto wanted = static_cast<std::uint16_t>(std::min<std::uint32_t>(piece_size, *size - read));
        const dos_error_state before = last_dos_error;
        const std::uint16_t count = file_read(piece.data(), wanted, handle);
        if (last_dos_error.code != 0) {
            if (!reading.past_bound()) return std::nullopt;
            last_dos_error = before;
            break;
        }
        if (count == 0) break;  // the file is shorter now than it was
        read += count;
        reading.take(std::span<const char>(piece).first(count));
    }
    return reading.finish();
}

}  // namespace

traced_reading::traced_reading(std::span<char> area, control_read_trace& trace)
    : trace_(trace), reader_{area} {
    trace_.file.clear();
    trace_.read_from.assign(area.size(), 0);
    reader_.from = trace_.read_from;
}

void traced_reading::take(std::span<const char> piece) {
    if (past_bound_) {
        trace_.past_bound.take(piece);
        return;
    }
    const std::size_t before = reader_.taken;
    past_bound_ = !reader_.take(piece);
    const std::size_t kept = reader_.taken - before;
    trace_.file.insert(trace_.file.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(kept));
    if (!past_bound_) return;
    trace_.past_bound.begin(trace_.file);
    trace_.past_bound.take(piece.subspan(kept));
}

std::size_t traced_reading::finish() {
    if (!past_bound_) trace_.past_bound.begin(trace_.file);
    const std::span<char> area = reader_.area;
    trace_.read.assign(area.begin(), area.begin() + static_cast<std::ptrdiff_t>(reader_.length));
    trace_.read_from.resize(reader_.length);
    trace_.taken = reader_.taken;
    return reader_.length;
}

bool control_file_reader::take(std::span<const char> piece) {
    // Most pieces hold no line feed without its carriage return, and go in
    // whole as they are.
    if (!piece.empty() && piece.size() <= area.size() - length) {
        std::size_t lone_feeds = piece[0] == '\n' && !after_cr;
        // Counted without a branch: & of the two tests as numbers.
        for (std::size_t i = 1; i < piece.size(); ++i)
            lone_feeds += std::size_t{piece[i] == '\n'} & std::size_t{piece[i - 1] != '\r'};
        if (lone_feeds == 0) {
            std::memcpy(area.data() + length, piece.data(), piece.size());
            if (!from.empty())
                for (std::size_t i = 0; i < piece.size(); ++i) from[length + i] = static_cast<std::uint32_t>(taken + i);
            length += piece.size();
            taken += piece.size();
            after_cr = piece.back() == '\r';
            return length < area.size();
        }
    }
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

namespace {

// The bytes that end a run of kept bytes: CR, the comment's semicolon and
// NUL (dropped) always; a blank too while the first word is upper-cased.
constexpr std::array<bool, 256> run_end_table(bool in_first_word) {
    std::array<bool, 256> ends{};
    ends['\r'] = ends[';'] = ends['\0'] = true;
    ends[' '] = in_first_word;
    return ends;
}
constexpr std::array<bool, 256> ends_literal_run = run_end_table(false);
constexpr std::array<bool, 256> ends_first_word_run = run_end_table(true);

// Eight bytes at a time where the first byte is the lowest of the word.
constexpr bool eight_at_a_time = std::endian::native == std::endian::little;

// Normalises text[0, count) in place and returns the bytes kept; with
// `noting`, origin[i] receives the place that kept byte i came from.
template <bool noting>
std::size_t normalise_in_place(char* const text, const std::size_t count, std::uint32_t* const origin) {
    // Normalisation only removes bytes, so the kept text is written over the
    // bytes already read.
    std::size_t read = 0;
    std::size_t kept = 0;
    bool literal = false;  // set by a blank: the rest of the line keeps its case
    bool comment = false;  // dropping bytes up to the next CR
    // Each kept byte at `kept`, noting where it came from.
    const auto keep = [&](char byte, std::size_t place) {
        if constexpr (noting) origin[kept] = static_cast<std::uint32_t>(place);
        text[kept++] = byte;
    };
    // Eight bytes that end no run, kept at once.
    const auto keep_eight = [&](std::uint64_t eight) {
        if constexpr (noting)
            for (std::size_t i = 0; i < 8; ++i) origin[kept + i] = static_cast<std::uint32_t>(read + i);
        std::memcpy(text + kept, &eight, sizeof eight);
        kept += 8;
        read += 8;
    };
    while (read < count) {
        if (comment) {
            const void* const carriage_return = std::memchr(text + read, '\r', count - read);
            if (carriage_return == nullptr) break;
            read = static_cast<std::size_t>(static_cast<const char*>(carriage_return) - text);
        }
        // A run of bytes kept as they are (literal) or upper-cased.
        if (literal) {
            if constexpr (eight_at_a_time) {
                for (std::uint64_t eight; read + 8 <= count;) {
                    eight = eight_bytes(text + read);
                    if (holds_byte(eight, '\r') || holds_byte(eight, ';') || holds_byte(eight, '\0')) break;
                    keep_eight(eight);
                }
            }
            while (read < count && !ends_literal_run[static_cast<unsigned char>(text[read])]) {
                keep(text[read], read);
                ++read;
            }
        } else {
            if constexpr (eight_at_a_time) {
                for (std::uint64_t eight; read + 8 <= count;) {
                    eight = eight_bytes(text + read);
                    if (holds_byte(eight, '\r') || holds_byte(eight, ';') || holds_byte(eight, '\0') ||
                        holds_byte(eight, ' '))
                        break;
                    keep_eight(fold_eight(eight));
                }
            }
            while (read < count && !ends_first_word_run[static_cast<unsigned char>(text[read])]) {
                keep(fold_byte(text[read]), read);
                ++read;
            }
        }
        if (read == count) break;
        const char byte = text[read++];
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
            // Empty lines, at once.
            while (!comment && read + 1 < count && text[read] == '\r' && text[read + 1] == '\n') {
                keep('\r', read);
                keep('\n', read + 1);
                read += 2;
            }
        } else if (byte == ';') {
            comment = true;
        } else if (byte == ' ') {
            literal = true;
            keep(' ', read - 1);
        }
        // A NUL byte is dropped.
    }
    return kept;
}

}  // namespace

void normalise_control_text(control_text& control, std::size_t count, std::span<std::uint32_t> origin) {
    const std::span<char> area = control.load_area();
    if (count > area.size()) count = area.size();
    const std::size_t kept = origin.empty() ? normalise_in_place<false>(area.data(), count, nullptr)
                                            : normalise_in_place<true>(area.data(), count, origin.data());
    // The two terminating NUL bytes; what lay behind the kept text is cleared
    // as well, so nothing of the raw file stays in the buffer.
    control.end_at(kept, count);
}

int load_control_file(const char* word, control_file_name& name, control_text& text, control_read_trace* trace) {
    text.clear();
    name[0] = '\0';

    if (word == nullptr || word[0] == '\0') {
        print_banner();
        print_usage();
        return 0;
    }

    text_append_max(name.data(), word, name.size());
    text_upper(name.data());
    if (text_find(name.data(), ".CTL") == nullptr) text_append_max(name.data(), ".CTL", name.size());

    // Opened for reading only: the loader never writes the control file, and
    // a read-only one must load like any other.
    const dos_handle handle = file_open(name.data(), open_read_only);
    if (handle == 0) {
        // The reason is taken before the banner's own write clears it.
        const char* const reason = dos_error_text();
        print_banner();
        if (reason != nullptr) console_print(reason);
        return 0;
    }

    console_print("\r\nReading file:");
    console_print(name.data());

    const std::optional<std::size_t> count = read_control_file(handle, text.load_area(), trace);
    // A file that cannot be read whole is not assembled: a record of
    // defaults would replace the one the file was meant to give.
    const char* const reason = last_dos_error.text;
    file_close(handle);
    if (!count) {
        if (reason != nullptr) console_print_line(reason);
        return 0;
    }
    if (trace != nullptr) trace->origin.assign(*count, 0);
    normalise_control_text(text, *count, trace != nullptr ? std::span<std::uint32_t>(trace->origin) : std::span<std::uint32_t>{});
    return 1;
}
