// Random control files made of the real keywords and random values.
#pragma once

#include <string>

#include "random_source.h"
#include "source_tables.h"

namespace random_inputs {

// One control file: keyword lines, comments, blank lines and junk, with
// values of every kind (numbers, long texts, carets, directories, other
// keywords), line ends of every kind, NUL bytes now and then, the end
// marker or not, up to and past the 65534 bytes cfgc reads. Any drive it
// names is a letter (A to Z, either case), so that every drive it can
// reach is one a caller can map.
std::string random_control_file(const source_tables& tables, random_source& random);

// Replaces each ':' that can reach a directory field without a letter
// before it (a drive cfgc cannot name) with '.'. Exposed for the checks.
void keep_drives_to_letters(std::string& file, const source_tables& tables);

}  // namespace random_inputs
