// The interrupt hooks: what they take over and give back, the flags and
// counters they keep, and the restores that program_exit makes.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <array>

#include "screen_fixture.h"

namespace {

using hooks = screen_fixture;

constexpr std::array<std::uint8_t, 6> hooked{0x00, 0x09, 0x1C, 0x1B, 0x23, 0x24};

int previous_keyboard_calls = 0;
void counting_keyboard(interrupt_frame&) { ++previous_keyboard_calls; }
int previous_divide_calls = 0;
void counting_divide(interrupt_frame&) { ++previous_divide_calls; }

TEST_F(hooks, InstallTakesTheSixVectorsAndRemoveGivesThemBack) {
    interrupt_vector_set(interrupt_keyboard, counting_keyboard);
    std::array<interrupt_handler, 6> before{};
    for (std::size_t i = 0; i < hooked.size(); ++i) before[i] = interrupt_vector_get(hooked[i]);

    hooks_install();
    EXPECT_EQ(hooks_installed, 1);
    for (std::size_t i = 0; i < hooked.size(); ++i) {
        EXPECT_NE(interrupt_vector_get(hooked[i]), before[i]) << int{hooked[i]};
        EXPECT_EQ(hooks_previous(hooked[i]), before[i]) << int{hooked[i]};
    }
    EXPECT_EQ(hooks_previous(0x08), nullptr);

    hooks_remove();
    for (std::size_t i = 0; i < hooked.size(); ++i) EXPECT_EQ(interrupt_vector_get(hooked[i]), before[i]);
}

TEST_F(hooks, RemoveWithoutInstallChangesNothing) {
    interrupt_vector_set(interrupt_keyboard, counting_keyboard);
    hooks_remove();
    EXPECT_EQ(interrupt_vector_get(interrupt_keyboard), counting_keyboard);
}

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

TEST_F(hooks, TheTimerHookCountsTwoCountersUpAndOneDownToZero) {
    hooks_install();
    tick_count();  // the clock is looked at: ticks from now on reach the hook
    tick_counters.down_word = 3;
    tick_counters.up_byte = 254;
    wait_ticks(5);
    EXPECT_EQ(tick_counters.up_byte, 3);  // 254 + 5, in 8 bits
    EXPECT_EQ(tick_counters.up_word, 5);
    EXPECT_EQ(tick_counters.down_word, 0);
    hooks_remove();
}

TEST_F(hooks, TheDivideErrorHookReturnsWithoutPassingItOnOrFlaggingAnything) {
    previous_divide_calls = 0;
    interrupt_vector_set(interrupt_divide_error, counting_divide);
    hooks_install();
    interrupt_raise(interrupt_divide_error);
    EXPECT_EQ(previous_divide_calls, 0) << "the previous handler would end the program";
    EXPECT_EQ(break_flags.ctrl_c | break_flags.ctrl_break | break_flags.critical_error | break_flags.key_event, 0);
    hooks_remove();
    interrupt_raise(interrupt_divide_error);
    EXPECT_EQ(previous_divide_calls, 1) << "given back";
}

TEST_F(hooks, TheMaskIsWrittenBackOnlyWhenItWasSaved) {
    pic_mask_write(0x12);
    interrupt_mask_restore();  // nothing saved yet
    EXPECT_EQ(pic_mask_read(), 0x12);
    interrupt_mask_save();
    pic_mask_write(0xFF);
    interrupt_mask_restore();
    EXPECT_EQ(pic_mask_read(), 0x12);
}

// program_exit (run in a child process, since it ends the program) puts the
// six vectors and the controller mask back before the program ends.
interrupt_handler vectors_before[6];
std::uint8_t mask_before = 0;

void report_restores() {
    bool vectors_back = true;
    for (std::size_t i = 0; i < hooked.size(); ++i)
        vectors_back = vectors_back && interrupt_vector_get(hooked[i]) == vectors_before[i];
    std::fprintf(stderr, "vectors %s, mask %s\n", vectors_back ? "restored" : "NOT restored",
                 pic_mask_read() == mask_before ? "restored" : "NOT restored");
}

TEST_F(hooks, ProgramExitRestoresTheVectorsAndTheMask) {
    EXPECT_EXIT(
        {
            interrupt_vector_set(interrupt_keyboard, counting_keyboard);
            for (std::size_t i = 0; i < hooked.size(); ++i) vectors_before[i] = interrupt_vector_get(hooked[i]);
            pic_mask_write(0x9C);
            mask_before = 0x9C;
            hooks_install();
            interrupt_mask_save();
            pic_mask_write(0x00);
            std::atexit(report_restores);
            program_exit();
        },
        ::testing::ExitedWithCode(0), "vectors restored, mask restored");
}

}  // namespace
