// The control text: the normalised control file that every lookup of the
// parse pass searches (comments removed, the first word of every line upper
// case, CR LF line ends, two NUL bytes at the end), with the lookups as its
// operations.
//
// The lookups, by what they do:
//
//   find_line_value(keyword)  anchored: CR LF, the keyword, one blank; the
//                             keyword is upper-cased, the text is not;
//                             returns the value of the first such line
//                             (empty when there is none)
//   find_nocase(word)         anywhere, letters compared without case, the
//                             scan never backs up; returns the position of
//                             the first occurrence
//   find_exact(word)          anywhere, byte for byte; returns the position
//                             of the first occurrence
//   value_at(position)        the value from a position to the line end
//                             (copy_value)
//   number_at(position)       the decimal number at a position (text_to_int
//                             straight on the text)
//
// Every lookup gives the first occurrence under its scan rules; a value is
// returned to the caller, never kept in a buffer that the next lookup
// overwrites. To get there quickly, the text keeps two indexes made once
// when it is set, each in time linear in its length:
//
//   - the places of the three bytes (letters folded to upper case) at every
//     even place, chained in text order by a hash of the three bytes: a word
//     of four bytes or more has its first three bytes, or the three after
//     them, at an even place, so a search visits only two chains;
//   - the first word of every line that a blank ends, in a hash table that
//     keeps the first line of each word, so a line lookup compares one line.
//
// The scan that never backs up is then run only from the last place before
// an occurrence where it cannot be inside a partial match (the byte before
// it is none of the word's), so it gives the occurrence it always gave.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "assembler/control_value.h"

// Told of every lookup of the control text as it happens (the companion
// tools watch the parse pass this way).
enum class lookup_kind : std::uint8_t { line, nocase, exact };
class lookup_observer {
public:
    virtual ~lookup_observer() = default;
    // `found` is the position of the word in the text (for a line lookup,
    // of the keyword after its CR LF); none when it was not found.
    virtual void looked_up(lookup_kind kind, std::string_view word, std::optional<std::size_t> found) = 0;
};

class control_text {
public:
    // One 64 KiB block less the two terminating NUL bytes.
    static constexpr std::size_t capacity = 65534;

    // The area the loader reads the file into and normalises in place.
    std::span<char> load_area() {
        written_ = true;
        return std::span<char>(bytes_).first(capacity);
    }
    // Ends the text after `length` bytes of the load area with the two NUL
    // bytes, and clears the area up to `used` (the bytes the file filled)
    // so nothing of the raw file stays behind the text.
    void end_at(std::size_t length, std::size_t used);
    // An already normalised text (cut to the capacity).
    void assign(std::string_view normalised);
    void clear();

    // The text without its terminators, and the same NUL-terminated.
    std::string_view view() const { return {bytes_.data(), length_}; }
    const char* c_str() const { return bytes_.data(); }
    std::size_t length() const { return length_; }

    control_value find_line_value(std::string_view keyword) const;
    std::optional<std::size_t> find_nocase(std::string_view word) const;
    std::optional<std::size_t> find_exact(std::string_view word) const;
    control_value value_at(std::size_t position) const;
    std::uint16_t number_at(std::size_t position) const;

    // Upper-cases the whole text (the end-marker check does this last).
    void upper_case();

    // Every lookup from now on is told to `observer` (nullptr: to none).
    void observe(lookup_observer* observer) { observer_ = observer; }

private:
    void tell(lookup_kind kind, std::string_view word, std::optional<std::size_t> found) const {
        if (observer_ != nullptr) observer_->looked_up(kind, word, found);
    }

    // Makes the two indexes for the text as it stands.
    void index();
    void index_triples();
    void index_line_words();
    // The places where `word` (folded, four bytes or more, with a fifth byte
    // readable behind them) may begin, in text order: each is given to
    // `take` until it says so.
    template <typename Take>
    void visit_candidates(std::string_view folded_word, Take take) const;
    std::optional<std::size_t> find_nocase_indexed(std::string_view folded_word) const;
    std::optional<std::size_t> scan_nocase(std::string_view folded_word) const;

    static constexpr std::uint16_t no_place = 0xFFFF;  // never a place: the text is shorter
    static constexpr std::size_t triple_hash_bits = 11;
    static constexpr std::size_t longest_line_word = 66;  // the keyword a line lookup's pattern holds whole
    // A line whose first word a blank ends takes four bytes at least, with
    // the CR LF before it, and the first such line starts at 2.
    static constexpr std::size_t most_line_words = capacity / 4;

    std::array<char, capacity + 2> bytes_{};
    std::size_t length_ = 0;
    // Something may have been written to bytes_ since it last held nothing but
    // NUL bytes (false in a new text, which then stays out of the program image).
    bool written_ = false;
    lookup_observer* observer_ = nullptr;

    // For the hash h of three folded bytes: triple_first_[h] is the first even
    // place where such bytes stand, triple_next_[place / 2] the next one
    // (no_place ends a chain).
    std::array<std::uint16_t, std::size_t{1} << triple_hash_bits> triple_first_{};
    std::array<std::uint16_t, capacity / 2 + 1> triple_next_{};
    // Open addressing over the first word_slot_count_ slots: the start of the
    // first line of each first word that a blank ends (0: an empty slot; a
    // line starts after a CR LF, never at 0). line_starts_ and
    // line_word_sizes_ are the scratch of the lines to enter.
    std::array<std::uint16_t, std::bit_ceil(2 * most_line_words)> word_slots_{};
    std::size_t word_slot_count_ = 0;
    std::array<std::uint16_t, most_line_words> line_starts_{};
    std::array<std::uint8_t, most_line_words> line_word_sizes_{};
    bool lower_case_in_line_words_ = false;  // upper_case changes the table
};
