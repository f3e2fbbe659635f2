#include "assembler/control_text.h"

#include <algorithm>

#include "support/text.h"

void control_text::end_at(std::size_t length, std::size_t used) {
    length = std::min(length, capacity);
    used = std::min(std::max(used, length), capacity);
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(length), bytes_.begin() + static_cast<std::ptrdiff_t>(used) + 2,
              '\0');
    length_ = length;
}

void control_text::assign(std::string_view normalised) {
    clear();
    const std::size_t count = std::min(normalised.size(), capacity);
    std::copy_n(normalised.begin(), count, bytes_.begin());
    // A NUL inside ends the text, as it would end every search.
    length_ = text_length(bytes_.data());
}

void control_text::clear() {
    bytes_.fill('\0');
    length_ = 0;
}

control_value control_text::find_line_value(std::string_view keyword) const {
    // CR LF, the keyword and one blank, in a 70-byte pattern.
    std::array<char, 70> pattern{};
    std::size_t length = 0;
    pattern[length++] = '\r';
    pattern[length++] = '\n';
    for (std::size_t i = 0; i < keyword.size() && keyword[i] != '\0' && length < pattern.size() - 1; ++i)
        pattern[length++] = char_upper(keyword[i]);
    if (length < pattern.size() - 1) pattern[length++] = ' ';

    control_value value;
    const auto found = view().find(std::string_view(pattern.data(), length));
    if (found == std::string_view::npos) {
        tell(lookup_kind::line, keyword, std::nullopt);
        return value;
    }
    tell(lookup_kind::line, keyword, found + 2);
    copy_value(value, bytes_.data() + found + length);
    return value;
}

std::optional<std::size_t> control_text::find_nocase(std::string_view word) const {
    const char* const found = find_text_nocase(bytes_.data(), word);
    if (found == nullptr) {
        tell(lookup_kind::nocase, word, std::nullopt);
        return std::nullopt;
    }
    tell(lookup_kind::nocase, word, static_cast<std::size_t>(found - bytes_.data()));
    return static_cast<std::size_t>(found - bytes_.data());
}

std::optional<std::size_t> control_text::find_exact(std::string_view word) const {
    // As text_find: nothing is found in an empty text, an empty word is found
    // at the start of any other.
    const std::size_t found = length_ == 0 ? std::string_view::npos : view().find(word);
    if (found == std::string_view::npos) {
        tell(lookup_kind::exact, word, std::nullopt);
        return std::nullopt;
    }
    tell(lookup_kind::exact, word, found);
    return found;
}

control_value control_text::value_at(std::size_t position) const {
    control_value value;
    copy_value(value, bytes_.data() + std::min(position, length_));
    return value;
}

std::uint16_t control_text::number_at(std::size_t position) const {
    // The text ends in two NUL bytes, so a place just past a match at the
    // very end is the second of them.
    return position < bytes_.size() ? text_to_int(bytes_.data() + position) : 0;
}

void control_text::upper_case() { text_upper(bytes_.data()); }
