/*
 * Decides once whether cfgi colours its standard output, and paint then wraps text in escape
 * sequences only when that choice is on. The automatic choice requires a terminal, a TERM other
 * than "dumb" and no NO_COLOR.
 */
#include "inspector/output_style.h"

#include <cstdlib>

#include "platform/host_file_read.h"

namespace {

// An empty variable counts as not set, so NO_COLOR= leaves colour on.
bool set(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

output_style output_style::for_standard_output(colour_choice choice) {
    const bool terminal = host_output_is_terminal();
    const char* const type = std::getenv("TERM");
    // An unset TERM counts as able to show colour.
    const bool shows_colour = type == nullptr || std::string_view(type) != "dumb";
    switch (choice) {
        // always and never ignore TERM, NO_COLOR and the terminal, but the terminal flag is still
        // recorded.
        case colour_choice::always: return {true, terminal};
        case colour_choice::never: return {false, terminal};
        case colour_choice::automatic: break;
    }
    return {terminal && shows_colour && !set("NO_COLOR"), terminal};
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
    // An SGR sequence with the tint's code, then a reset, so the colour does not carry over into
    // the text that follows.
    return "\x1b[" + std::string(code) + "m" + std::string(text) + "\x1b[0m";
}
