// The interrupt hooks: what they take over and give back, the flags they
// keep, and the restores that program_exit makes.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <array>

#include "screen_fixture.h"

namespace {

using hooks = screen_fixture;

// These are the keyboard, Ctrl-Break, Ctrl-C and critical-error vectors, the four the hooks take
// over.
constexpr std::array<std::uint8_t, 4> hooked{0x09, 0x1B, 0x23, 0x24};

// It counts calls so tests can see that the keyboard hook chains on to the handler it replaced.
int previous_keyboard_calls = 0;
void counting_keyboard(interrupt_frame&) { ++previous_keyboard_calls; }

// Install replaces each of the four vectors and keeps the old handler for hooks_previous. Vectors
// that were never hooked, such as 08h and 1Ch, give null.
TEST_F(hooks, InstallTakesTheFourVectorsAndRemoveGivesThemBack) {
    interrupt_vector_set(interrupt_keyboard, counting_keyboard);
    std::array<interrupt_handler, 4> before{};
    for (std::size_t i = 0; i < hooked.size(); ++i) before[i] = interrupt_vector_get(hooked[i]);

    hooks_install();
    EXPECT_EQ(hooks_installed, 1);
    for (std::size_t i = 0; i < hooked.size(); ++i) {
        EXPECT_NE(interrupt_vector_get(hooked[i]), before[i]) << int{hooked[i]};
        EXPECT_EQ(hooks_previous(hooked[i]), before[i]) << int{hooked[i]};
    }
    EXPECT_EQ(hooks_previous(0x08), nullptr);
    EXPECT_EQ(hooks_previous(0x1C), nullptr);

    hooks_remove();
    for (std::size_t i = 0; i < hooked.size(); ++i) EXPECT_EQ(interrupt_vector_get(hooked[i]), before[i]);
}

// Without an install there are no saved handlers, so remove leaves the current vector in place.
TEST_F(hooks, RemoveWithoutInstallChangesNothing) {
    interrupt_vector_set(interrupt_keyboard, counting_keyboard);
    hooks_remove();
    EXPECT_EQ(interrupt_vector_get(interrupt_keyboard), counting_keyboard);
}

// SIGINT stands for Ctrl-C and SIGQUIT for Ctrl-Break. The handlers only set a flag and return, so
// the test process carries on.
TEST_F(hooks, BreaksSetTheirFlagsAndTheProgramGoesOn) {
    hooks_install();
    std::raise(SIGINT);
    EXPECT_EQ(break_flags.ctrl_c, 1);
    EXPECT_EQ(break_flags.ctrl_break, 0);
    std::raise(SIGQUIT);
    EXPECT_EQ(break_flags.ctrl_break, 1);
    hooks_remove();
}

TEST_F(hooks, TheKeyboardHookFlagsTheKeyAndPassesItOn) {
    previous_keyboard_calls = 0;
    interrupt_vector_set(interrupt_keyboard, counting_keyboard);
    hooks_install();
    interrupt_raise(interrupt_keyboard);
    EXPECT_EQ(break_flags.key_event, 1);
    EXPECT_EQ(previous_keyboard_calls, 1);
    hooks_remove();
}

// program_exit (run in a child process, since it ends the program) puts the
// hooked vectors back before the program ends.
interrupt_handler vectors_before[4];

// It runs at exit in the child and writes to stderr, the stream that EXPECT_EXIT matches against
// "vectors restored".
void report_restores() {
    bool vectors_back = true;
    for (std::size_t i = 0; i < hooked.size(); ++i)
        vectors_back = vectors_back && interrupt_vector_get(hooked[i]) == vectors_before[i];
    std::fprintf(stderr, "vectors %s\n", vectors_back ? "restored" : "NOT restored");
}

// The block runs in a child process. program_exit must end it with code 0, and the atexit check
// compares the vectors with those read before the install.
TEST_F(hooks, ProgramExitRestoresTheVectors) {
    EXPECT_EXIT(
        {
            interrupt_vector_set(interrupt_keyboard, counting_keyboard);
            for (std::size_t i = 0; i < hooked.size(); ++i) vectors_before[i] = interrupt_vector_get(hooked[i]);
            hooks_install();
            std::atexit(report_restores);
            program_exit();
        },
        ::testing::ExitedWithCode(0), "vectors restored");
}

}  // namespace
