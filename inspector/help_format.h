// cfgi's help texts, wrapped to the width of the terminal they are shown on
// (80 columns into a pipe or a file): the command's description, each
// option's and command's help beside its name, and the footer.
#pragma once

#include <CLI/CLI.hpp>

class wrapped_help : public CLI::Formatter {
public:
    explicit wrapped_help(std::size_t width);

    std::string make_description(const CLI::App* app) const override;
    std::string make_footer(const CLI::App* app) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
    std::string make_subcommand(const CLI::App* command) const override;

private:
    std::size_t width_;
};

// The width help is wrapped to: the terminal's columns on standard output,
// 80 when it is no terminal; never less than 40.
std::size_t help_width();

// `text` broken into lines of at most `width` characters at blanks (a word
// longer than that stands alone); its own line ends are kept.
std::string wrapped(std::string_view text, std::size_t width);
