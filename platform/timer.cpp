/*
 * Converts microseconds since local midnight into BIOS ticks and tune-timer waits, reading the
 * time from the selected clock source. Every call reads clock_source, so timer_set_clock or
 * timer_use_fake_clock redirects all of them at once. Each wait loops: it reads the clock, then
 * sleeps only what remains, because a sleep may end early.
 */
#include "platform/timer.h"

#include <time.h>

#include "platform/terminal.h"

namespace {

std::uint64_t host_now_us() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const std::uint64_t seconds =
        static_cast<std::uint64_t>(local.tm_hour) * 3600 + static_cast<std::uint64_t>(local.tm_min) * 60 +
        static_cast<std::uint64_t>(local.tm_sec % 60);  // a leap second counts as the last one
    return seconds * 1000000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000;
}

void host_sleep_us(std::uint64_t delay) {
    timespec span{static_cast<time_t>(delay / 1000000), static_cast<long>(delay % 1000000) * 1000};
    // A signal ends the sleep early; the callers look at the clock again.
    nanosleep(&span, nullptr);
}

constexpr timer_clock host_clock{host_now_us, host_sleep_us};

std::uint64_t fake_us = 0;
std::uint64_t fake_now_us() { return fake_us; }
void fake_sleep_us(std::uint64_t delay) { fake_us = (fake_us + delay) % timer_day_us; }
constexpr timer_clock fake_clock{fake_now_us, fake_sleep_us};

const timer_clock* clock_source = &host_clock;

constexpr std::uint64_t tick_period_scaled = std::uint64_t{timer_tick_divisor} * 1000000;  // µs × input Hz

std::uint32_t ticks_at(std::uint64_t us) {
    // Example: at 1 s past midnight, 1000000 × 1193182 / 65536000000 gives 18 ticks (18.2, rounded
    // down).
    return static_cast<std::uint32_t>(us * timer_input_hz / tick_period_scaled);
}
std::uint64_t tick_start_us(std::uint64_t tick) {
    // Rounded up, so the time returned already lies inside that tick: tick 1 starts at 54926 µs,
    // not 54925.
    return (tick * tick_period_scaled + timer_input_hz - 1) / timer_input_hz;
}
}  // namespace

void timer_set_clock(const timer_clock* clock) { clock_source = clock ? clock : &host_clock; }

void timer_use_fake_clock(std::uint64_t start_us) {
    fake_us = start_us % timer_day_us;
    timer_set_clock(&fake_clock);
}

std::uint64_t timer_now_us() { return clock_source->now_us(); }

std::uint32_t timer_ticks() { return ticks_at(timer_now_us()); }

void timer_wait_tick_change(std::uint16_t low_word) {
    for (;;) {
        terminal_service();
        const std::uint64_t now_us = timer_now_us();
        const std::uint32_t now = ticks_at(now_us);
        if (static_cast<std::uint16_t>(now) != low_word) return;
        const std::uint64_t next = tick_start_us(std::uint64_t{now} + 1);
        // At least 1 µs, so the loop sleeps rather than spins when the next tick's start is not
        // ahead of now.
        clock_source->sleep_us(next > now_us ? next - now_us : 1);
    }
}

void timer_sleep_fast_ticks(std::uint32_t count) {
    const std::uint64_t duration =
        (std::uint64_t{count} * timer_fast_divisor * 1000000 + timer_input_hz / 2) / timer_input_hz;
    const std::uint64_t start = timer_now_us();
    for (;;) {
        // Taken modulo a day, so a wait that crosses midnight still counts forward instead of
        // seeing a huge elapsed time.
        const std::uint64_t elapsed = (timer_now_us() + timer_day_us - start) % timer_day_us;
        if (elapsed >= duration) return;
        clock_source->sleep_us(duration - elapsed);
    }
}
