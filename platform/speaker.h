// The PC speaker as tone events: the host has no speaker, so a tone keeps
// its timing and stays silent, and the events are kept for tests to read.
#pragma once

#include <cstdint>
#include <span>

struct tone_event {
    std::uint16_t frequency;   // Hz; 0 for silence
    std::uint16_t fast_ticks;  // duration in ticks of the tune timer (timer.h)
    bool operator==(const tone_event&) const = default;
};

// Sounds `frequency` (0: silence) for `fast_ticks` ticks of the tune timer;
// returns when the time is over.
void speaker_play(std::uint16_t frequency, std::uint16_t fast_ticks);
// The events since the last clear, oldest first (the first 1024 are kept).
std::span<const tone_event> speaker_events();
void speaker_events_clear();
