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
// overwrites. To get there quickly, the text keeps two aids made once when
// it is set: a copy with its letters folded to upper case, and the starts of
// its lines (the places after a CR LF) grouped by their first byte, so a
// line-anchored lookup visits only the lines that can match.
#pragma once

#include <array>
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
    std::span<char> load_area() { return std::span<char>(bytes_).first(capacity); }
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

    // Makes the folded copy and the line index for the text as it stands.
    void index();

    std::array<char, capacity + 2> bytes_{};
    std::size_t length_ = 0;
    lookup_observer* observer_ = nullptr;

    std::array<char, capacity + 2> folded_{};  // bytes_ with a..z as A..Z
    // The line starts, ordered by their first byte, then by position; those
    // of first byte b are line_starts_[first_byte_begin_[b] .. first_byte_begin_[b + 1]).
    std::array<std::uint16_t, capacity / 2 + 1> line_starts_{};
    std::array<std::uint16_t, 257> first_byte_begin_{};
};
