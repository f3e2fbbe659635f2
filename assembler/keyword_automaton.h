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
// the states where a keyword ends come last, from accepting_from on, and
// outputs(state) lists the keywords that end there.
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

// The classes of the bytes: 0 for a byte that no keyword holds, folded.
inline constexpr std::array<std::uint8_t, 256> byte_classes = [] {
    std::array<std::uint8_t, 256> classes{};
    std::uint8_t next = 1;
    for (const std::string_view keyword : keywords)
        for (const char byte : keyword) {
            const auto folded = static_cast<unsigned char>(fold(byte));
            if (classes[folded] == 0) classes[folded] = next++;
        }
    for (int small = 'a'; small <= 'z'; ++small) classes[static_cast<std::size_t>(small)] = classes[static_cast<std::size_t>(small - ('a' - 'A'))];
    return classes;
}();

inline constexpr std::size_t class_count = 1 + *std::max_element(byte_classes.begin(), byte_classes.end());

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

inline constexpr std::size_t prefix_bound = [] {
    std::size_t count = 1;
    for (const std::string_view keyword : keywords) count += keyword.size();
    return count;
}();

constexpr std::size_t class_of(char byte) { return byte_classes[static_cast<unsigned char>(byte)]; }

// The trie of the folded keywords: state 0 is the empty prefix; a move of 0
// is none (no move leads back to the root in a trie).
template <std::size_t states>
struct trie {
    std::array<std::uint16_t, states * class_count> moves{};
    std::array<std::uint16_t, keyword_count> ends{};  // the state where each keyword ends
    std::size_t count = 1;
};

template <std::size_t states>
constexpr trie<states> make_trie() {
    trie<states> made;
    for (std::size_t k = 0; k < keyword_count; ++k) {
        std::size_t state = 0;
        for (const char byte : keywords[k]) {
            std::uint16_t& move = made.moves[state * class_count + class_of(byte)];
            if (move == 0) move = static_cast<std::uint16_t>(made.count++);
            state = move;
        }
        made.ends[k] = static_cast<std::uint16_t>(state);
    }
    return made;
}

inline constexpr std::size_t state_count = make_trie<prefix_bound>().count;
static_assert(state_count < 0xFFFF, "the states are numbered in 16 bits");

// Breadth first over the trie: each state's longest proper suffix that is a
// prefix (its fallback), its whole moves, and how many keywords end there or
// at one of its fallbacks.
struct whole_moves {
    std::array<std::uint16_t, state_count> order{};
    std::array<std::uint16_t, state_count> fallback{};
    std::array<std::uint16_t, state_count * class_count> moves{};
    std::array<std::uint16_t, state_count> output_count{};
    std::size_t output_total = 0;
};

constexpr whole_moves make_whole_moves(const trie<state_count>& built) {
    whole_moves made;
    std::array<std::uint16_t, state_count> own_count{};
    for (std::size_t k = 0; k < keyword_count; ++k) ++own_count[built.ends[k]];
    std::size_t head = 0;
    std::size_t tail = 0;
    made.order[tail++] = 0;
    while (head < tail) {
        const std::uint16_t state = made.order[head++];
        made.output_count[state] =
            static_cast<std::uint16_t>(own_count[state] + (state == 0 ? 0 : made.output_count[made.fallback[state]]));
        made.output_total += made.output_count[state];
        for (std::size_t c = 0; c < class_count; ++c) {
            const std::uint16_t child = built.moves[state * class_count + c];
            const std::uint16_t of_fallback = state == 0 ? std::uint16_t{0} : made.moves[made.fallback[state] * class_count + c];
            if (child != 0) {
                made.fallback[child] = of_fallback;
                made.moves[state * class_count + c] = child;
                made.order[tail++] = child;
            } else {
                made.moves[state * class_count + c] = of_fallback;
            }
        }
    }
    return made;
}

inline constexpr std::size_t output_total = make_whole_moves(make_trie<state_count>()).output_total;

}  // namespace keyword_automaton_detail

class keyword_automaton {
public:
    static constexpr std::size_t keyword_count = keyword_automaton_detail::keyword_count;
    static constexpr std::size_t state_count = keyword_automaton_detail::state_count;
    static constexpr std::size_t class_count = keyword_automaton_detail::class_count;

