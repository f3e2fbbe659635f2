// cfgi keywords: every keyword of the control file, from the record's
// tables: its field, built-in value, how cfgc reads it and how cfgd writes
// it, and the section cfgd writes it in.
#include "inspector/commands.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/field_json.h"
#include "inspector/keyword_table.h"
#include "inspector/output_style.h"

namespace {

// The three output flags exclude one another on the command line. run_keywords tests them in the
// order json, markdown, man, and falls back to the text table.
struct keywords_options {
    bool json = false;
    bool markdown = false;
    bool man = false;
};

// The heading used for rows whose section is empty, the fields that only cfgc reads.
constexpr std::string_view cfgc_only_title = "Read by cfgc only (cfgd writes no line)";

// Never returns empty, so the first row of each printer always starts a new heading.
std::string section_title(const keyword_row& row) { return row.section.empty() ? std::string(cfgc_only_title) : row.section; }

// cfgc's spelling, "same" when it is cfgd's letter for letter, "-" when
// cfgc has no keyword.
std::string cfgc_spelling(const keyword_row& row) {
    if (row.field->cfgc_keyword.empty()) return "-";
    if (row.field->cfgc_keyword == row.keyword) return "same";
    return std::string(row.field->cfgc_keyword);
}

std::string builtin_text(const keyword_row& row, bool for_terminal) {
    // A start directory has no stored text, so a phrase stands in place of a quoted value.
    if (row.builtin_is_start_directory) return "(the start directory)";
    const std::string value = for_terminal ? terminal_text(row.builtin) : utf8_text(row.builtin);
    // Text fields are quoted and numbers are not: a built-in text KES prints as "KES".
    return row.field->encoding == field_encoding::text ? "\"" + value + "\"" : value;
}

// Only pads; longer text is kept whole and pushes the later columns to the right.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

void print_text(const std::vector<keyword_row>& rows, const output_style& style) {
    // The header's widths match the row layout below: keyword 24, offset 6 and width 5 from the
    // format string, then 15, 12 and 7.
    std::cout << style.paint("  " + padded("KEYWORD", 24) + " OFFSET WIDTH " + padded("CFGC READS", 15) + " " +
                                 padded("READ AS", 12) + " " + padded("WRITTEN", 7) + " DEFAULT",
                             tint::dim)
              << '\n';
    std::string section;
    // Counts the rows that cfgc reads, for the summary line.
    std::size_t read = 0;
    for (const keyword_row& row : rows) {
        if (section_title(row) != section) {
            section = section_title(row);
            std::cout << style.paint(section, tint::bold) << '\n';
        }
        if (!row.field->cfgc_keyword.empty()) ++read;
        // " %6u %5u " takes 14 characters and the terminator while the offset fits six digits and
        // the width five; snprintf cuts anything longer.
        char numbers[16];
        std::snprintf(numbers, sizeof numbers, " %6u %5u ", static_cast<unsigned>(row.field->offset),
                      static_cast<unsigned>(row.field->width));
        std::cout << "  " << padded(row.keyword, 24) << numbers << padded(cfgc_spelling(row), 15) << ' '
                  << padded(std::string(row.reading), 12) << ' ' << padded(std::string(row.written_as), 7) << ' '
                  << builtin_text(row, true) << '\n';
    }
    // The legends follow the table so that the READ AS and WRITTEN words can be looked up.
    std::cout << '\n' << style.paint("READ AS: how cfgc takes the value", tint::bold) << '\n';
    for (const word_meaning& word : reading_legend())
        std::cout << "  " << padded(std::string(word.word), 12) << ' ' << word.meaning << '\n';
    std::cout << '\n' << style.paint("WRITTEN: how cfgd writes the value", tint::bold) << '\n';
    for (const word_meaning& word : format_legend())
        std::cout << "  " << padded(std::string(word.word), 12) << ' ' << word.meaning << '\n';
    std::cout << '\n' << rows.size() << " keywords; cfgc reads " << read << " of them.\n";
}

// Puts a backslash before each '|' so that a value cannot split the table row; "a|b" becomes
// "a\|b".
std::string markdown_cell(const std::string& text) {
    std::string cell;
    for (const char c : text) {
        if (c == '|') cell += '\\';
        cell += c;
    }
    return cell;
}

// Wraps the text in backticks without escaping any backtick inside it.
std::string code(std::string_view text) { return "`" + std::string(text) + "`"; }

void print_markdown(const std::vector<keyword_row>& rows) {
    std::cout << "# Control file keywords\n\n"
                 "Every keyword of the control file, made by `cfgi keywords --markdown` from the record's tables. "
                 "Sections are those of the control file cfgd writes, in its order; the keywords that only cfgc "
                 "reads come last. cfgc matches keywords without regard to case.\n";
    std::string section;
    for (const keyword_row& row : rows) {
        // Each new section repeats the heading and the table header, so every section is a
        // complete table.
        if (section_title(row) != section) {
            section = section_title(row);
            std::cout << "\n## " << section << "\n\n"
                      << "| Keyword | Offset | Width | cfgc reads | How cfgc reads the value | cfgd writes | Built-in value |\n"
                      << "|---|---:|---:|---|---|---|---|\n";
        }
        // markdown_cell is applied after code(), so a '|' inside a keyword is escaped as well.
        const std::string cfgc = row.field->cfgc_keyword.empty() ? "not read" : code(row.field->cfgc_keyword);
        std::cout << "| " << markdown_cell(code(row.keyword)) << " | " << row.field->offset << " | " << row.field->width
                  << " | " << markdown_cell(cfgc) << " | " << markdown_cell(row.conversion) << " | "
                  << (row.field->cfgd_keyword.empty() ? "no line" : std::string(row.written_as)) << " | "
                  << markdown_cell(builtin_text(row, false)) << " |\n";
    }
    // Only the format legend is printed, because each row already spells out its reading in full
    // through conversion.
    std::cout << "\n## How cfgd writes values\n\n| Form | Meaning |\n|---|---|\n";
    for (const word_meaning& word : format_legend())
        std::cout << "| " << word.word << " | " << markdown_cell(std::string(word.meaning)) << " |\n";
}

// Text for the middle of a line of a manual page: a backslash as \e,
// characters beyond ASCII as \[uXXXX], and for a literal (a keyword, a
// value) a minus as \-, so that it copies as typed.
std::string roff_text(std::string_view text, bool literal) {
    std::string roff;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            roff += "\\e";
        } else if (byte == '-' && literal) {
            roff += "\\-";
        } else if (byte < 0x80) {
            roff += static_cast<char>(byte);
        } else {
            // A UTF-8 sequence, as terminal_text makes them.
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            char32_t code = byte & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
            // Stops at the end of the text, so a cut-off sequence yields a partial code instead of
            // reading past the end.
            for (std::size_t k = 1; k < length && i + 1 < text.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\[u%04X]", static_cast<unsigned>(code));
            roff += escape;
        }
    }
    return roff;
}

