/*
 * Builds the shown string in one pass: each byte becomes a backslash letter, a \xHH escape or
 * itself. The letters are checked first, so 0x0A gives \n rather than \x0a.
 */
#include "platform/visible_escapes.h"

namespace {

// The letter of the short escape of a control byte, or 0 when it has none.
char short_escape(unsigned char byte) {
    switch (byte) {
        case 0x07: return 'a';
        case 0x08: return 'b';
        case 0x09: return 't';
        case 0x0A: return 'n';
        case 0x0B: return 'v';
        case 0x0C: return 'f';
        case 0x0D: return 'r';
        case 0x1B: return 'e';
        // Doubling the backslash means input that already holds the text \x41 shows as \\x41,
        // never as an escape.
        case '\\': return '\\';
        default: return 0;
    }
}

bool needs_escape(unsigned char byte) { return byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F); }

}  // namespace

std::string visible_escapes(std::string_view bytes) {
    static constexpr char hex_digits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (const char letter = short_escape(byte); letter != 0) {
            shown += '\\';
            shown += letter;
        } else if (needs_escape(byte)) {
            shown += "\\x";
            // Example: 0x9B, a C1 byte, becomes \x9b.
            shown += hex_digits[byte >> 4];
            shown += hex_digits[byte & 0x0F];
        } else {
            shown += c;
        }
    }
    return shown;
}
