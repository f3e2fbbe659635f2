#include "inspector/help_format.h"

#include <algorithm>

#include "platform/host_file_read.h"

namespace {

constexpr std::size_t name_column = 30;  // as wide as CLI11's left column

}  // namespace

std::string wrapped(std::string_view text, std::size_t width) {
    std::string out;
    std::size_t line_length = 0;
    while (!text.empty()) {
        if (text.front() == '\n') {
            out += '\n';
            line_length = 0;
            text.remove_prefix(1);
            continue;
        }
        // A run of blanks becomes one space. It is dropped at the start of a line, before a line
        // end, and at the end of the text.
        const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
        if (blanks > 0) {
            text.remove_prefix(blanks);
            if (line_length > 0 && !text.empty() && text.front() != '\n') {
                out += ' ';
                ++line_length;
            }
            continue;
        }
        const std::size_t word = std::min(text.find_first_of(" \n"), text.size());
        // For example, with width 10, after "abcde " the line length is 6, and the word "fghij"
        // would make it 11. The blank becomes a line end, and fghij starts the next line. A word
        // at the start of a line always stays, however long it is.
        if (line_length > 1 && line_length + word > width) {
            out.back() = '\n';  // the blank before the word
            line_length = 0;
        }
        out.append(text.substr(0, word));
        line_length += word;
        text.remove_prefix(word);
    }
    return out;
}

std::size_t help_width() {
    const unsigned columns = host_output_columns();
    // A column count of 0 means no terminal, and 80 is used then. Otherwise the width is at least
    // 40.
    return columns == 0 ? 80 : std::max<std::size_t>(columns, 40);
}

wrapped_help::wrapped_help(std::size_t width) : width_(width) {
    column_width(name_column);
    // CLI11's SUBCOMMAND placeholder is shown as COMMAND.
    label("SUBCOMMAND", "COMMAND");
}

std::string wrapped_help::make_description(const CLI::App* app) const {
    const std::string description = app->get_description();
    return description.empty() ? std::string() : wrapped(description, width_) + "\n";
}

std::string wrapped_help::make_footer(const CLI::App* app) const {
    const std::string footer = app->get_footer();
    return footer.empty() ? std::string() : wrapped(footer, width_) + "\n";
}

std::string wrapped_help::make_option_desc(const CLI::Option* option) const {
    // The width must be more than name_column, or the unsigned difference wraps. The minimum of 40
    // from help_width leaves 10 columns.
    return wrapped(option->get_description(), width_ - name_column);
}

std::string wrapped_help::make_subcommand(const CLI::App* command) const {
    std::stringstream out;
    CLI::detail::format_help(out, command->get_display_name(), wrapped(command->get_description(), width_ - name_column),
                             name_column);
    return out.str();
}