// Prose for a manual page, in lines of at most 79 characters (roff fills
// them again); no line starts with a control character.
std::string roff_lines(const std::string& roff) {
    // Splits on single spaces and fills lines greedily.
    std::string lines, line;
    std::size_t start = 0;
    while (start < roff.size()) {
        std::size_t end = roff.find(' ', start);
        if (end == std::string::npos) end = roff.size();
        const std::string_view word(roff.data() + start, end - start);
        // A word that would take the line past 79 characters starts a new line. A single word
        // longer than that stays whole on its own line.
        if (!line.empty() && line.size() + 1 + word.size() > 79) {
            lines.append(line).append("\n");
            line.clear();
        }
        if (!line.empty()) line += ' ';
        // A line starting with '.' or '\'' would be taken by roff as a request, so the zero-width
        // \& goes in front of it.
        if (line.empty() && (word.starts_with(".") || word.starts_with("'"))) line += "\\&";
        line += word;
        start = end + 1;
    }
    // The output always ends in a newline; an empty input gives just "\n".
    return lines.append(line).append("\n");
}

// The keywords as a part of the control file's manual page, kes.ctl(5): a
// subsection per section of cfgd's file, then the forms cfgd writes.
void print_man(const std::vector<keyword_row>& rows) {
    std::string section;
    for (const keyword_row& row : rows) {
        if (section_title(row) != section) {
            section = section_title(row);
            std::cout << ".SS \"" << section << "\"\n";
        }
        // The built-in value uses the terminal form and is escaped as a literal, so its minus
        // signs copy as typed.
        std::cout << ".TP\n.B " << roff_text(row.keyword, true) << "\nOffset " << row.field->offset << ", "
                  << row.field->width << (row.field->width == 1 ? " byte" : " bytes")
                  << "; built in: " << roff_text(builtin_text(row, true), true) << ".\n.br\n";
        // The three cases are: cfgc does not read the field; it reads it under the same spelling;
        // or it reads it under its own spelling, set in bold with .BR before the conversion
        // sentence.
        if (row.field->cfgc_keyword.empty())
            std::cout << "cfgc does not read it: it always stores the built-in value.\n";
        else if (row.field->cfgc_keyword == row.keyword)
            std::cout << roff_lines("cfgc reads it: " + roff_text(row.conversion, false) + ".");
        else
            std::cout << "cfgc reads it as\n.BR " << roff_text(row.field->cfgc_keyword, true) << " :\n"
                      << roff_lines(roff_text(row.conversion, false) + ".");
        // The break keeps the cfgd sentence from running on from the cfgc one when roff fills the
        // paragraph.
        std::cout << ".br\n";
        if (row.field->cfgd_keyword.empty())
            std::cout << "cfgd writes no line for it.\n";
        else
            std::cout << "cfgd writes it as\n.IR " << row.written_as << " .\n";
    }
    std::cout << ".SS \"The forms cfgd writes\"\n";
    for (const word_meaning& word : format_legend())
        std::cout << ".TP\n.I " << word.word << "\n" << roff_lines(roff_text(word.meaning, false) + ".");
}

