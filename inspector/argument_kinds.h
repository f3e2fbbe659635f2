// What a command's argument names. Each is the argument's type name: its
// help shows it, and the shell completion scripts, made at build time from
// cfgi --list-commands, read it: file name patterns ("*.CTL", several
// joined by '|') offer those files (in any letter case) and folders,
// keyword_argument offers the keywords of the control file, and
// assignment_argument offers them with '=' after them.
#pragma once

inline constexpr const char* control_file_argument = "*.CTL";
inline constexpr const char* record_argument = "*.PRM|*.CTL";
inline constexpr const char* record_only_argument = "*.PRM";
inline constexpr const char* keyword_argument = "KEYWORD";
inline constexpr const char* assignment_argument = "KEYWORD=VALUE";
