/*
 * Converts each catalogue field between its bytes in the parameter record and the one-line text a
 * control file holds for it. format_field reads the bytes according to the row's value_format; for
 * baud, text and escaped text it also sets exact_ to say whether the text shows the stored value
 * in full. parse_field checks a text and writes it, and every refusal returns before the record is
 * touched. field_number_range bounds both parse_number and the description from field_accepts.
 * Caret escaping, shared by escape_carets and format_field, writes control bytes as a caret and a
 * letter.
 */
#include "record/field_codec.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "record/options_block.h"

namespace {

constexpr char caret = '^';
constexpr std::uint8_t last_control_byte = 31;
// Adding 64 maps a control byte to its caret letter: 1 becomes 'A', 27 becomes '[', 31 becomes
// '_'.
constexpr std::uint8_t caret_letter_offset = 64;
constexpr std::string_view line_breaks = "\r\n";

// The characters cfgd takes of a text field: the row's limit, 129 at most.
std::size_t fetch_count(const field_row& row) {
    return row.fetch_limit == 0 || row.fetch_limit > field_text_capacity ? field_text_capacity : row.fetch_limit;
}

// Caret escaping of `text` into `out` (79 characters at most, terminated);
// the characters written.
std::size_t escape_into(std::string_view text, escaped_text& out) {
    // Bytes above 31, including those from 128 up read through the unsigned cast, are copied as
    // they are; each lower byte takes two places, and a NUL ends the text. A control byte met with
    // one place left writes only the caret. format_field detects this, because the length then
    // falls short of the text plus its control bytes.
    std::size_t length = 0;
    for (const char c : text) {
        if (length == escaped_text_capacity) break;
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte == 0) break;
        if (byte > last_control_byte) {
            out[length++] = c;
            continue;
        }
        out[length++] = caret;
        if (length < escaped_text_capacity) out[length++] = static_cast<char>(byte + caret_letter_offset);
    }
    out[length] = '\0';
    return length;
}

// A decimal number: an optional "-" and one digit or more, nothing else.
std::optional<long> decimal_of(std::string_view text) {
    // "-" alone, a "+" sign, blanks and an empty text are all refused. Extra digits are held at
    // one billion, so "99999999999" gives 1000000000, which fails every range instead of
    // overflowing.
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // More digits than any field holds stay out of range without growing.
    constexpr long beyond = 1'000'000'000L;
    long value = 0;
    for (const char c : text) value = std::min(value * 10 + (c - '0'), beyond);
    return negative ? -value : value;
}

bool same_letters(std::string_view a, std::string_view b) {
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

// The bits the request words name.
constexpr std::uint16_t named_request_bits = [] {
    std::uint16_t bits = 0;
    for (const iemsi_request_word& word : iemsi_request_words) bits = static_cast<std::uint16_t>(bits | word.bit);
    return bits;
}();

// The typed number is checked against field_number_range before storing. A port is stored one
// lower, so "1" becomes byte 0. A word keeps its low 16 bits: "-1" and "65535" both store 0xFFFF,
// which format_field prints as -1.
std::optional<field_refusal> parse_number(const field_row& row, std::string_view text, prm_record& record) {
    const std::optional<long> number = decimal_of(text);
    if (!number) return field_refusal::not_a_number;
    const number_range range = field_number_range(row);
    if (*number < range.least || *number > range.most) return field_refusal::out_of_range;
    if (row.format == value_format::port)
        record.put_byte(row.offset, static_cast<std::uint8_t>(*number - 1));
    else if (row.encoding == field_encoding::word)
        record.put_word(row.offset, static_cast<std::uint16_t>(*number));
    else
        record.put_byte(row.offset, static_cast<std::uint8_t>(*number));
    return std::nullopt;
}

std::optional<field_refusal> parse_text(const field_row& row, std::string_view text, prm_record& record) {
    if (text.find('\0') != std::string_view::npos) return field_refusal::nul_byte;
    if (text.find_first_of(line_breaks) != std::string_view::npos) return field_refusal::line_break;
    if (text.size() > field_text_room(row)) return field_refusal::too_long;
    record.store_text(row.offset, text, row.width);
    return std::nullopt;
}

// "^" and a character from "A" to "_" is a control byte, as cfgd writes
// one. In a trigger, which cfgc reads with caret translation, a small letter
// after "^" is one too, and "^@" is refused (it would end the trigger). In a
// text cfgc stores as written (a macro stack), "^@" and "^" before a small
// letter are characters of the text, as cfgd writes them from such a text.
// Any other "^" stands for itself.
std::optional<field_refusal> parse_escaped(const field_row& row, std::string_view text, prm_record& record) {
    // The text is decoded into a local buffer and copied into the record only at the end, so a
    // refusal met halfway leaves the field unchanged. A caret as the last character stays a caret.
    // Example: "^[[0m" decodes to the four bytes 27, '[', '0', 'm'.
    if (text.find('\0') != std::string_view::npos) return field_refusal::nul_byte;
    if (text.find_first_of(line_breaks) != std::string_view::npos) return field_refusal::line_break;
    const bool trigger = row.reading == cfgc_reading::line_trigger;
    std::array<char, 256> bytes{};
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == caret && i + 1 < text.size()) {
            char next = text[i + 1];
            // Folding only for triggers means "^m" is byte 13 in a trigger but a caret and an "m"
            // elsewhere, since 'm' lies above '_'.
            if (trigger && next >= 'a' && next <= 'z') next = static_cast<char>(next - 32);
            if (next == '@' && trigger) return field_refusal::nul_byte;
            if (next > '@' && next <= '_') {
                c = static_cast<char>(next - caret_letter_offset);
                ++i;
            }
        }
        // The buffer keeps one byte spare, so a row whose room exceeds it is still refused before
        // bytes overflows.
        if (length == field_text_room(row) || length + 1 == bytes.size()) return field_refusal::too_long;
        bytes[length++] = c;
    }
    record.store_text(row.offset, std::string_view(bytes.data(), length), row.width);
    return std::nullopt;
}

