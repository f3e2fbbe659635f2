// Puts a given text into the control text, as the loader leaves it.
#pragma once

#include <algorithm>
#include <string>

#include "assembler/control_text.h"

namespace kes_test {

// Already normalised text: copied in and ended by the two NUL bytes.
inline void set_control_text(const std::string& text) {
    control_text.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), control_text_capacity), control_text.begin());
}

// The control text up to (not including) its first NUL.
inline std::string control_text_string() { return std::string(control_text.data()); }

}  // namespace kes_test
