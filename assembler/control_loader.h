// Loading the control file named on the command line into the control text.
#pragma once

#include <cstddef>

// Opens the file named by the first command-line word (upper-cased, ".CTL"
// added when the name lacks it), reads at most 30000 bytes and normalises
// them. 1 when the control text is ready; 0 after printing why not.
int load_control_file();

// Normalises the first `count` bytes of the control text in place: comments
// dropped, first words upper-cased, NUL bytes dropped, a CR not followed by
// LF drops the rest of the next line; then two NUL bytes end the text.
void normalise_control_text(std::size_t count);
