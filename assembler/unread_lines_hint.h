// The one line cfgc adds on this host when a person watches it run: how
// many lines of the control file were not read as written, and the command
// that lists them. Only on standard error, and only when that is the
// terminal; standard output and the files stay as they are.
#pragma once

// `name` is the control file as the loader opened it.
void hint_unread_lines(const char* name);
