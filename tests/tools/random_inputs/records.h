// Random KES.PRM files: records as cfgc writes them with random fields,
// random bytes behind the signature, short files and wrong signatures.
#pragma once

#include <string>
#include <vector>

#include "random_source.h"
#include "source_tables.h"

namespace random_inputs {

// One file from one of the `templates` (records cfgc wrote; the golden
// record of an empty control file when there are none).
std::string random_record(const source_tables& tables, const std::vector<std::string>& templates,
                          random_source& random);

}  // namespace random_inputs
