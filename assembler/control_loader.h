// Loading the control file named on the command line into the control text.
#pragma once

#include <cstddef>

#include "assembler/control_text.h"

// Opens the file named by the first command-line word (upper-cased, ".CTL"
// added when the name lacks it), reads at most the control text's capacity
// and normalises it into `text`. 1 when the control text is ready; 0 after
// printing why not.
int load_control_file(control_text& text);

// Normalises the first `count` bytes of the load area in place: comments
// dropped, first words upper-cased, NUL bytes dropped, a CR not followed by
// LF drops the rest of the next line; then two NUL bytes end the text.
void normalise_control_text(control_text& text, std::size_t count);
