#include "assembler/control_text.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "assembler/byte_folding.h"
#include "support/text.h"

namespace {

bool small_letter(char byte) { return byte >= 'a' && byte <= 'z'; }

}  // namespace

void control_text::end_at(std::size_t length, std::size_t used) {
    length = std::min(length, capacity);
    used = std::min(std::max(used, length), capacity);
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(length), bytes_.begin() + static_cast<std::ptrdiff_t>(used) + 2,
              '\0');
    length_ = length;
    written_ = true;
    index();
}

void control_text::scan_keywords() const {
    first_folded_.fill(no_place);
    first_exact_.fill(no_place);
    first_line_.fill(no_place);
    exact_stale_ = lines_stale_ = false;
    const char* const text = bytes_.data();
    const keyword_automaton& scanner = keyword_scanner;
    std::uint16_t state = 0;
    for (std::size_t at = 0; at < length_; ++at) {
        state = scanner.move(state, text[at]);
        if (state < scanner.accepting_from) continue;
        // Keywords end here: the first of each is taken, folded, byte for
        // byte, and as a line's first word.
        const std::size_t end = at + 1;
        for (const std::uint16_t key : scanner.outputs(state)) {
            const std::string_view keyword = keyword_automaton::keywords()[key];
            const std::size_t place = end - keyword.size();
            if (first_folded_[key] == no_place) first_folded_[key] = static_cast<std::uint16_t>(place);
            if (first_exact_[key] == no_place && std::equal(keyword.begin(), keyword.end(), text + place))
                first_exact_[key] = static_cast<std::uint16_t>(place);
            if (first_line_[key] == no_place && place >= 2 && text[place - 1] == '\n' && text[place - 2] == '\r' &&
                end < length_ && text[end] == ' ' && std::none_of(text + place, text + end, small_letter))
                first_line_[key] = static_cast<std::uint16_t>(place);
        }
    }
}

void control_text::assign(std::string_view normalised) {
    clear();
    const std::size_t count = std::min(normalised.size(), capacity);
    std::copy_n(normalised.begin(), count, bytes_.begin());
    written_ = count != 0;
    // A NUL inside ends the text, as it would end every search.
    length_ = text_length(bytes_.data());
    index();
}

void control_text::clear() {
    if (written_) bytes_.fill('\0');
    written_ = false;
    length_ = 0;
    index();
}

control_value control_text::find_line_value(std::string_view keyword) const {
    // CR LF, the keyword and one blank, in a 70-byte pattern.
    std::array<char, 70> pattern{};
    std::size_t length = 0;
    pattern[length++] = '\r';
    pattern[length++] = '\n';
    bool plain = true;  // the keyword holds no blank, CR or LF
    for (std::size_t i = 0; i < keyword.size() && keyword[i] != '\0' && length < pattern.size() - 1; ++i) {
        const char byte = fold_byte(keyword[i]);
        plain = plain && byte != ' ' && byte != '\r' && byte != '\n';
        pattern[length++] = byte;
    }
    const bool blank_after = length < pattern.size() - 1;
    if (blank_after) pattern[length++] = ' ';

    // For a keyword of the automaton that holds no blank, CR or LF, the
    // first occurrence is the first place of the keyword after a CR LF with
    // a blank after it, in capitals.
    const std::string_view rest(pattern.data() + 2, length - 2);
    std::optional<std::size_t> found;
    const auto key = plain && blank_after ? keyword_automaton::keyword_index(keyword) : std::nullopt;
    if (key) {
        if (lines_stale_) scan_keywords();
        if (first_line_[*key] != no_place) found = first_line_[*key];
    } else if (const std::size_t at = view().find(std::string_view(pattern.data(), length)); at != std::string_view::npos) {
        found = at + 2;
    }
    tell(lookup_kind::line, keyword, found);
    control_value value;
    if (found) copy_value(value, bytes_.data() + *found + rest.size());
    return value;
}

