/*
 * Turns bytes into printable text: low bytes go through visible_escapes, and bytes 128..255 become
 * code page 437 characters in UTF-8.
 */
#include "inspector/display_text.h"

#include <cstdint>

#include "platform/cp437.h"
#include "platform/visible_escapes.h"

namespace {

void append_code_page(std::string& out, std::uint8_t byte) {
    char glyph[4];
    // cp437_to_utf8 fills glyph and returns the number of bytes it wrote, which is how much is
    // appended.
    out.append(glyph, cp437_to_utf8(byte, glyph));
}

bool is_code_page_character(char c) { return static_cast<std::uint8_t>(c) >= 0x80; }

}  // namespace

std::string escaped_bytes(std::string_view bytes) { return visible_escapes(bytes); }

std::string terminal_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Alternates runs: bytes below 128 go to visible_escapes as one run, then each byte of 128 and
    // up becomes a glyph. For "A\x9b\x01" this gives "A", the glyph for 0x9B, then the escape for
    // 0x01.
    while (!bytes.empty()) {
        std::size_t run = 0;
        while (run < bytes.size() && !is_code_page_character(bytes[run])) ++run;
        out += visible_escapes(bytes.substr(0, run));
        for (; run < bytes.size() && is_code_page_character(bytes[run]); ++run)
            append_code_page(out, static_cast<std::uint8_t>(bytes[run]));
        bytes.remove_prefix(run);
    }
    return out;
}

std::string utf8_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Bytes below 128 pass unchanged, control bytes included.
        if (is_code_page_character(c))
            append_code_page(out, static_cast<std::uint8_t>(c));
        else
            out += c;
    }
    return out;
}
