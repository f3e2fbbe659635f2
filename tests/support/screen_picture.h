// Pictures of the screen for cell-by-cell checks: rows of characters (the
// frame characters drawn as their box glyphs) and rows of attribute letters,
// laid over what the screen showed before.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "screen_fixture.h"

// The code page 437 bytes of the frame glyphs used in pictures.
inline std::uint8_t picture_byte(char32_t glyph) {
    static const std::map<char32_t, std::uint8_t> frame{
        {U'┌', 0xDA}, {U'┐', 0xBF}, {U'─', 0xC4}, {U'│', 0xB3}, {U'└', 0xC0}, {U'┘', 0xD9},
        {U'╔', 0xC9}, {U'╗', 0xBB}, {U'═', 0xCD}, {U'║', 0xBA}, {U'╚', 0xC8}, {U'╝', 0xBC},
        {U'╒', 0xD5}, {U'╕', 0xB8}, {U'╘', 0xD4}, {U'╛', 0xBE},
        {U'╓', 0xD6}, {U'╖', 0xB7}, {U'╙', 0xD3}, {U'╜', 0xBD}, {U'░', 0xB0},
    };
    const auto found = frame.find(glyph);
    return found != frame.end() ? found->second : static_cast<std::uint8_t>(glyph);
}

inline std::u32string picture_glyphs(const std::string& utf8) {
    std::u32string glyphs;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        glyphs += point;
        i += length;
    }
    return glyphs;
}

// The whole page 0 must show `before` with the picture laid over it at
// `column`, `row`: in `characters` a '.' keeps the character that was there;
// in `attributes` a '.' keeps the attribute, any other letter is looked up
// in `key`.
inline void expect_screen(const std::vector<std::uint8_t>& before, std::uint16_t column, std::uint16_t row,
                          const std::vector<std::string>& characters, const std::vector<std::string>& attributes,
                          const std::map<char, std::uint8_t>& key) {
    ASSERT_EQ(characters.size(), attributes.size());
    std::vector<std::uint8_t> expected = before;
    for (std::size_t r = 0; r < characters.size(); ++r) {
        const std::u32string glyphs = picture_glyphs(characters[r]);
        ASSERT_EQ(glyphs.size(), attributes[r].size()) << "picture row " << r;
        for (std::size_t c = 0; c < glyphs.size(); ++c) {
            const std::size_t at = 0x8000 + ((row + r) * 80 + column + c) * 2;
            if (glyphs[c] != U'.') expected[at] = picture_byte(glyphs[c]);
            if (attributes[r][c] != '.') expected[at + 1] = key.at(attributes[r][c]);
        }
    }
    for (std::uint16_t y = 0; y < 25; ++y)
        for (std::uint16_t x = 0; x < 80; ++x) {
            const std::size_t at = 0x8000 + (y * 80u + x) * 2;
            EXPECT_EQ(cell_at(x, y), (shown_cell{expected[at], expected[at + 1]}))
                << "column " << x << ", row " << y;
        }
}

// Fills page 0 with a pattern of letters in several attributes, so that
// every cell a window touches or keeps can be told apart.
inline void fill_screen_pattern() {
    for (std::uint16_t y = 0; y < 25; ++y) {
        std::string line;
        for (std::uint16_t x = 0; x < 80; ++x) line += static_cast<char>('a' + (x + 3 * y) % 26);
        screen_state.attribute = static_cast<std::uint8_t>(0x10 + y % 7);
        screen_write_at(line.c_str(), 0, y);
    }
    screen_state.attribute = 0x07;
}
