#include "inspector/output_style.h"

#include <cstdlib>

#include "platform/host_file_read.h"

output_style output_style::for_standard_output() {
    const char* const no_colour = std::getenv("NO_COLOR");
    const bool terminal = host_output_is_terminal();
    return {terminal && (no_colour == nullptr || no_colour[0] == '\0'), terminal};
}

std::string output_style::paint(std::string_view text, tint colour_of_text) const {
    if (!colour) return std::string(text);
    const char* code = "";
    switch (colour_of_text) {
        case tint::bold: code = "1"; break;
        case tint::red: code = "1;31"; break;
        case tint::green: code = "32"; break;
        case tint::yellow: code = "33"; break;
        case tint::magenta: code = "1;35"; break;
        case tint::cyan: code = "36"; break;
        case tint::dim: code = "2"; break;
    }
    return "\x1b[" + std::string(code) + "m" + std::string(text) + "\x1b[0m";
}
