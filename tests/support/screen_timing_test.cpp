// Timing on the BIOS tick: the count, waits and their break flags, and the
// elapsed-time arithmetic.
#include <csignal>
#include <string>

#include "screen_fixture.h"

namespace {

using timing = screen_fixture;

TEST_F(timing, TheCountRunsAt1193182Over65536FromMidnight) {
    timer_use_fake_clock(0);
    EXPECT_EQ(tick_count(), 0u);
    timer_use_fake_clock(3600ull * 1000000);  // 01:00:00
    EXPECT_EQ(tick_count(), 65543u);          // 3600 × 18.2065 ticks
    timer_use_fake_clock(ten_o_clock_us);
    EXPECT_EQ(tick_count(), 655434u);
    timer_use_fake_clock(timer_day_us - 1);
    EXPECT_EQ(tick_count(), 1573042u);
}

TEST_F(timing, WaitTicksSleepsForTheTicks) {
    const std::uint64_t start = timer_now_us();
    wait_ticks(20);
    const double waited = ticks_since(start);
    EXPECT_GE(waited, 19.0);
    EXPECT_LE(waited, 20.0);
    const std::uint64_t again = timer_now_us();
    wait_ticks(0);
    EXPECT_EQ(timer_now_us(), again);
}

TEST_F(timing, AfterCtrlCOrCtrlBreakEveryWaitReturnsAtOnce) {
    hooks_install();
    std::raise(SIGINT);  // Ctrl-C: the program goes on, the flag stays
    EXPECT_EQ(break_flags.ctrl_c, 1);
    const std::uint64_t start = timer_now_us();
    wait_ticks(20);
    wait_ticks(20);
    EXPECT_EQ(timer_now_us(), start);
    hooks_remove();

    break_flags.ctrl_c = 0;
    break_flags.ctrl_break = 1;
    wait_ticks(5);
    EXPECT_EQ(timer_now_us(), start);
}

TEST_F(timing, ElapsedTime) {
    struct row {
        std::uint32_t start, end;
        const char* text;
        std::uint16_t hours, minutes, seconds;
    };
    const row rows[] = {
        {0, 17, "00:00:00", 0, 0, 0},            // a rest below 18 ticks is dropped
        {0, 18, "00:00:01", 0, 0, 1},
        {0, 1000, "00:00:55", 0, 0, 55},
        {0, 1092, "00:00:60", 0, 0, 60},         // 546 + 273 + 3 × 91: sixty seconds
        {0, 1093, "00:01:00", 0, 1, 0},
        {0, 65536, "01:00:00", 1, 0, 0},
        {500, 500 + 36, "00:00:02", 0, 0, 2},
        {0, 65535, "00:59:57", 0, 59, 57},       // 65535 = 59 × 1093 + 1048
        // Across midnight with 24 × 65536 - 1 ticks a day, not the BIOS's 1573040:
        {1572000, 100, "00:00:52", 0, 0, 52},    // 963 ticks
        {10, 9, "23:59:57", 23, 59, 57},         // 1572862 ticks
        {1573000, 10, "35:59:50", 65535, 59, 50},  // a start past the constant wraps the 32 bits
        {0, 101 * 65536, "01:00:00", 101, 0, 0}, // only the last two digits of 101
    };
    for (const row& r : rows) {
        char text[9] = "xxxxxxxx";
        const elapsed_time_record record = elapsed_time(text, r.start, r.end);
        EXPECT_EQ(std::string(text), r.text) << r.start << " .. " << r.end;
        EXPECT_EQ(record.hours, r.hours) << r.text;
        EXPECT_EQ(record.minutes, r.minutes) << r.text;
        EXPECT_EQ(record.seconds, r.seconds) << r.text;
    }
}

}  // namespace
