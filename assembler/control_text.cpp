#include "assembler/control_text.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "assembler/byte_folding.h"
#include "support/text.h"

namespace {

// The hash of the three bytes at `bytes`, folded (a fourth byte is read, and
// left out).
template <std::size_t bits>
std::size_t triple_hash(const char* bytes) {
    std::uint32_t quad = 0;
    std::memcpy(&quad, bytes, sizeof quad);
    const auto folded = static_cast<std::uint32_t>(fold_eight(quad));
    const std::uint32_t triple = std::endian::native == std::endian::little ? folded & 0xFFFFFFu : folded >> 8;
    return static_cast<std::size_t>((triple * 2654435761u) >> (32 - bits));
}

// The bytes a line's first word cannot hold: it ends at the first of them.
constexpr std::array<bool, 256> ends_line_word = [] {
    std::array<bool, 256> ends{};
    ends[' '] = ends['\r'] = ends['\n'] = ends['\0'] = true;
    return ends;
}();

// The hash of a line's first word, eight bytes at a time.
std::uint32_t word_hash(const char* word, std::size_t size) {
    std::uint64_t hash = size;
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) hash = (hash ^ eight_bytes(word + at)) * 0x9E3779B97F4A7C15u;
    std::uint64_t tail = 0;
    for (std::size_t shift = 0; at < size; ++at, shift += 8) tail |= std::uint64_t{static_cast<unsigned char>(word[at])} << shift;
    hash = (hash ^ tail) * 0x9E3779B97F4A7C15u;
    return static_cast<std::uint32_t>(hash >> 32);
}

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

void control_text::index() {
    index_triples();
    index_line_words();
}

void control_text::index_triples() {
    triple_first_.fill(no_place);
    if (length_ < 3) return;
    // From the end backwards, so every chain runs in text order.
    for (std::size_t place = (length_ - 3) & ~std::size_t{1};; place -= 2) {
        std::uint16_t& first = triple_first_[triple_hash<triple_hash_bits>(bytes_.data() + place)];
        triple_next_[place / 2] = first;
        first = static_cast<std::uint16_t>(place);
        if (place == 0) break;
    }
}

