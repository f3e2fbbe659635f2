// KES.CTL, the control file that cfgd writes, as one output file: created
// beside the old one, written piece by piece, and put in place of an
// existing KES.CTL only when it is complete. The pieces (a keyword, a blank,
// a value) are gathered and handed to DOS some thousand bytes at a time.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "support/dos.h"

inline constexpr char ctl_file_name[] = "KES.CTL";

// What the control file is made of, line by line, for a reader that wants
// the lines rather than the bytes (the companion tools).
class ctl_line_observer {
public:
    virtual ~ctl_line_observer() = default;
    // A keyword line: the keyword (";" in front for a switch that is off)
    // and the value as written.
    virtual void keyword_line(std::string_view keyword, std::string_view value) = 0;
    // A banner or comment block, with its CR LF pairs.
    virtual void block(std::string_view text) = 0;
};

// The open control file and whether a write of it has failed.
struct ctl_output {
    dos_handle handle = 0;          // 0 while no file is open
    bool failed = false;            // a write was refused or came out short
    const char* failure = nullptr;  // DOS error text of that write, if DOS gave one
    ctl_line_observer* observer = nullptr;  // told of every line and block written
    std::vector<char> pending;      // bytes not yet handed to DOS
};

// The bytes gathered before they are written (DOS writes at least this much
// at a time, except at the end).
inline constexpr std::size_t ctl_write_size = 4096;

// Creates the new KES.CTL in the current directory. The output's handle is 0
// when it cannot be created (last_dos_error holds the reason; an existing
// KES.CTL stays as it was).
ctl_output ctl_create();

// Appends bytes to the open control file. After the first write that DOS
// refuses or that stops short (a full disk), nothing more is written and
// the file will not be put in place.
void ctl_write(ctl_output& out, std::string_view bytes);

// Ends the control file (the bytes still gathered are written first): a
// complete file takes the place of the old KES.CTL; an incomplete one is removed and the reason is printed on a new
// line (the DOS error, or that the disk is full). Does nothing when no file
// is open.
void ctl_close(ctl_output& out);