// Tokens are split at any run of blanks and commas. Each token is a request word, compared without
// case, or a decimal number from 0 to 65535; either is ORed into the bits, so repeats do no harm.
// An empty text, or one of separators only, stores 0.
std::optional<field_refusal> parse_request_words(const field_row& row, std::string_view text, prm_record& record) {
    std::uint16_t bits = 0;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(" ,");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find_first_of(" ,"), text.size());
        const std::string_view token = text.substr(0, end);
        text.remove_prefix(end);
        const auto named = std::find_if(iemsi_request_words.begin(), iemsi_request_words.end(),
                                        [&](const iemsi_request_word& word) { return same_letters(word.word, token); });
        if (named != iemsi_request_words.end()) {
            bits = static_cast<std::uint16_t>(bits | named->bit);
            continue;
        }
        const std::optional<long> number = decimal_of(token);
        if (!number) return field_refusal::unknown_word;
        if (*number < 0 || *number > 0xFFFF) return field_refusal::out_of_range;
        bits = static_cast<std::uint16_t>(bits | *number);
    }
    record.put_word(row.offset, bits);
    return std::nullopt;
}

}  // namespace

escaped_text escape_carets(const char* text) {
    escaped_text escaped{};
    escape_into(std::string_view(text, std::strlen(text)), escaped);
    return escaped;
}

void field_text::assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(std::min(text.size(), field_text_capacity));
    std::copy_n(text.begin(), length_, chars_.begin());
}

field_text format_field(const field_row& row, const prm_record& record) {
    field_text value;
    std::array<char, 12> digits{};
    const auto put_number = [&](long number) {
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        value.assign(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    };
    const std::uint8_t byte = record.byte(row.offset);
    switch (row.format) {
        case value_format::number:
            // A word is read as signed, so stored words above 32767 print negative; the word range
            // of field_number_range takes them back.
            put_number(row.encoding == field_encoding::word ? static_cast<std::int16_t>(record.word(row.offset)) : byte);
            break;
        case value_format::port:
            put_number(static_cast<std::uint8_t>(byte + 1));
            break;
        case value_format::baud: {
            // A byte with no table speed gives an empty text, marked neither a line nor exact.
            // parse_field stores a speed's table index plus one, so the first speed of the table
            // is byte 1.
            const std::string_view speed = baud_speed(byte);
            value.assign(speed);
            value.line_ = value.exact_ = !speed.empty();
            break;
        }
        case value_format::toggle:
            // Any nonzero byte prints "on". Parsing "on" keeps such a byte, so a value like 2
            // survives a round trip instead of becoming 1.
            value.assign(byte != 0 ? "on" : "off");
            break;
        case value_format::text: {
            // A CR or LF would end the line and start another, which cfgc
            // would read as a setting of its own: the text ends before it.
            // (cfgc stores one only in an auto answer sub-string written
            // with ^M or ^J; a record made elsewhere may hold one anywhere.)
            const std::string_view fetched = record.text(row.offset, fetch_count(row));
            const std::string_view line = fetched.substr(0, fetched.find_first_of(line_breaks));
            value.assign(line);
            // A text reaching the width or the fetch count may have been cut off when read, so
            // only a shorter one, with no line break cut from it, is exact.
            value.exact_ = line.size() == fetched.size() && fetched.size() < row.width && fetched.size() < fetch_count(row);
            break;
        }
        case value_format::escaped_text: {
            const std::string_view fetched = record.text(row.offset, fetch_count(row));
            escaped_text escaped{};
            const std::size_t length = escape_into(fetched, escaped);
            value.assign(std::string_view(escaped.data(), length));
            const auto controls = static_cast<std::size_t>(std::count_if(
                fetched.begin(), fetched.end(), [](char c) { return static_cast<std::uint8_t>(c) <= last_control_byte; }));
            // Exact also needs no caret in the stored bytes, since one could read back as an
            // escape. It also needs no truncation: each control byte must add exactly one
            // character. Example: "A" and byte 1 give "A^A", length 3 = 2 + 1.
            value.exact_ = fetched.size() < row.width && fetched.size() < fetch_count(row) &&
                           fetched.find(caret) == std::string_view::npos && length == fetched.size() + controls;
            break;
        }
        case value_format::request_words: {
            // Named words come in the order of iemsi_request_words. Any bits no word names follow
            // as one decimal number, which parse_request_words reads back and ORs in. Zero bits
            // give an empty text.
            const std::uint16_t bits = record.word(row.offset);
            std::array<char, field_text_capacity> words{};
            std::size_t length = 0;
            const auto append = [&](std::string_view word) {
                if (length != 0) words[length++] = ' ';
                length += word.copy(words.data() + length, word.size());
            };
            for (const iemsi_request_word& word : iemsi_request_words)
                if (bits & word.bit) append(word.word);
            if (const auto rest = static_cast<std::uint16_t>(bits & ~named_request_bits); rest != 0) {
                const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), rest).ptr;
                append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
            }
            value.assign(std::string_view(words.data(), length));
            break;
        }
    }
    return value;
}

