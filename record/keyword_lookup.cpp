#include "record/keyword_lookup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "record/catalogue_rows.h"
#include "record/field_catalogue.h"

namespace {

constexpr char fold(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

std::string folded(std::string_view word) {
    std::string result(word);
    for (char& c : result) c = fold(c);
    return result;
}

// The bytes a word holds, as a set of 64 groups (a byte's low six bits): the
// letters, digits, '_' and '-' of the keywords each have a group of their own.
std::uint64_t byte_set(std::string_view word) {
    std::uint64_t set = 0;
    for (const char byte : word) set |= std::uint64_t{1} << (static_cast<unsigned char>(byte) & 63);
    return set;
}

// Whether the edit distance of two words is more than `limit`, told from
// their byte sets: each group that one word holds and the other does not
// costs an edit at least.
bool set_distance_over(std::uint64_t a, std::uint64_t b, std::size_t limit) {
    for (const std::uint64_t only : {a & ~b, b & ~a}) {
        std::size_t count = 0;
        for (std::uint64_t rest = only; rest != 0 && count <= limit; rest &= rest - 1) ++count;
        if (count > limit) return true;
    }
    return false;
}

// The edit distance of two words, two neighbours swapped counting as one
// edit (a transposition, "Buad" for "Baud"), or `limit` + 1 when it is more
// than that. Only the cells within `limit` of the diagonal are worked out (a
// path that leaves them costs more than `limit`); `rows` is the caller's
// scratch.
std::size_t edit_distance(std::string_view a, std::string_view b, std::size_t limit, std::vector<std::size_t>& rows) {
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return limit + 1;
    const std::size_t over = limit + 1;  // any distance past the limit
    const std::size_t width = b.size() + 1;
    // Three rows: the one before the last, the last, and the one worked out.
    rows.assign(3 * width, over);
    std::size_t* before = rows.data();
    std::size_t* last = before + width;
    std::size_t* row = last + width;
    for (std::size_t j = 0; j <= std::min(b.size(), limit); ++j) last[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        const std::size_t low = i > limit ? i - limit : 1;
        const std::size_t high = std::min(b.size(), i + limit);
        std::fill(row, row + width, over);
        row[low - 1] = low == 1 && i <= limit ? i : over;
        std::size_t best = row[low - 1];
        for (std::size_t j = low; j <= high; ++j) {
            std::size_t cell = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) cell = std::min(cell, before[j - 2] + 1);
            row[j] = std::min(cell, over);
            best = std::min(best, row[j]);
        }
        if (best > limit) return over;
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

// The fields by keyword, letters folded: an open-addressing table of the
// catalogue's rows by their keywords' spellings, cfgd's first, then cfgc's,
// then the companion's, so that the first field of a keyword is the one it
// names. Made when the program is compiled: a lookup costs a hash and a
// probe or two.
constexpr std::size_t keyword_slot_count = 2048;  // more than twice the keywords of both programs
constexpr std::uint16_t no_row = 0xFFFF;

struct keyword_slot {
    std::string_view keyword;
    std::uint16_t row = no_row;  // into catalogue_rows
};

constexpr std::size_t keyword_hash(std::string_view word) {
    std::uint64_t value = 14695981039346656037u;
    for (const char c : word) value = (value ^ static_cast<unsigned char>(fold(c))) * 1099511628211u;
    return static_cast<std::size_t>(value % keyword_slot_count);
}

constexpr bool same_folded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

constexpr std::array<keyword_slot, keyword_slot_count> keyword_slots = [] {
    std::array<keyword_slot, keyword_slot_count> slots{};
    const auto insert = [&slots](std::string_view keyword, std::size_t row) {
        for (std::size_t at = keyword_hash(keyword);; at = (at + 1) % keyword_slot_count) {
            if (slots[at].row == no_row) {
                slots[at] = {keyword, static_cast<std::uint16_t>(row)};
                return;
            }
            if (same_folded(slots[at].keyword, keyword)) return;
        }
    };
    for (std::size_t row = 0; row < catalogue_rows.size(); ++row)
        if (!catalogue_rows[row].cfgd_keyword.empty()) insert(catalogue_rows[row].cfgd_keyword, row);
    for (std::size_t row = 0; row < catalogue_rows.size(); ++row)
        if (!catalogue_rows[row].cfgc_keyword.empty()) insert(catalogue_rows[row].cfgc_keyword, row);
    for (const companion_keyword& name : companion_keywords)
        for (std::size_t row = 0; row < catalogue_rows.size(); ++row)
            if (catalogue_rows[row].offset == name.offset && catalogue_rows[row].cfgd_keyword.empty()) {
                insert(name.keyword, row);
                break;
            }
    return slots;
}();
static_assert(catalogue_rows.size() < no_row);

// Every keyword once, for the search of the nearest: folded and as spelt,
// cfgd's, then cfgc's where cfgd has none, then the companion keywords
// (from `programs_end` on). Made when a word names no field.
struct nearest_index {
    std::vector<std::pair<std::string, std::string_view>> all;
    std::size_t programs_end = 0;
    std::vector<std::uint64_t> all_bytes;  // for each of `all`, byte_set() of its folded spelling
    // For a word of n bytes: the indexes into `all`, in order, of the words
    // of n - 2 to n + 2 bytes (the only ones within an edit distance of 2).
    std::vector<std::vector<std::uint16_t>> all_near_length;

    nearest_index() {
        const std::span<const field_row> catalogue = field_catalogue();
        std::unordered_set<std::string> seen;
        const auto add = [this, &seen](std::string_view keyword) {
            std::string word = folded(keyword);
            if (seen.insert(word).second) all.emplace_back(std::move(word), keyword);
        };
        for (const field_row& field : catalogue)
            if (!field.cfgd_keyword.empty()) add(field.cfgd_keyword);
        for (const field_row& field : catalogue)
            if (!field.cfgc_keyword.empty()) add(field.cfgc_keyword);
        programs_end = all.size();
        for (const companion_keyword& name : companion_keywords) add(name.keyword);
        std::size_t longest = 0;
        for (const auto& entry : all) {
            all_bytes.push_back(byte_set(entry.first));
            longest = std::max(longest, entry.first.size());
        }
        all_near_length.resize(longest + 3);
        for (std::size_t n = 0; n < all_near_length.size(); ++n)
            for (std::size_t i = 0; i < all.size(); ++i)
                if (all[i].first.size() + 2 >= n && all[i].first.size() <= n + 2)
                    all_near_length[n].push_back(static_cast<std::uint16_t>(i));
    }

    // Made once, and never taken down: a run ends without freeing it.
    static const nearest_index& get() {
        static const nearest_index* const index = new nearest_index;
        return *index;
    }
};

}  // namespace

const field_row* field_named(std::string_view keyword) {
    for (std::size_t at = keyword_hash(keyword);; at = (at + 1) % keyword_slot_count) {
        const keyword_slot& slot = keyword_slots[at];
        if (slot.row == no_row) return nullptr;
        if (same_folded(slot.keyword, keyword)) return &catalogue_rows[slot.row];
    }
}

std::string_view companion_name(const field_row& field) {
    for (const companion_keyword& name : companion_keywords)
        if (name.offset == field.offset && field.cfgd_keyword.empty()) return name.keyword;
    return field.name();
}

std::vector<std::string_view> nearest_keywords(std::string_view word, bool with_companion_keywords) {
    const nearest_index& index = nearest_index::get();
    const std::string folded_word = folded(word);
    std::vector<std::string_view> nearest;
    if (folded_word.size() >= index.all_near_length.size()) return nearest;
    const std::size_t limit = folded_word.size() < 4 ? 1 : 2;
    const std::size_t end = with_companion_keywords ? index.all.size() : index.programs_end;
    const std::uint64_t bytes = byte_set(folded_word);
    std::size_t best = limit;
    std::vector<std::size_t> row;
    for (const std::size_t i : index.all_near_length[folded_word.size()]) {
        if (i >= end) break;
        const auto& [candidate, spelt] = index.all[i];
        if (set_distance_over(bytes, index.all_bytes[i], best)) continue;
        const std::size_t distance = edit_distance(folded_word, candidate, best, row);
        if (distance > best) continue;
        if (distance < best) {
            nearest.clear();
            best = distance;
        }
        nearest.push_back(spelt);
    }
    return nearest;
}

std::optional<keyword_family> family_of(std::string_view word) {
    const std::size_t underscore = word.rfind('_');
    if (underscore == std::string_view::npos || underscore == 0 || underscore + 2 != word.size()) return std::nullopt;
    const std::string stem = folded(word.substr(0, underscore + 1));
    const nearest_index& index = nearest_index::get();
    std::optional<keyword_family> family;
    for (std::size_t i = 0; i < index.programs_end; ++i) {
        const auto& [candidate, spelt] = index.all[i];
        if (candidate.size() != stem.size() + 1 || !candidate.starts_with(stem)) continue;
        if (!family) family = keyword_family{spelt, spelt};
        if (fold(candidate.back()) < fold(family->first.back())) family->first = spelt;
        if (fold(candidate.back()) > fold(family->last.back())) family->last = spelt;
    }
    return family;
}
