// The record a cfgi command looks at, from a host path or standard input
// ("-"): a KES.PRM as cfgd accepts it, or a control file assembled in memory
// with cfgc's own code. A name ending in .CTL (in any case) is a control
// file, one ending in .PRM a record; any other name, and standard input, is
// what --as says, by default a record. Either is read as the programs
// read it (inspector/host_file.h): at most what they take of it, and for a
// control file the lines past that counted, never held.
#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assembler/control_read_trace.h"
#include "assembler/control_text.h"
#include "record/prm_record.h"

struct record_source {
    std::string path;
    std::vector<std::uint8_t> block;     // the record and the slack of its block
    std::size_t file_size = 0;           // bytes of the file (of a parameter record)
    std::unique_ptr<control_text> text;  // the control text, when assembled from one
    control_read_trace trace;            // what the assembly read and looked up

    bool from_control_file() const { return text != nullptr; }
    prm_record record() { return prm_record(std::span<std::uint8_t>(block)); }
};

// Whether a host path names a control file by its extension.
bool names_control_file(const std::string& path);

// What a file is, when its name does not say.
enum class file_kind { record, control };

// The kind of the file at `path`: its name's, else `unnamed`.
file_kind kind_of(const std::string& path, file_kind unnamed);

// The help text of a command's FILE argument, read by load_record_source.
inline constexpr const char* record_file_help =
    "a parameter record, or a control file (name ending in .CTL) to assemble in memory as cfgc "
    "would (default KES.PRM in the current folder); - reads standard input, a record unless --as ctl says "
    "it is a control file";

// Adds --as ctl|prm to a command that reads records: what its files are
// whose names do not say.
void add_kind_option(CLI::App& command, file_kind& unnamed);

// Loads the record. On refusal (unreadable, a folder, too short to be a
// record, no signature byte) nothing is returned and `why` says why, the
// path in it escaped for a terminal.
std::optional<record_source> load_record_source(const std::string& path, std::string& why,
                                                file_kind unnamed = file_kind::record);

// Why cfgc could not work in the current folder: empty when the folder has
// a DOS name, else the DOS text of why not ("Path Not Found": it lies on no
// mapped drive, or too deep for DOS). cfgc then assembles nothing, and the
// directory fields of an assembly here would have no folder to start from.
std::string current_folder_unnamed();

// Reads the control file at a host path and assembles it in memory as cfgc
// would (no file written, no directory made), keeping what the assembly read
// and looked up. The file is read up to the bytes cfgc reads, or with
// `count_past_bound` on to its size at open, the lines past them counted.
// Nothing, and `why`, when the file cannot be read, or when cfgc could not
// assemble it here (current_folder_unnamed).
std::optional<record_source> assemble_control_file(const std::string& path, std::string& why,
                                                   bool count_past_bound = false);

// The record cfgc makes from an empty control file here: every built-in
// value, the directories completed from the current directory (empty when
// the current folder has no DOS name).
record_source assemble_defaults();
