// How cfgi's output looks: colour as --color asks, and by default only on a
// terminal that shows it (TERM is not "dumb") while NO_COLOR is not set.
#pragma once

#include <string>
#include <string_view>

enum class tint { bold, red, green, yellow, magenta, cyan, dim };

// --color's values.
enum class colour_choice { automatic, always, never };
inline constexpr const char* colour_choice_words = "auto|always|never";

struct output_style {
    bool colour = false;
    bool terminal = false;  // standard output is a terminal

    // The style for standard output as it is now, with the colour chosen.
    static output_style for_standard_output(colour_choice choice = colour_choice::automatic);

    // `text` in the tint, or as it is without colour.
    std::string paint(std::string_view text, tint colour_of_text) const;
};
