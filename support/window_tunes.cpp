#include <array>
#include <string_view>

#include "platform/speaker.h"
#include "support/window_parts.h"

namespace {

// A tune is a byte string: 'T' n sets the tempo to 60000 / n, 'N' note
// length articulation plays a note, 'R' length rests, anything else ends it.
using namespace std::string_view_literals;
constexpr std::array<std::string_view, 7> tunes{
    "T\xFA" "N\x32\x00\xF8" "N\x36\x00\xF8" "N\x3A\x00\xF8" "N\x3E\x00\xF8" "N\x42\x00\xF8"
    "N\x46\x00\xF8" "N\x4A\x00\xF8" "N\x4E\x00\xF8" "N\x52\x00\xF8" "X"sv,               // 0: 50 .. 82
    "T\xFA" "N\x32\x00\xF8" "N\x37\x00\xF8" "N\x3C\x00\xF8" "X"sv,                       // 1: 50 55 60
    "T\xFA" "N\x3C\x00\xF8" "N\x41\x00\xF8" "N\x46\x00\xF8" "X"sv,                       // 2: 60 65 70
    "T\xFA" "N\x41\x00\xF8" "N\x46\x00\xF8" "N\x4B\x00\xF8" "X"sv,                       // 3: 65 70 75
    "T\xFA" "N\x46\x00\xF8" "N\x4B\x00\xF8" "N\x50\x00\xF8" "X"sv,                       // 4: 70 75 80
    "T\xFA" "N\x46\x00\xF8" "N\x4B\x00\xF8" "N\x50\x00\xF8" "N\x53\x00\xF8" "X"sv,       // 5: 70 75 80 83
    "T\xA0" "N\x50\x00\x0C" "N\x4B\x00\x16" "N\x46\x00\x16" "N\x41\x00\x16" "N\x3C\x00\x16"
    "N\x37\x00\x16" "N\x32\x00\x16" "X"sv,                                               // closing: 80 .. 50
};

constexpr std::uint16_t default_tempo = 2000;

// The top octave, C to B, in Hz.
constexpr std::array<std::uint16_t, 12> top_octave{4186, 4435, 4699, 4978, 5274, 5588,
                                                  5920, 6272, 6645, 7040, 7459, 7902};

// The top-octave tone of the semitone halved (8 - octave) times; a note
// above the top octave stays in it.
std::uint16_t note_frequency(std::uint8_t note) {
    const int octave = note / 12;
    const int halvings = octave < 8 ? 8 - octave : 0;
    return static_cast<std::uint16_t>(top_octave[note % 12] >> halvings);
}

// Every wait lasts at least one fast tick.
std::uint16_t fast_ticks(std::uint32_t count) {
    if (count == 0) return 1;
    return count > 0xFFFF ? 0xFFFF : static_cast<std::uint16_t>(count);
}

}  // namespace

void window_play_tune(std::uint8_t tune) {
    if (tune >= tunes.size()) return;
    const std::string_view bytes = tunes[tune];
    std::uint32_t tempo = default_tempo;
    std::size_t at = 0;
    auto next = [&]() -> std::uint8_t { return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at++]) : 'X'; };
    for (;;) {
        const std::uint8_t command = next();
        if (command == 'T') {
            const std::uint8_t n = next();
            if (n != 0) tempo = 60000 / n;
        } else if (command == 'N') {
            const std::uint8_t note = next(), length = next(), articulation = next();
            const std::uint32_t total = length * tempo / 128;
            const std::uint32_t sounding = total * articulation / 256;
            speaker_play(note_frequency(note), fast_ticks(sounding));
            speaker_play(0, fast_ticks(total - sounding));
        } else if (command == 'R') {
            speaker_play(0, fast_ticks(next() * tempo / 128));
        } else {
            return;
        }
    }
}