std::optional<std::size_t> control_text::confirm_nocase(std::string_view word, std::size_t occurrence) const {
    // Behind the last byte before the occurrence that is none of the word's,
    // the scan is fresh whatever it did before; from there it finds the
    // occurrence, or passes it inside a partial match and goes on.
    std::array<bool, 256> in_word{};
    for (const char byte : word) {
        in_word[static_cast<unsigned char>(byte)] = true;
        if (byte >= 'A' && byte <= 'Z') in_word[static_cast<unsigned char>(byte + ('a' - 'A'))] = true;
    }
    std::size_t fresh = occurrence;
    while (fresh > 0 && in_word[static_cast<unsigned char>(bytes_[fresh - 1])]) --fresh;
    return scan_nocase(word, fresh);
}

std::optional<std::size_t> control_text::scan_nocase(std::string_view word, std::size_t from) const {
    // A candidate is a byte that folds to the word's first; a failed partial
    // match consumes the character that did not match.
    const char* const text = bytes_.data();
    std::size_t at = from;
    while (at < length_) {
        while (at < length_ && fold_byte(text[at]) != word[0]) ++at;
        if (at == length_) return std::nullopt;
        const std::size_t candidate = at++;
        std::size_t matched = 1;
        while (matched < word.size() && at < length_ && fold_byte(text[at]) == word[matched]) {
            ++at;
            ++matched;
        }
        if (matched == word.size()) return candidate;
        if (at >= length_) return std::nullopt;
        ++at;
    }
    return std::nullopt;
}

std::optional<std::size_t> control_text::find_nocase(std::string_view word) const {
    const std::size_t size = std::min(word.size(), word.find('\0'));
    std::array<char, 70> folded_word{};
    std::optional<std::size_t> found;
    if (size >= folded_word.size()) {
        if (const char* hit = find_text_nocase(bytes_.data(), word)) found = static_cast<std::size_t>(hit - bytes_.data());
    } else if (size > 0) {
        std::transform(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(size), folded_word.begin(), fold_byte);
        const std::string_view folded(folded_word.data(), size);
        if (const auto key = keyword_automaton::keyword_index(word.substr(0, size))) {
            // No folded place: no occurrence for the scan to find.
            if (first_folded_[*key] != no_place) found = confirm_nocase(folded, first_folded_[*key]);
        } else {
            found = scan_nocase(folded, 0);
        }
    }
    tell(lookup_kind::nocase, word, found);
    return found;
}

std::optional<std::size_t> control_text::find_exact(std::string_view word) const {
    std::optional<std::size_t> found;
    if (const auto key = keyword_automaton::keyword_index(word)) {
        if (exact_stale_) scan_keywords();
        if (first_exact_[*key] != no_place) found = first_exact_[*key];
    } else if (const std::size_t at = length_ == 0 ? std::string_view::npos : view().find(word);
               at != std::string_view::npos) {
        found = at;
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
    // As text_upper: up to the first NUL. The folded places stay. Where that
    // is the whole text, a keyword stands byte for byte where it stands
    // folded if it has no small letter, else nowhere; the line places are
    // made again when a line lookup wants them.
    const std::size_t upto = std::strlen(bytes_.data());
    bool changes = false;
    std::size_t at = 0;
    for (; at + 8 <= upto; at += 8) {
        const std::uint64_t eight = eight_bytes(bytes_.data() + at);
        const std::uint64_t folded = fold_eight(eight);
        if (folded == eight) continue;
        changes = true;
        std::memcpy(bytes_.data() + at, &folded, sizeof folded);
    }
    for (; at < upto; ++at) {
        changes = changes || small_letter(bytes_[at]);
        bytes_[at] = fold_byte(bytes_[at]);
    }
    if (!changes) return;
    lines_stale_ = true;
    if (upto != length_) {
        exact_stale_ = true;
        return;
    }
    for (std::size_t key = 0; key < keyword_count; ++key) {
        const std::string_view keyword = keyword_automaton::keywords()[key];
        first_exact_[key] = std::any_of(keyword.begin(), keyword.end(), small_letter) ? no_place : first_folded_[key];
    }
}
