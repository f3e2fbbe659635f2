#include "assembler/keyword_automaton.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace keyword_automaton_detail {
namespace {

// The classes of the bytes: 0 for a byte that no keyword holds, folded.
constexpr std::array<std::uint8_t, 256> byte_classes = [] {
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

constexpr std::size_t class_count = 1 + *std::max_element(byte_classes.begin(), byte_classes.end());

constexpr std::size_t prefix_bound = [] {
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

constexpr std::size_t state_count = make_trie<prefix_bound>().count;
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

constexpr std::size_t output_total = make_whole_moves(make_trie<state_count>()).output_total;


// The tables, each state numbered by the place of its row.
struct tables {
    std::array<std::uint8_t, 256> byte_class{};
    std::array<std::uint16_t, state_count * class_count> moves{};
    std::uint16_t accepting_from = 0;
    std::array<std::uint16_t, state_count + 1> output_begin{};
    std::array<std::uint16_t, output_total> output_keys{};
};
static_assert(state_count * class_count <= 0xFFFF, "a state is the place of its row, in 16 bits");

constexpr tables make_tables() {
    const auto built = make_trie<state_count>();
    const whole_moves whole = make_whole_moves(built);
    tables made;
    made.byte_class = byte_classes;

    // The numbering: states without outputs first, in breadth-first order,
    // then those with outputs.
    std::array<std::uint16_t, state_count> number{};
    std::uint16_t next = 0;
    for (const std::uint16_t state : whole.order)
        if (whole.output_count[state] == 0) number[state] = next++;
    made.accepting_from = static_cast<std::uint16_t>(next * class_count);
    for (const std::uint16_t state : whole.order)
        if (whole.output_count[state] != 0) number[state] = next++;
    for (std::size_t state = 0; state < state_count; ++state)
        for (std::size_t c = 0; c < class_count; ++c)
            made.moves[number[state] * class_count + c] = static_cast<std::uint16_t>(number[whole.moves[state * class_count + c]] * class_count);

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
    for (std::size_t numbered = made.accepting_from / class_count; numbered < state_count; ++numbered) {
        made.output_begin[numbered - made.accepting_from / class_count] = static_cast<std::uint16_t>(written);
        for (std::uint16_t state = by_number[numbered]; state != 0; state = whole.fallback[state])
            for (std::uint16_t k = first_key[state]; k != none; k = next_key[k]) made.output_keys[written++] = k;
    }
    made.output_begin[state_count - made.accepting_from / class_count] = static_cast<std::uint16_t>(written);
    return made;
}

}  // namespace
}  // namespace keyword_automaton_detail

namespace {
constexpr keyword_automaton_detail::tables made = keyword_automaton_detail::make_tables();
}  // namespace

constinit const keyword_automaton keyword_scanner{made.byte_class, made.moves, made.accepting_from,
                                                  static_cast<std::uint16_t>(keyword_automaton_detail::class_count),
                                                  made.output_begin,
                                                  made.output_keys};
