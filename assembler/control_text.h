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
// overwrites. To get there quickly, one pass over the text, when it is set,
// finds the first place of every keyword the parse pass looks up (the
// keyword automaton: letters folded), and where each first stands byte for
// byte and at a line start with a blank after it. A lookup of such a keyword
// then reads its answer:
//
//   - exact and line lookups read it as it is;
//   - the scan that never backs up finds the first folded place unless it
//     passes it inside a partial match; it is run only from the last place
//     before it where it cannot be inside one (the byte before it is none of
//     the word's), and on from there when it passes it.
//
// A word that is no such keyword is searched by the plain scans.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "assembler/control_value.h"
#include "assembler/keyword_automaton.h"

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

    // Finds the first places of the keywords in the text as it stands.
    void index() { scan_keywords(); }
    void scan_keywords() const;
    // The plain scan that never backs up, from a place where it is fresh.
    std::optional<std::size_t> scan_nocase(std::string_view folded_word, std::size_t from) const;
    std::optional<std::size_t> confirm_nocase(std::string_view folded_word, std::size_t occurrence) const;

    static constexpr std::uint16_t no_place = 0xFFFF;  // never a place: the text is shorter
    static constexpr std::size_t keyword_count = keyword_automaton::keyword_count;

    std::array<char, capacity + 2> bytes_{};
    std::size_t length_ = 0;
    // Something may have been written to bytes_ since it last held nothing but
    // NUL bytes (false in a new text, which then stays out of the program image).
    bool written_ = false;
    lookup_observer* observer_ = nullptr;

    // For each keyword of the automaton, by its index: its first place with
    // letters folded, byte for byte, and after a CR LF with a blank after it
    // (the keyword in capitals: a line lookup's pattern).
    // upper_case leaves the folded places as they are and makes the others
    // anew, those of the lines when a line lookup asks for them (the
    // end-marker check makes none).
    mutable std::array<std::uint16_t, keyword_count> first_folded_{};
    mutable std::array<std::uint16_t, keyword_count> first_exact_{};
    mutable std::array<std::uint16_t, keyword_count> first_line_{};
    mutable bool exact_stale_ = false;
    mutable bool lines_stale_ = false;
};
