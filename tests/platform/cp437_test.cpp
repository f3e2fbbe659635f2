// Code page 437 as a UTF-8 terminal shows it: the PC glyphs of the control
// range, ASCII as it is, and the accented letters, box lines, shades,
// Greek and mathematical signs of the upper half, each in its UTF-8 bytes.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace {

std::string utf8_of(std::uint8_t byte) {
    char out[4] = {};
    return std::string(out, cp437_to_utf8(byte, out));
}

TEST(cp437, CharactersShowAsThePcDrewThem) {
    const struct {
        std::uint8_t byte;
        char32_t code_point;
        const char* utf8;
    } cases[] = {
        {0x00, U' ', " "},              // byte 0: a blank
        {0x01, U'\u263A', "\xE2\x98\xBA"},  // white smiling face
        {0x1F, U'\u25BC', "\xE2\x96\xBC"},  // black down-pointing triangle
        {0x41, U'A', "A"},
        {0x7E, U'~', "~"},
        {0x7F, U'\u2302', "\xE2\x8C\x82"},  // house
        {0x80, U'\u00C7', "\xC3\x87"},      // C cedilla
        {0x81, U'\u00FC', "\xC3\xBC"},      // u diaeresis
        {0x82, U'\u00E9', "\xC3\xA9"},      // e acute
        {0x9B, U'\u00A2', "\xC2\xA2"},      // cent sign
        {0xB0, U'\u2591', "\xE2\x96\x91"},  // light shade
        {0xC9, U'\u2554', "\xE2\x95\x94"},  // double down and right
        {0xDB, U'\u2588', "\xE2\x96\x88"},  // full block
        {0xE1, U'\u00DF', "\xC3\x9F"},      // sharp s
        {0xFE, U'\u25A0', "\xE2\x96\xA0"},  // black square
        {0xFF, U'\u00A0', "\xC2\xA0"},      // no-break space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp437_code_point(c.byte), c.code_point) << int(c.byte);
        EXPECT_EQ(utf8_of(c.byte), c.utf8) << int(c.byte);
    }
}

}  // namespace
