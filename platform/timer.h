// The PC timer as the host stands it in: the BIOS tick count (1193182 / 65536
// ticks a second, counted from local midnight) and the fast ticks of the tune
// timer (1193182 / 5966, about 200 a second). Every wait sleeps; none spins.
//
// Time comes from a clock source: the host's own clock, or a fake clock that
// only moves when the program sleeps, so that tests run waits of seconds in
// no time and see exactly how long the program waited.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t timer_input_hz = 1193182;   // the timer chip's input clock
inline constexpr std::uint32_t timer_tick_divisor = 65536;  // channel 0 as the BIOS sets it
inline constexpr std::uint32_t timer_fast_divisor = 5966;   // channel 0 while a tune plays
inline constexpr std::uint64_t timer_day_us = 86400ull * 1000000ull;

struct timer_clock {
    std::uint64_t (*now_us)();              // microseconds since local midnight
    void (*sleep_us)(std::uint64_t delay);  // sleeps about that long (may end early)
};

// Selects the clock source; nullptr puts the host's clock back.
void timer_set_clock(const timer_clock* clock);
// Selects a fake clock standing at `start_us` after midnight; it moves on by
// exactly the time each sleep asks for.
void timer_use_fake_clock(std::uint64_t start_us);
// Microseconds since midnight on the selected clock.
std::uint64_t timer_now_us();

// The BIOS tick count at this moment.
std::uint32_t timer_ticks();
// Sleeps until the low word of the tick count differs from `low_word`.
void timer_wait_tick_change(std::uint16_t low_word);
// Sleeps for `count` fast ticks of the tune timer.
void timer_sleep_fast_ticks(std::uint32_t count);
