// The timer stand-in: the tick count of the clock, waits that sleep to the
// next tick, and the tune timer's fast ticks.
#include <gtest/gtest.h>

#include "platform/speaker.h"
#include "platform/timer.h"

namespace {

struct timer_test : ::testing::Test {
    void SetUp() override { timer_use_fake_clock(0); }
    void TearDown() override { timer_set_clock(nullptr); }
};

TEST_F(timer_test, AWaitSleepsToTheStartOfTheNextTick) {
    timer_use_fake_clock(1000);  // inside tick 0, which lasts 54925.4 µs
    timer_wait_tick_change(0);
    EXPECT_EQ(timer_now_us(), 54926u);
    EXPECT_EQ(timer_ticks(), 1u);
    timer_wait_tick_change(7);  // the count already differs: no sleep
    EXPECT_EQ(timer_now_us(), 54926u);
}

TEST_F(timer_test, TheCountStartsAgainAtMidnight) {
    timer_use_fake_clock(timer_day_us - 10);
    const std::uint32_t last = timer_ticks();
    EXPECT_EQ(last, 1573042u);
    timer_wait_tick_change(static_cast<std::uint16_t>(last));
    EXPECT_EQ(timer_ticks(), 0u);
}

TEST_F(timer_test, FastTicksLastAbout5Milliseconds) {
    timer_sleep_fast_ticks(200);  // 200 × 5966 / 1193182 s = 1.000015 s
    EXPECT_EQ(timer_now_us(), 1000015u);
    speaker_events_clear();
    speaker_play(440, 2);
    ASSERT_EQ(speaker_events().size(), 1u);
    EXPECT_EQ(speaker_events()[0], (tone_event{440, 2}));
    EXPECT_EQ(timer_now_us(), 1000015u + 10000u);
}

}  // namespace
