// How cfgi's output looks: colour only on a terminal and only while
// NO_COLOR is not set.
#pragma once

#include <string>
#include <string_view>

enum class tint { bold, red, green, yellow, magenta, cyan, dim };

struct output_style {
    bool colour = false;
    bool terminal = false;  // standard output is a terminal

    // The style for standard output as it is now.
    static output_style for_standard_output();

    // `text` in the tint, or as it is without colour.
    std::string paint(std::string_view text, tint colour_of_text) const;
};
