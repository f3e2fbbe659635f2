#include "assembler/control_text.h"

#include <algorithm>
#include <cstring>

#include "support/text.h"

void control_text::end_at(std::size_t length, std::size_t used) {
    length = std::min(length, capacity);
    used = std::min(std::max(used, length), capacity);
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(length), bytes_.begin() + static_cast<std::ptrdiff_t>(used) + 2,
              '\0');
    length_ = length;
    index();
}

void control_text::index() {
    for (std::size_t i = 0; i < length_; ++i) folded_[i] = char_upper(bytes_[i]);
    folded_[length_] = '\0';

    // A counting sort of the line starts by their first byte (the NUL after
    // the text for a start at its very end).
    std::array<std::uint16_t, 257> count{};
    const auto first_byte = [this](std::size_t start) { return static_cast<unsigned char>(bytes_[start]); };
    const auto each_line_start = [this](auto&& visit) {
        for (std::size_t i = 0; i + 1 < length_; ++i)
            if (bytes_[i] == '\r' && bytes_[i + 1] == '\n') visit(i + 2);
    };
    each_line_start([&](std::size_t start) { ++count[first_byte(start) + 1]; });
    for (std::size_t b = 1; b < count.size(); ++b) count[b] = static_cast<std::uint16_t>(count[b] + count[b - 1]);
    first_byte_begin_ = count;
    each_line_start([&](std::size_t start) { line_starts_[count[first_byte(start)]++] = static_cast<std::uint16_t>(start); });
}

void control_text::assign(std::string_view normalised) {
    clear();
    const std::size_t count = std::min(normalised.size(), capacity);
    std::copy_n(normalised.begin(), count, bytes_.begin());
    // A NUL inside ends the text, as it would end every search.
    length_ = text_length(bytes_.data());
    index();
}

void control_text::clear() {
    bytes_.fill('\0');
    length_ = 0;
    index();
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

    // The first occurrence of the pattern is at the first line start, in
    // text order, that is followed by the rest of it: only the lines whose
    // first byte is the keyword's are looked at.
    const std::string_view rest(pattern.data() + 2, length - 2);
    const auto first = static_cast<unsigned char>(rest[0]);
    for (std::size_t i = first_byte_begin_[first]; i < first_byte_begin_[first + 1u]; ++i) {
        const std::size_t start = line_starts_[i];
        if (view().substr(start).starts_with(rest)) {
            tell(lookup_kind::line, keyword, start);
            control_value value;
            copy_value(value, bytes_.data() + start + rest.size());
            return value;
        }
    }
    tell(lookup_kind::line, keyword, std::nullopt);
    return {};
}

std::optional<std::size_t> control_text::find_nocase(std::string_view word) const {
    // The scan never backs up (see find_text_nocase), run over the folded
    // copy: a candidate is found with memchr, and a failed partial match
    // consumes the character that did not match.
    const std::size_t size = std::min(word.size(), word.find('\0'));
    std::array<char, 70> folded_word{};
    std::optional<std::size_t> found;
    if (size >= folded_word.size()) {
        if (const char* hit = find_text_nocase(bytes_.data(), word)) found = static_cast<std::size_t>(hit - bytes_.data());
    } else if (size > 0) {
        for (std::size_t i = 0; i < size; ++i) folded_word[i] = char_upper(word[i]);
        const char* const text = folded_.data();
        std::size_t at = 0;
        while (at < length_) {
            const void* const hit = std::memchr(text + at, folded_word[0], length_ - at);
            if (hit == nullptr) break;
            const auto candidate = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
            at = candidate + 1;
            std::size_t matched = 1;
            while (matched < size && at < length_ && text[at] == folded_word[matched]) {
                ++at;
                ++matched;
            }
            if (matched == size) {
                found = candidate;
                break;
            }
            if (at >= length_) break;
            ++at;  // the character that did not match is consumed
        }
    }
    tell(lookup_kind::nocase, word, found);
    return found;
}

std::optional<std::size_t> control_text::find_exact(std::string_view word) const {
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

void control_text::upper_case() {
    text_upper(bytes_.data());
    index();
}
