// The PC stand-in put back to a known state for in-process tests of the
// screen, the hooks and the windows: colour mode 3 with blank video memory,
// no terminal drawing, a fake clock at 10:00, the layer's own interrupt
// vectors, and a DOS stand-in on a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../platform/host_fixture.h"
#include "platform/bios.h"
#include "platform/interrupts.h"
#include "platform/speaker.h"
#include "platform/terminal.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "support/dos.h"
#include "support/hooks.h"
#include "support/screen.h"
#include "support/startup.h"
#include "support/window.h"

// screen_state as the program starts with it (constant-initialised, so this
// copy is taken before any test runs).
inline const screen_state_record screen_state_at_start = screen_state;

inline constexpr std::uint64_t ten_o_clock_us = 10ull * 3600 * 1000000;

struct screen_fixture : host_fixture {
    void SetUp() override {
        host_fixture::SetUp();
        terminal_screen_disable();
        timer_use_fake_clock(ten_o_clock_us);
        video_set_mode(3);
        speaker_events_clear();
        interrupt_vectors_reset();
        hooks_installed = 0;
        screen_state = screen_state_at_start;
        break_flags.key_event = 0;
        break_flags.ctrl_break = 0;
        break_flags.ctrl_c = 0;
        break_flags.critical_error = 0;
        last_dos_error = {0, nullptr};
    }
    void TearDown() override {
        interrupt_vectors_reset();
        timer_set_clock(nullptr);
        host_fixture::TearDown();
    }
};

// A cell of the colour text page 0 (B800:0000), as character and attribute.
struct shown_cell {
    std::uint8_t character;
    std::uint8_t attribute;
    bool operator==(const shown_cell&) const = default;
};

inline shown_cell cell_at(std::uint16_t column, std::uint16_t row, std::uint16_t segment = video_colour_segment) {
    const std::size_t at = std::size_t{segment} * 16 - video_memory_base + (std::size_t{row} * 80 + column) * 2;
    return {video_memory()[at], video_memory()[at + 1]};
}

// The characters of `count` cells from a column of a row.
inline std::string text_at(std::uint16_t column, std::uint16_t row, std::size_t count,
                           std::uint16_t segment = video_colour_segment) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += static_cast<char>(cell_at(static_cast<std::uint16_t>(column + i), row, segment).character);
    return text;
}

inline std::vector<std::uint8_t> video_snapshot() {
    return std::vector<std::uint8_t>(video_memory().begin(), video_memory().end());
}

// Ticks of the fake clock since `start_us`.
inline double ticks_since(std::uint64_t start_us) {
    return static_cast<double>(timer_now_us() - start_us) * timer_input_hz / timer_tick_divisor / 1e6;
}
