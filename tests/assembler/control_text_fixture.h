// A control text for the tests, set as the loader leaves it.
#pragma once

#include <string>

#include "assembler/control_text.h"

namespace kes_test {

// One control text shared by a test program (it is large for a stack).
inline control_text& test_control_text() {
    static control_text text;
    return text;
}

// Already normalised text: copied in and ended by the two NUL bytes.
inline const control_text& set_control_text(const std::string& text) {
    test_control_text().assign(text);
    return test_control_text();
}

}  // namespace kes_test
