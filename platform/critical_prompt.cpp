#include "platform/critical_prompt.h"

#include "platform/terminal.h"
#include "platform/video_mirror.h"

namespace {

constexpr std::uint8_t answer_retry = 1;
constexpr std::uint8_t answer_abort = 2;
constexpr std::uint8_t answer_fail = 3;

void answer(interrupt_frame& registers, std::uint8_t choice) {
    registers.ax = static_cast<std::uint16_t>((registers.ax & 0xFF00) | choice);
}

}  // namespace

void critical_prompt(interrupt_frame& registers) {
    if (terminal_screen_fd() < 0) {
        answer(registers, answer_fail);
        return;
    }
    static constexpr char prompt[] = "\r\nAbort, Retry, Fail?";
    terminal_screen_write(prompt, sizeof prompt - 1);
    for (;;) {
        const int key = terminal_key_read();
        std::uint8_t choice;
        switch (key) {
            case 'a': case 'A': choice = answer_abort; break;
            case 'r': case 'R': choice = answer_retry; break;
            case 'f': case 'F': case -1: choice = answer_fail; break;
            default: continue;  // DOS waits for one of its letters
        }
        if (key != -1) {
            const char echo[] = {static_cast<char>(key), '\r', '\n'};
            terminal_screen_write(echo, sizeof echo);
        }
        answer(registers, choice);
        // Answered: the terminal shows the program's output again.
        video_mirror_rebase();
        return;
    }
}
