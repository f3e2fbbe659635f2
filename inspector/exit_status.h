// What cfgi's exit status means, for every command.
#pragma once

inline constexpr int exit_clean = 0;     // nothing found, the records are equal, the job is done
inline constexpr int exit_findings = 1;  // something found, the records differ
inline constexpr int exit_trouble = 2;   // a file cannot be read or is not what it must be, or the command line is wrong
