// The lines of a control file past the bytes cfgc reads, counted as they go
// by, piece by piece, none of their bytes kept: an account of a file's lines
// needs no more of them, whatever the file's size.
#pragma once

#include <cstddef>
#include <span>

struct lines_past_bound {
    // Where reading stops: the line and column of the first byte past the
    // bound.
    std::size_t bound_line = 1;
    std::size_t bound_column = 1;
    // Lines that hold a word past the bound (their first byte that is no
    // blank or tab is no ';' and lies past it), the first and the last of
    // them (1-based line numbers of the file), and the first one's column.
    std::size_t keyword_lines = 0;
    std::size_t first_line = 0;
    std::size_t first_column = 0;
    std::size_t last_line = 0;
    // The file goes on past the bound: a byte lies after it.
    bool goes_on = false;

    // Starts the count after `held`, the bytes of the file up to the bound:
    // a line there may go on past it. LF, CR LF and a CR alone each end a
    // line, as a person who edits the file sees it.
    void begin(std::span<const char> held);
    // Counts the next bytes of the file.
    void take(std::span<const char> piece);

private:
    std::size_t line_ = 1;    // the line the next byte belongs to
    std::size_t column_ = 1;  // the next byte's column
    bool undecided_ = true;   // nothing but blanks on the line so far
    bool after_cr_ = false;   // the last byte was a CR: an LF now ends nothing
};
