// The logo screen: our block-graphics picture, stored run-length packed in
// the 400 bytes at 41784, terminator included.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "record/rle.h"

inline constexpr std::uint16_t logo_offset = 41784;
inline constexpr std::uint16_t logo_area_size = 400;

// The picture as drawn, one string per line, with stand-ins for the code
// page 437 block characters: '#' full block (219), '_' lower half (220),
// '[' left half (221), ']' right half (222), '^' upper half (223).
inline constexpr std::array<std::string_view, 9> logo_picture{
    "____^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^^^^",
    "#        #   # #####  #### ##### ####  ##### #             #",
    "#        #  #  #     #       #   #   # #     #             #",
    "#        ###   ####   ###    #   ####  ####  #             #",
    "#        #  #  #         #   #   #  #  #     #             #",
    "#        #   # ##### ####    #   #   # ##### #####         #",
    "^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_^_",
    "      ]##########____  ____##########[          ",
    "            ^^^^#######^^^^            ",
};

inline constexpr std::size_t logo_length = 547;

// The picture in code page 437, lines separated by CR LF, none after the
// last, with a terminating NUL.
inline constexpr std::array<char, logo_length + 1> logo_text = [] {
    std::array<char, logo_length + 1> text{};
    std::size_t at = 0;
    for (std::size_t line = 0; line < logo_picture.size(); ++line) {
        if (line > 0) {
            text[at++] = '\r';
            text[at++] = '\n';
        }
        for (char stand_in : logo_picture[line]) {
            switch (stand_in) {
                case '#': text[at++] = static_cast<char>(219); break;
                case '_': text[at++] = static_cast<char>(220); break;
                case '[': text[at++] = static_cast<char>(221); break;
                case ']': text[at++] = static_cast<char>(222); break;
                case '^': text[at++] = static_cast<char>(223); break;
                default: text[at++] = ' '; break;
            }
        }
    }
    return text;
}();

inline constexpr std::string_view logo_view{logo_text.data(), logo_length};

static_assert([] {
    std::size_t total = 0;
    for (auto line : logo_picture) total += line.size();
    return total + 2 * (logo_picture.size() - 1) == logo_length;
}(), "the logo is 547 characters with its line breaks");
static_assert(rle_packed_length(logo_view) + 1 == logo_area_size,
              "the packed logo and its terminator fill the logo area exactly");
