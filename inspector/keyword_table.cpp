/*
 * Builds one table of every control-file keyword, plus two legends, from the field catalogue.
 * builtin_block writes each field's built-in value into an empty record block. keyword_rows reads
 * that block back to show each value as cfgd writes it, and pairs it with the reading and format
 * wordings below. Rows follow the sections of the control-file listing made from that block; then
 * come the catalogue fields with no cfgd keyword. The wordings hold placeholders that are filled
 * from the catalogue's read limits, the request words and the text capacities each time a sentence
 * is asked for.
 */
#include "inspector/keyword_table.h"

#include <array>

#include "inspector/ctl_listing.h"
#include "inspector/field_values.h"
#include "record/field_codec.h"
#include "record/options_block.h"
#include "record/prm_image.h"
#include "record/prm_record.h"

namespace {

// One cfgc reading as the table shows it: a short word and a sentence. The sentence may hold "{}",
// "{words}" and "{last bit}", which sentence_of fills in.
struct reading_words {
    cfgc_reading reading;
    std::string_view word;
    std::string_view sentence;  // "{}" stands for the read limit of the rows so read
};

// How cfgc takes each kind of field from the control text. "Its line" is a
// line that starts with the keyword and a blank; "anywhere" is a search of
// the whole control text.
constexpr std::array<reading_words, 17> readings{{
    {cfgc_reading::none, "-", "not read: cfgc always stores the built-in value"},
    {cfgc_reading::line_text, "line", "the rest of its line, cut to the field"},
    {cfgc_reading::line_trigger, "line-caret", "the rest of its line, ^X turned into control bytes; {} characters kept"},
    {cfgc_reading::line_directory, "line-dir", "a path from its line (no line: the start directory); a plain "
                                                "name lies in the start directory; a missing directory is created"},
    {cfgc_reading::line_menu_title, "line-title", "the rest of its line; missing or empty gives the menu's built-in title"},
    {cfgc_reading::line_file_name, "line-name", "the rest of its line replaces the built-in name when it is not empty"},
    {cfgc_reading::line_port, "line-port", "the first character of its value, 1 to {}, gives port 1 to {}; "
                                           "anything else keeps the built-in port"},
    {cfgc_reading::line_word, "line-word", "the number of its line as a 16-bit word; no line gives 0"},
    {cfgc_reading::line_request_words, "line-words", "the words {words} in its line set bits 0 to {last bit}"},
    {cfgc_reading::nocase_byte, "any-byte", "found anywhere, in any case: the number after it, as a byte"},
    {cfgc_reading::nocase_flag, "any-flag", "found anywhere, in any case: stores 1 (on); its value is not "
                                             "read"},
    {cfgc_reading::nocase_baud, "any-baud", "found anywhere, in any case: the first speed of the baud table on its line"},
    {cfgc_reading::window_general_byte, "windows-byte", "found anywhere, in any case: the number after it, into all "
                                                         "50 window records; 0 keeps the built-in value"},
    {cfgc_reading::window_general_flag, "windows-flag", "found anywhere, in any case: on in all 50 window records; "
                                                         "not found: off"},
    {cfgc_reading::exact_flag, "upper-flag", "the upper-case word found anywhere: stores 1 (on); its value "
                                              "is not read"},
    {cfgc_reading::exact_byte, "upper-byte", "the upper-case word found anywhere: the number after it, as a byte"},
    {cfgc_reading::exact_word, "upper-word", "the upper-case word found anywhere: the number after it, as a "
                                             "word of at most {}"},
}};

// One cfgd format as the table shows it; meaning_of fills the "{}" in its meaning.
struct format_words {
    value_format format;
    std::string_view word;
    std::string_view meaning;  // "{}" stands for the most characters cfgd writes of such a text
};

// format_word gives "-" for a value_format that has no row here.
constexpr std::array<format_words, 6> formats{{
    {value_format::number, "number", "decimal; a word is written as a signed 16-bit number"},
    {value_format::port, "port", "the serial port counted from 1"},
    {value_format::baud, "baud", "the speed of the baud code; no line for a code without one"},
    {value_format::toggle, "toggle", "the keyword alone when on, with \";\" in front when off"},
    {value_format::text, "text", "the text as it stands, at most {} characters"},
    {value_format::escaped_text, "escaped", "the text with control bytes as ^X, at most {} characters"},
}};

// `text` with each `mark` replaced by `by`. (Made by appending: GCC 12
// warns falsely (-Wrestrict) inside std::string::replace and on
// "literal" + std::string.)
std::string replaced(std::string_view text, std::string_view mark, std::string_view by) {
    // Each pass appends the text before the next mark and then the substitute, and drops the text
    // through that mark. For example, replaced("a{}b{}", "{}", "7") gives "a7b7".
    std::string result;
    for (std::size_t at; (at = text.find(mark)) != std::string_view::npos; text.remove_prefix(at + mark.size()))
        result.append(text.substr(0, at)).append(by);
    return result.append(text);
}

// The read limit of the rows read one way (they share it).
std::uint16_t read_limit_of(cfgc_reading reading) {
    // All rows read one way share one limit, so the first row with a non-zero limit gives it. A
    // reading with none gives 0, and its "{}" becomes "0".
    for (const field_row& field : field_catalogue())
        if (field.reading == reading && field.read_limit != 0) return field.read_limit;
    return 0;
}

// A reading's sentence with its limit and words filled in from the tables.
std::string sentence_of(const reading_words& row) {
    std::string words;
    // The request words are joined by single spaces in table order. With three words, "{last bit}"
    // becomes 2, from size() - 1.
    for (const iemsi_request_word& word : iemsi_request_words) words.append(words.empty() ? "" : " ").append(word.word);
    std::string sentence = replaced(row.sentence, "{words}", words);
    sentence = replaced(sentence, "{last bit}", std::to_string(iemsi_request_words.size() - 1));
    // Every remaining "{}" gets the same limit; the line-port sentence, for example, uses it
    // twice, in "1 to {}" and "port 1 to {}".
    return replaced(sentence, "{}", std::to_string(read_limit_of(row.reading)));
}

std::string meaning_of(const format_words& row) {
    // Escaped texts have their own capacity. Only the text and escaped meanings hold "{}", so for
    // the other formats the replacement changes nothing.
    const std::size_t most = row.format == value_format::escaped_text ? escaped_text_capacity : field_text_capacity;
    return replaced(row.meaning, "{}", std::to_string(most));
}

const reading_words& reading_of(cfgc_reading reading) {
    for (const reading_words& row : readings)
        if (row.reading == reading) return row;
    // A reading missing from the table falls back to the first row, "-".
    return readings[0];
}

std::string_view format_word(value_format format) {
    for (const format_words& row : formats)
        if (row.format == format) return row.word;
    return "-";
}

}  // namespace

