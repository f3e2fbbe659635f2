// Loading the control file named on the command line into the control text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "assembler/control_read_trace.h"
#include "assembler/control_text.h"

// The name of the control file as the loader opens it: at most 66
// characters and a NUL.
using control_file_name = std::array<char, 67>;

// Opens the file named by `word`, the first command-line word (upper-cased
// into `name`, ".CTL" added when the name lacks it), reads it into the
// control text's load area (control_file_reader) and normalises it. 1 when
// the control text is ready; 0 after printing why not (no word: the banner
// and the usage lines). With a trace, what was read is kept there (the bytes
// up to the bound, and the lines after them, counted up to the file's size
// when it was opened), for an account of its lines.
int load_control_file(const char* word, control_file_name& name, control_text& text,
                      control_read_trace* trace = nullptr);

// Puts the bytes of a control file into the load area as they are read: a
// line feed that no carriage return precedes counts as CR LF (files saved on
// this host end their lines with LF alone), and the bound of the area
// applies to the bytes put in, so a file and its CR LF twin fill it alike.
struct control_file_reader {
    std::span<char> area;
    std::span<std::uint32_t> from = {};  // when given: for each byte put in, its place in the file
    std::size_t length = 0;  // bytes put into the area
    std::size_t taken = 0;   // bytes of the file taken
    bool after_cr = false;   // the last byte taken was a CR

    // Takes the next bytes of the file; false once the area is full (the
    // rest of the file is not taken).
    bool take(std::span<const char> piece);
};

// Takes a control file piece by piece as control_file_reader does, and keeps
// in a trace what an account of its lines needs: the bytes the area takes
// and, for each byte of the area, its place in the file. Past the bound the
// lines are only counted (lines_past_bound), so that a file of any size
// costs the same memory.
class traced_reading {
public:
    traced_reading(std::span<char> area, control_read_trace& trace);
    void take(std::span<const char> piece);
    bool past_bound() const { return past_bound_; }
    // The bytes put into the area; the trace holds what was read.
    std::size_t finish();

private:
    control_read_trace& trace_;
    control_file_reader reader_;
    bool past_bound_ = false;
};

// Normalises the first `count` bytes of the load area in place: comments
// dropped, first words upper-cased, NUL bytes dropped, a CR not followed by
// LF drops the rest of the next line; then two NUL bytes end the text. When
// `origin` is given (as many entries as the area), origin[i] receives the
// place in the load area that byte i of the control text came from.
void normalise_control_text(control_text& text, std::size_t count, std::span<std::uint32_t> origin = {});
