// The one line cfgc adds on this host when a person watches it run: how
// many lines of the control file were not read as written, and the command
// that lists them. Only on standard error, and only when that is the
// terminal; standard output and the files stay as they are.
#pragma once

#include <cstddef>

#include "assembler/control_read_trace.h"
#include "assembler/control_text.h"
#include "record/prm_record.h"

// Counts the lines of a run that were not read as written, from the run's
// own control text, record and trace (the check engine's count: cfgc's
// program passes it in; the assembler's library does not link the engine).
using unread_line_counter = std::size_t (*)(const control_text& text, const prm_record& record,
                                            const control_read_trace& trace);

// Whether the hint is wanted: standard error is the terminal.
bool unread_lines_hint_wanted();

// Writes the hint for `lines` lines (none for 0); `name` is the control
// file as the loader opened it.
void hint_unread_lines(const char* name, std::size_t lines);
