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

// The open control file and whether a write of it has failed; or the
// control file made in memory (no file, every byte kept in `pending`).
struct ctl_output {
    dos_handle handle = 0;          // 0 while no file is open
    bool failed = false;            // a write was refused or came out short
    const char* failure = nullptr;  // DOS error text of that write, if DOS gave one
    bool in_memory = false;         // the bytes stay in `pending`; nothing goes to DOS
    std::vector<char> pending;      // bytes not yet handed to DOS
};

// The bytes gathered before they are written (DOS writes at least this much
// at a time, except at the end).
inline constexpr std::size_t ctl_write_size = 4096;

// Creates the new KES.CTL in the current directory. The output's handle is 0
// when it cannot be created (last_dos_error holds the reason; an existing
// KES.CTL stays as it was).
ctl_output ctl_create();

// A control file made in memory only.
inline ctl_output ctl_in_memory() { return {0, false, nullptr, true, {}}; }

// Appends bytes to the open control file (or to the one in memory). After
// the first write that DOS refuses or that stops short (a full disk),
// nothing more is written and the file will not be put in place.
void ctl_write(ctl_output& out, std::string_view bytes);

// Ends the control file (the bytes still gathered are written first): a
// complete file takes the place of the old KES.CTL; an incomplete one is removed and the reason is printed on a new
// line (the DOS error, or that the disk is full). Does nothing when no file
// is open.
void ctl_close(ctl_output& out);
