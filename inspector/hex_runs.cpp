/*
 * Formats bytes as hexadecimal for reading. hex_lines scans for runs of one byte value. It writes
 * a run of eight or more as "count x byte" and other bytes as two digits. Tokens are packed into
 * lines of at most 48 characters, each led by the offset of its first byte. hex_string writes
 * every byte as two digits with nothing between.
 */
#include "inspector/hex_runs.h"

#include <cstdio>

namespace {

// A run this long or longer is written as a count.
constexpr std::size_t shortest_run = 8;
constexpr std::size_t line_room = 48;

std::string two_digits(std::uint8_t byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02x", byte);
    return text;
}

}  // namespace

std::vector<std::string> hex_lines(std::span<const std::uint8_t> bytes, std::uint32_t first_offset) {
    std::vector<std::string> lines;
    std::string tokens;
    std::uint32_t line_offset = first_offset;
    const auto finish_line = [&] {
        if (tokens.empty()) return;
        char lead[16];
        // The offset is right-aligned in six columns, then a colon and a blank.
        std::snprintf(lead, sizeof lead, "%6u: ", static_cast<unsigned>(line_offset));
        lines.push_back(lead + tokens);
        tokens.clear();
    };
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t run = 1;
        while (at + run < bytes.size() && bytes[at + run] == bytes[at]) ++run;
        std::string token;
        std::size_t taken = 1;
        if (run >= shortest_run) {
            token = std::to_string(run) + " x " + two_digits(bytes[at]);
            taken = run;
        } else {
            token = two_digits(bytes[at]);
        }
        // A token that would take the line past 48 characters starts a new line. A lone token
        // longer than that still gets a line of its own.
        if (!tokens.empty() && tokens.size() + 1 + token.size() > line_room) finish_line();
        // A line's offset is that of its first token's byte.
        if (tokens.empty())
            line_offset = static_cast<std::uint32_t>(first_offset + at);
        else
            tokens += ' ';
        tokens += token;
        at += taken;
    }
    finish_line();
    return lines;
}

std::string hex_string(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) text += two_digits(byte);
    return text;
}