    // The keywords, sorted, each spelling once; the index of a word among
    // them (none: a word that is not one).
    static constexpr std::span<const std::string_view, keyword_count> keywords() { return keyword_automaton_detail::keywords; }
    static constexpr std::optional<std::size_t> keyword_index(std::string_view word);

    std::array<std::uint8_t, 256> byte_class{};
    std::array<std::uint16_t, state_count * class_count> moves{};
    std::uint16_t accepting_from = 0;
    // outputs(state) for a state from accepting_from on: output_keys from
    // output_begin[state - accepting_from] up to the next one's.
    std::array<std::uint16_t, state_count + 1> output_begin{};
    std::array<std::uint16_t, keyword_automaton_detail::output_total> output_keys{};

    constexpr std::uint16_t move(std::uint16_t state, char byte) const {
        return moves[std::size_t{state} * class_count + byte_class[static_cast<unsigned char>(byte)]];
    }
    constexpr std::span<const std::uint16_t> outputs(std::uint16_t state) const {
        const std::size_t index = state - accepting_from;
        return std::span<const std::uint16_t>(output_keys).subspan(output_begin[index], output_begin[index + 1] - output_begin[index]);
    }
};

constexpr std::optional<std::size_t> keyword_automaton::keyword_index(std::string_view word) {
    using namespace keyword_automaton_detail;
    for (std::size_t slot = spelling_hash(word) & (slot_count - 1);; slot = (slot + 1) & (slot_count - 1)) {
        const std::size_t key = keyword_slots[slot];
        if (key == keyword_count) return std::nullopt;
        if (keyword_automaton_detail::keywords[key] == word) return key;
    }
}

namespace keyword_automaton_detail {

constexpr keyword_automaton make_automaton_value() {
    const auto built = make_trie<state_count>();
    const whole_moves whole = make_whole_moves(built);
    keyword_automaton made;
    made.byte_class = byte_classes;

    // The numbering: states without outputs first, in breadth-first order,
    // then those with outputs.
    std::array<std::uint16_t, state_count> number{};
    std::uint16_t next = 0;
    for (const std::uint16_t state : whole.order)
        if (whole.output_count[state] == 0) number[state] = next++;
    made.accepting_from = next;
    for (const std::uint16_t state : whole.order)
        if (whole.output_count[state] != 0) number[state] = next++;
    for (std::size_t state = 0; state < state_count; ++state)
        for (std::size_t c = 0; c < class_count; ++c)
            made.moves[number[state] * class_count + c] = number[whole.moves[state * class_count + c]];

    // The outputs of each accepting state: its own keywords, then those of
    // its fallbacks. first_key and next_key chain the keywords that end at
    // one state (spellings that differ in case only).
    constexpr std::uint16_t none = 0xFFFF;
    std::array<std::uint16_t, state_count> first_key{};
    std::array<std::uint16_t, keyword_count> next_key{};
    first_key.fill(none);
    for (std::size_t k = keyword_count; k-- > 0;) {
        next_key[k] = first_key[built.ends[k]];
        first_key[built.ends[k]] = static_cast<std::uint16_t>(k);
    }
    std::array<std::uint16_t, state_count> by_number{};
    for (std::size_t state = 0; state < state_count; ++state) by_number[number[state]] = static_cast<std::uint16_t>(state);
    std::size_t written = 0;
    for (std::size_t numbered = made.accepting_from; numbered < state_count; ++numbered) {
        made.output_begin[numbered - made.accepting_from] = static_cast<std::uint16_t>(written);
        for (std::uint16_t state = by_number[numbered]; state != 0; state = whole.fallback[state])
            for (std::uint16_t k = first_key[state]; k != none; k = next_key[k]) made.output_keys[written++] = k;
    }
    made.output_begin[state_count - made.accepting_from] = static_cast<std::uint16_t>(written);
    return made;
}

}  // namespace keyword_automaton_detail

inline constexpr keyword_automaton keyword_scanner = keyword_automaton_detail::make_automaton_value();
