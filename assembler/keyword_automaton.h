// The keywords the parse pass looks up anywhere in the control text, or at a
// line start, as one automaton made when the program is compiled: every
// keyword that a field's row gives cfgc, and the end marker. One pass over
// the text with it finds the first place of every keyword at once, letters
// compared without case (the text's bytes go through byte_class, which puts
// a small letter with its capital); the control text checks the bytes of an
// exact or line match where the pass reports one.
//
// The states are those of the keywords' prefixes, each move made whole (a
// byte that ends no longer prefix leads to the longest suffix that is one);
// the states where a keyword ends come last, and outputs(state) lists the
// keywords that end there. The keywords and their index are here; the
// tables are made, once, in keyword_automaton.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "record/catalogue_rows.h"

namespace keyword_automaton_detail {

inline constexpr std::string_view end_marker = "<ENDKESTREL>";

constexpr char fold(char byte) { return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - ('a' - 'A')) : byte; }

constexpr bool looked_up(const field_row& row) { return !row.cfgc_keyword.empty(); }

inline constexpr std::size_t spelling_bound = [] {
    std::size_t count = 1;
    for (const field_row& row : catalogue_rows) count += looked_up(row) ? 1 : 0;
    return count;
}();

// Every spelling once, sorted.
inline constexpr auto sorted_spellings = [] {
    std::array<std::string_view, spelling_bound> all{};
    std::size_t count = 0;
    for (const field_row& row : catalogue_rows)
        if (looked_up(row)) all[count++] = row.cfgc_keyword;
    all[count++] = end_marker;
    std::sort(all.begin(), all.end());
    return all;
}();

inline constexpr std::size_t keyword_count = [] {
    std::size_t count = 0;
    for (std::size_t i = 0; i < sorted_spellings.size(); ++i)
        count += i == 0 || sorted_spellings[i] != sorted_spellings[i - 1] ? 1 : 0;
    return count;
}();

inline constexpr auto keywords = [] {
    std::array<std::string_view, keyword_count> distinct{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < sorted_spellings.size(); ++i)
        if (i == 0 || sorted_spellings[i] != sorted_spellings[i - 1]) distinct[count++] = sorted_spellings[i];
    return distinct;
}();

// The keywords by a hash of their bytes, open addressing over a table at
// most a quarter full (keyword_count: an empty slot).
constexpr std::size_t spelling_hash(std::string_view word) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : word) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return hash;
}

inline constexpr std::size_t slot_count = std::bit_ceil(4 * keyword_count);

inline constexpr auto keyword_slots = [] {
    std::array<std::uint16_t, slot_count> slots{};
    slots.fill(static_cast<std::uint16_t>(keyword_count));
    for (std::size_t k = 0; k < keyword_count; ++k) {
        std::size_t slot = spelling_hash(keywords[k]) & (slot_count - 1);
        while (slots[slot] != keyword_count) slot = (slot + 1) & (slot_count - 1);
        slots[slot] = static_cast<std::uint16_t>(k);
    }
    return slots;
}();

}  // namespace keyword_automaton_detail

// The automaton's tables, made in keyword_automaton.cpp: a state is the
// place of its row in `moves`, and a byte moves it to
// moves[state + byte_class[byte]]; the states from accepting_from on are
// those where keywords end.
struct keyword_automaton {
    static constexpr std::size_t keyword_count = keyword_automaton_detail::keyword_count;

    // The keywords, sorted, each spelling once; the index of a word among
    // them (none: a word that is not one).
    static constexpr std::span<const std::string_view, keyword_count> keywords() { return keyword_automaton_detail::keywords; }
    static constexpr std::optional<std::size_t> keyword_index(std::string_view word) {
        using namespace keyword_automaton_detail;
        for (std::size_t slot = spelling_hash(word) & (slot_count - 1);; slot = (slot + 1) & (slot_count - 1)) {
            const std::size_t key = keyword_slots[slot];
            if (key == keyword_count) return std::nullopt;
            if (keyword_automaton_detail::keywords[key] == word) return key;
        }
    }

    std::span<const std::uint8_t, 256> byte_class;
    std::span<const std::uint16_t> moves;
    std::uint16_t accepting_from;
    std::uint16_t row_size;  // the columns of a state's row
    // The keywords that end at an accepting state: output_keys from
    // output_begin[(state - accepting_from) / row_size] up to the next one's.
    std::span<const std::uint16_t> output_begin;
    std::span<const std::uint16_t> output_keys;

    std::uint16_t move(std::uint16_t state, char byte) const { return moves[state + byte_class[static_cast<unsigned char>(byte)]]; }
    std::span<const std::uint16_t> outputs(std::uint16_t state) const {
        const std::size_t index = (state - accepting_from) / row_size;
        return output_keys.subspan(output_begin[index], output_begin[index + 1] - output_begin[index]);
    }
};

extern const keyword_automaton keyword_scanner;
