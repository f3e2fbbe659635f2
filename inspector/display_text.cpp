#include "inspector/display_text.h"

#include <cstdint>

#include "platform/cp437.h"

namespace {

void append_code_page(std::string& out, std::uint8_t byte) {
    char glyph[4];
    out.append(glyph, cp437_to_utf8(byte, glyph));
}

}  // namespace

std::string terminal_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x20) {
            out += '^';
            out += static_cast<char>(byte + 64);
        } else if (byte == 0x7F) {
            out += "^?";
        } else if (byte >= 0x80) {
            append_code_page(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::string utf8_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte >= 0x80)
            append_code_page(out, byte);
        else
            out += c;
    }
    return out;
}