// The empty string is returned only for a value outside the three enumerators.
const char* encoding_name(field_encoding encoding) {
    switch (encoding) {
        case field_encoding::byte: return "byte";
        case field_encoding::word: return "word";
        case field_encoding::text: return "text";
    }
    return "";
}

void print_json(const std::vector<keyword_row>& rows) {
    // The rows hold only strings, so field_json needs the built-in block again as a record.
    // `block` must outlive `builtin`.
    std::vector<std::uint8_t> block = builtin_block();
    const prm_record builtin{std::span<std::uint8_t>(block)};
    nlohmann::json list = nlohmann::json::array();
    for (const keyword_row& row : rows) {
        const bool written = !row.field->cfgd_keyword.empty();
        const bool read = !row.field->cfgc_keyword.empty();
        // The field as every command gives it, its value the built-in one
        // (null for a directory, whose built-in value is the start folder).
        nlohmann::json item = field_json(*row.field, builtin);
        item["keyword"] = row.keyword;
        // Replaces the value that field_json gave, because a start directory's stored text is
        // empty.
        if (row.builtin_is_start_directory) item["value"] = nullptr;
        // update adds these keys to field_json's object or overwrites them. section, written_as
        // and cfgc_keyword are null when the program concerned has no keyword.
        item.update({
            {"section", written ? nlohmann::json(row.section) : nlohmann::json(nullptr)},
            {"encoding", encoding_name(row.field->encoding)},
            {"cfgd_writes", written},
            {"written_as", written ? nlohmann::json(row.written_as) : nlohmann::json(nullptr)},
            {"cfgc_reads", read},
            {"cfgc_keyword", read ? nlohmann::json(row.field->cfgc_keyword) : nlohmann::json(nullptr)},
            {"reading", row.reading},
            {"conversion", row.conversion},
        });
        list.push_back(std::move(item));
    }
    print_json_document({{"keywords", std::move(list)}});
}

// Builds the rows once for any format and always reports a clean exit.
int run_keywords(const keywords_options& options, const output_style& style) {
    const std::vector<keyword_row> rows = keyword_rows();
    if (options.json)
        print_json(rows);
    else if (options.markdown)
        print_markdown(rows);
    else if (options.man)
        print_man(rows);
    else
        print_text(rows, style);
    return exit_clean;
}

}  // namespace

void add_keywords_command(CLI::App& app, cfgi_run& run) {
    // Shared so that the callback, which runs after parsing, still holds the options once this
    // function has returned.
    auto options = std::make_shared<keywords_options>();
    CLI::App* command = app.add_subcommand(
        "keywords", "List every keyword of the control file with its field (offset, width), built-in value, whether "
                    "and how cfgc reads it, and the section cfgd writes it in.");
    auto* json = command->add_flag("--json", options->json, "print the keywords as one JSON array");
    // The excludes calls make CLI11 reject any two of the output flags given together.
    auto* markdown = command->add_flag("--markdown", options->markdown, "print the keywords as Markdown, a table per section")
        ->excludes(json);
    command->add_flag("--man", options->man,
                      "print the keywords as a part of a manual page (roff), as kes.ctl(5) holds them")
        ->excludes(json)
        ->excludes(markdown);
    command->footer("Exit status: 0; 2 when standard output cannot be written.\nThe list is made from the record's tables; no file is read or written.");
    // The callback captures `run` by reference, so `run` must outlive the parse that calls it.
    command->callback([options, &run] { run.status = run_keywords(*options, run.style()); });
}
