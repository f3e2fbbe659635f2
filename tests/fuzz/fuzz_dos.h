// The DOS stand-in for a fuzz target, in-process: every drive letter A: ..
// Z: is a folder of one scratch folder made when the process starts and
// removed when it ends, C: is the current drive at its root. Each input
// starts from the same state: what an input created on a drive is removed,
// handles are closed, the memory arena is empty, the clock is a fake one
// standing at the same time, no DOS error is pending.
#pragma once

#include <string>

// Starts the stand-in the first time it is called; later calls only put
// it back into its starting state.
void fuzz_dos_reset();

// A host folder beside the drives (reached by no drive letter), for files
// the target itself needs.
const std::string& fuzz_scratch_folder();

// Ends the process with a message on standard error when `holds` is false:
// the fuzzer counts the abort as a finding, the replay as a failure.
void fuzz_require(bool holds, const char* what);