void control_text::index_line_words() {
    // The lines whose first word (the bytes up to a blank, with no CR, LF or
    // NUL among them) a blank ends and is short enough to be a keyword. The
    // NUL behind the text ends every scan.
    const char* const text = bytes_.data();
    std::size_t count = 0;
    bool lower_case = false;
    // The first line start: after the first CR LF.
    std::size_t start = 1;
    while (start < length_ && (text[start] != '\n' || text[start - 1] != '\r')) ++start;
    ++start;
    while (start <= length_) {
        std::size_t end = start;
        while (!ends_line_word[static_cast<unsigned char>(text[end])]) ++end;
        const std::size_t size = end - start;
        if (text[end] == ' ' && size > 0 && size <= longest_line_word && count < most_line_words) {
            line_starts_[count] = static_cast<std::uint16_t>(start);
            line_word_sizes_[count++] = static_cast<std::uint8_t>(size);
            lower_case = lower_case || std::any_of(text + start, text + end, small_letter);
        }
        // The next line start: after the next CR LF, which the word does not
        // hold; most lines end right after the word.
        if (text[end] == '\r' && text[end + 1] == '\n') {
            start = end + 2;
            continue;
        }
        std::size_t at = std::max<std::size_t>(end, 1);
        while (at < length_ && (text[at] != '\n' || text[at - 1] != '\r')) ++at;
        start = at + 1;
    }
    lower_case_in_line_words_ = lower_case;

    // At most half the slots filled; the first line of a word keeps its slot.
    word_slot_count_ = count == 0 ? 0 : std::max<std::size_t>(16, std::bit_ceil(2 * count));
    std::fill_n(word_slots_.begin(), word_slot_count_, std::uint16_t{0});
    const std::size_t mask = word_slot_count_ - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t line_start = line_starts_[i];
        const std::size_t size = line_word_sizes_[i];
        for (std::size_t slot = word_hash(text + line_start, size) & mask;; slot = (slot + 1) & mask) {
            const std::size_t taken = word_slots_[slot];
            if (taken == 0) {
                word_slots_[slot] = static_cast<std::uint16_t>(line_start);
                break;
            }
            if (std::memcmp(text + taken, text + line_start, size) == 0 && text[taken + size] == ' ') break;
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

    // The first occurrence of the pattern is at the first line, in text
    // order, that begins with the rest of it. For a keyword that holds no
    // blank, CR or LF, that is the first line whose first word it is: the
    // table of line words has it.
    const std::string_view rest(pattern.data() + 2, length - 2);
    std::optional<std::size_t> found;
    if (plain && blank_after && rest.size() >= 2) {
        if (word_slot_count_ != 0) {
            const std::size_t mask = word_slot_count_ - 1;
            for (std::size_t slot = word_hash(rest.data(), rest.size() - 1) & mask; word_slots_[slot] != 0;
                 slot = (slot + 1) & mask) {
                const std::size_t start = word_slots_[slot];
                if (view().substr(start).starts_with(rest)) {
                    found = start;
                    break;
                }
            }
        }
    } else if (const std::size_t at = view().find(std::string_view(pattern.data(), length)); at != std::string_view::npos) {
        found = at + 2;
    }
    tell(lookup_kind::line, keyword, found);
    control_value value;
    if (found) copy_value(value, bytes_.data() + *found + rest.size());
    return value;
}

template <typename Take>
void control_text::visit_candidates(std::string_view word, Take take) const {
    // An occurrence at an even place has the word's first three bytes there;
    // one at an odd place has the three after them at the next place. The
    // two chains, each in text order, are merged.
    std::size_t even = triple_first_[triple_hash<triple_hash_bits>(word.data())];
    std::size_t odd = triple_first_[triple_hash<triple_hash_bits>(word.data() + 1)];
    if (odd == 0) odd = triple_next_[0];
    for (;;) {
        const std::size_t even_place = even;
        const std::size_t odd_place = odd == no_place ? std::size_t{no_place} : odd - 1;
        if (even_place == no_place && odd_place == no_place) return;
        if (even_place < odd_place) {
            even = triple_next_[even / 2];
            if (take(even_place)) return;
        } else {
            odd = triple_next_[odd / 2];
            if (take(odd_place)) return;
        }
    }
}

std::optional<std::size_t> control_text::find_nocase_indexed(std::string_view word) const {
    const char* const text = bytes_.data();
    std::array<bool, 256> in_word{};
    for (const char byte : word) {
        in_word[static_cast<unsigned char>(byte)] = true;
        if (byte >= 'A' && byte <= 'Z') in_word[static_cast<unsigned char>(byte + ('a' - 'A'))] = true;
    }
    const auto occurs_at = [&](std::size_t place) {
        if (place + word.size() > length_) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (fold_byte(text[place + i]) != word[i]) return false;
        return true;
    };

    // The scan is fresh at `at`: no partial match is under way there.
    std::size_t at = 0;
    std::optional<std::size_t> found;
    visit_candidates(word, [&](std::size_t occurrence) {
        if (occurrence < at || !occurs_at(occurrence)) return false;
        // An occurrence. Behind the last byte before it that is none of the
        // word's, the scan is fresh whatever it did before.
        std::size_t fresh = occurrence;
        while (fresh > at && in_word[static_cast<unsigned char>(text[fresh - 1])]) --fresh;
        at = fresh;
        // The plain scan from there finds the occurrence, or passes it inside
        // a partial match (which fails: no occurrence lies before it), or
        // runs into the end of the text.
        while (at <= occurrence) {
            while (fold_byte(text[at]) != word[0]) ++at;  // the occurrence stops it
            if (at == occurrence) {
                found = occurrence;
                return true;
            }
            std::size_t matched = 1;
            ++at;
            while (matched < word.size() && fold_byte(text[at]) == word[matched]) {
                ++at;
                ++matched;
            }
            if (at >= length_) return true;
            ++at;  // the character that did not match is consumed
        }
        return false;
    });
    return found;
}

std::optional<std::size_t> control_text::scan_nocase(std::string_view word) const {
    // A candidate is a byte that folds to the word's first; a failed partial
    // match consumes the character that did not match.
    const char* const text = bytes_.data();
    std::size_t at = 0;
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
        found = size >= 4 ? find_nocase_indexed(folded) : scan_nocase(folded);
    }
    tell(lookup_kind::nocase, word, found);
    return found;
}

std::optional<std::size_t> control_text::find_exact(std::string_view word) const {
    // An occurrence of the word is one of its folded bytes.
    std::optional<std::size_t> found;
    if (length_ != 0 && word.size() >= 4) {
        std::array<char, 5> folded{};  // a fifth byte for the hash to read
        std::transform(word.begin(), word.begin() + 4, folded.begin(), fold_byte);
        visit_candidates(std::string_view(folded.data(), 4), [&](std::size_t place) {
            if (place + word.size() > length_ || std::memcmp(bytes_.data() + place, word.data(), word.size()) != 0)
                return false;
            found = place;
            return true;
        });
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
    // As text_upper: up to the first NUL. The triples are of folded bytes
    // and stay; the line words change only where they held a small letter.
    const std::size_t upto = std::strlen(bytes_.data());
    std::transform(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(upto), bytes_.begin(), fold_byte);
    if (lower_case_in_line_words_) index_line_words();
}