std::optional<field_refusal> parse_field(const field_row& row, std::string_view text, prm_record& record) {
    switch (row.format) {
        case value_format::number:
        case value_format::port:
            return parse_number(row, text, record);
        case value_format::baud:
            // Speeds compare exactly, with case, and the first equal entry wins.
            for (std::size_t code = 0; code < baud_speeds.size(); ++code) {
                if (text != baud_speeds[code]) continue;
                record.put_byte(row.offset, static_cast<std::uint8_t>(code + 1));
                return std::nullopt;
            }
            return field_refusal::not_a_speed;
        case value_format::toggle:
            if (same_letters(text, "off")) {
                record.put_byte(row.offset, 0);
                return std::nullopt;
            }
            if (!same_letters(text, "on")) return field_refusal::not_on_off;
            if (record.byte(row.offset) == 0) record.put_byte(row.offset, 1);
            return std::nullopt;
        case value_format::text:
            return parse_text(row, text, record);
        case value_format::escaped_text:
            return parse_escaped(row, text, record);
        case value_format::request_words:
            return parse_request_words(row, text, record);
    }
    return field_refusal::not_a_number;
}

// Each text reads as a predicate, beginning with "is" or "holds".
std::string_view field_refusal_text(field_refusal refusal) {
    switch (refusal) {
        case field_refusal::not_a_number: return "is no number";
        case field_refusal::out_of_range: return "is out of range";
        case field_refusal::not_a_speed: return "is no speed of the table";
        case field_refusal::not_on_off: return "is neither on nor off";
        case field_refusal::too_long: return "is longer than the field holds";
        case field_refusal::line_break: return "holds a line break";
        case field_refusal::nul_byte: return "holds a NUL byte, which would end the text";
        case field_refusal::unknown_word: return "holds a word that is no request word";
    }
    return "is refused";
}

std::string field_accepts(const field_row& row) {
    const auto list = [](const auto& words, auto word_of) {
        std::string text;
        for (const auto& word : words) text += (text.empty() ? "" : " ") + std::string(word_of(word));
        return text;
    };
    const number_range range = field_number_range(row);
    const std::string room = std::to_string(field_text_room(row));
    switch (row.format) {
        case value_format::number:
            return "a number from " + std::to_string(range.least) + " to " + std::to_string(range.most);
        case value_format::port:
            return "a port number from " + std::to_string(range.least) + " to " + std::to_string(range.most) +
                   " (1 is the first serial port)";
        case value_format::baud:
            return "a speed of the table: " + list(baud_speeds, [](std::string_view speed) { return speed; });
        case value_format::toggle:
            return "on or off";
        case value_format::text:
            return "a text of at most " + room + " characters on one line";
        case value_format::escaped_text:
            return "a text of at most " + room + " characters on one line, control characters written ^A to ^_";
        case value_format::request_words:
            return "request words (" + list(iemsi_request_words, [](const iemsi_request_word& w) { return w.word; }) +
                   ") or numbers up to " + std::to_string(range.most) + ", separated by blanks or commas";
    }
    return {};
}

// A word field accepts -32768 to 65535, so both its signed reading, which format_field prints, and
// its unsigned reading parse. A port is checked in the byte range as typed, before parse_number
// subtracts one.
number_range field_number_range(const field_row& row) {
    if (row.format == value_format::request_words) return {0, 0xFFFF};
    if (row.encoding == field_encoding::word) return {-0x8000, 0xFFFF};
    return {0, 0xFF};
}
