/*
 * Records each tone as an event in a fixed table while sleeping for its duration; tests read the
 * recorded events and clear them between runs.
 */
#include "platform/speaker.h"

#include <array>

#include "platform/timer.h"

namespace {

std::array<tone_event, 1024> events{};
std::size_t event_count = 0;

}  // namespace

void speaker_play(std::uint16_t frequency, std::uint16_t fast_ticks) {
    // Once all 1024 slots are full, further tones are not recorded, but they still take their
    // time.
    if (event_count < events.size()) events[event_count++] = {frequency, fast_ticks};
    timer_sleep_fast_ticks(fast_ticks);
}

std::span<const tone_event> speaker_events() { return std::span<const tone_event>(events).first(event_count); }

void speaker_events_clear() { event_count = 0; }
