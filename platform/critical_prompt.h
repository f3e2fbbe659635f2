// DOS's own critical-error prompt, as the stand-in gives it: what the
// handler a program's INT 24h hook finds as the previous one answers
// (interrupts.h). Only platform/ includes this.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t critical_answer_retry = 1;
inline constexpr std::uint8_t critical_answer_abort = 2;
inline constexpr std::uint8_t critical_answer_fail = 3;

// Asks "Abort, Retry, Fail?" on the controlling terminal and answers with
// the key pressed; without a terminal, or when it has no more keys, the
// answer is fail.
std::uint8_t critical_prompt_answer();
