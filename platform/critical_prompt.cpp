/*
 * Shows Abort, Retry, Fail? on the terminal and waits for a, r or f in either case. Other keys are
 * ignored; having no terminal, or running out of keys (-1), both answer fail.
 */
#include "platform/critical_prompt.h"

#include "platform/terminal.h"
#include "platform/video.h"
#include "platform/video_mirror.h"

std::uint8_t critical_prompt_answer() {
    if (terminal_screen_fd() < 0) return critical_answer_fail;
    static constexpr char prompt[] = "\r\nAbort, Retry, Fail?";
    terminal_screen_write(prompt, sizeof prompt - 1);
    for (;;) {
        const int key = terminal_key_read();
        std::uint8_t choice;
        switch (key) {
            case 'a': case 'A': choice = critical_answer_abort; break;
            case 'r': case 'R': choice = critical_answer_retry; break;
            case 'f': case 'F': case -1: choice = critical_answer_fail; break;
            default: continue;  // DOS waits for one of its letters
        }
        // An answer from the end of keys is not echoed, since no key was pressed.
        if (key != -1) {
            const char echo[] = {static_cast<char>(key), '\r', '\n'};
            terminal_screen_write(echo, sizeof echo);
        }
        // Answered: the terminal shows the program's output again.
        video_mirror_rebase(video_memory());
        return choice;
    }
}
