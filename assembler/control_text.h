// The control text: the normalised control file that every lookup searches.
#pragma once

#include <array>
#include <cstddef>

inline constexpr std::size_t control_text_capacity = 30000;

// Text plus the two terminating NUL bytes.
extern std::array<char, control_text_capacity + 2> control_text;