// Bytes that no field covers stay 0. A byte field keeps only the low 8 bits of its default_number.
std::vector<std::uint8_t> builtin_block() {
    std::vector<std::uint8_t> block(prm_size, 0);
    // The record writes through the span, so `block` holds every value once the loop ends.
    prm_record record{std::span<std::uint8_t>(block)};
    for (const field_row& field : field_catalogue()) {
        switch (field.encoding) {
            case field_encoding::byte: record.put_byte(field.offset, static_cast<std::uint8_t>(field.default_number)); break;
            case field_encoding::word: record.put_word(field.offset, field.default_number); break;
            case field_encoding::text: record.store_text(field.offset, field.default_text, field.width); break;
        }
    }
    return block;
}

namespace {

std::string conversion_of(const field_row& field) {
    std::string sentence = sentence_of(reading_of(field.reading));
    // These two readings also name their length, one less than the field width; a width of 13
    // gives "(at most 12 characters)".
    if (field.reading == cfgc_reading::line_text || field.reading == cfgc_reading::line_file_name)
        sentence += " (at most " + std::to_string(field.width - 1) + " characters)";
    return sentence;
}

keyword_row row_of(const field_row& field, std::string section, const prm_record& builtin) {
    // A line_directory field with an empty built-in text is marked as the start directory. Its
    // builtin string is then left empty instead of formatted.
    const bool start_directory = field.reading == cfgc_reading::line_directory && field.default_text.empty();
    return {&field,
            std::string(field.name()),
            std::move(section),
            start_directory ? std::string() : field_value(field, builtin),
            start_directory,
            reading_of(field.reading).word,
            conversion_of(field),
            field.cfgd_keyword.empty() ? std::string_view("-") : format_word(field.format)};
}

}  // namespace

std::vector<keyword_row> keyword_rows() {
    // `block` must stay alive while `builtin` is used, because the record only views it through
    // the span.
    std::vector<std::uint8_t> block = builtin_block();
    const prm_record builtin{std::span<std::uint8_t>(block)};
    std::vector<keyword_row> rows;
    // Only lines tied to a field give rows, in the listing's order, each carrying its section
    // title.
    for (const listed_section& section : list_control_file(builtin))
        for (const listed_line& line : section.lines)
            if (line.field != nullptr) rows.push_back(row_of(*line.field, section.title, builtin));
    // A second pass adds the fields cfgd writes no line for, in catalogue order. Their section is
    // empty, which marks them as read by cfgc only.
    for (const field_row& field : field_catalogue())
        if (field.cfgd_keyword.empty()) rows.push_back(row_of(field, {}, builtin));
    return rows;
}

std::vector<word_meaning> reading_legend() {
    std::vector<word_meaning> legend;
    // The legend keeps the table order, with each sentence filled as in the rows.
    for (const reading_words& row : readings) legend.push_back({row.word, sentence_of(row)});
    return legend;
}

std::vector<word_meaning> format_legend() {
    std::vector<word_meaning> legend;
    // The legend keeps the table order, with each "{}" filled by meaning_of.
    for (const format_words& row : formats) legend.push_back({row.word, meaning_of(row)});
    return legend;
}
