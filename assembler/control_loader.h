// Loading the control file named on the command line into the control text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "assembler/control_read_trace.h"
#include "assembler/control_text.h"

// Opens the file named by the first command-line word (upper-cased, ".CTL"
// added when the name lacks it), reads it into the control text's load area
// (control_file_reader) and normalises it. 1 when the control text is
// ready; 0 after printing why not. With a trace, what was read is kept
// there for an account of its lines: the bytes up to the bound, and the
// lines after them, counted up to the file's size when it was opened.
int load_control_file(control_text& text, control_read_trace* trace = nullptr);
// The name the loader opened (upper case, with its extension).
const char* loaded_control_file_name();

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
