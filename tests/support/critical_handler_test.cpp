// The program's critical-error handler: the banner, DOS's own prompt as the
// previous handler, and retry or fail.
#include <cstring>
#include <string>

#include "screen_fixture.h"
#include "support/dos.h"

#ifdef KES_FAULT_INJECTION

namespace {

// DOS's prompt, standing in as the previous INT 24h handler.
int prompts = 0;
std::uint8_t prompt_answer = 0;
std::uint16_t prompt_error = 0;
void dos_prompt(interrupt_frame& registers) {
    ++prompts;
    prompt_error = registers.di;
    registers.ax = static_cast<std::uint16_t>((registers.ax & 0xFF00) | prompt_answer);
}

struct critical_error_handler : screen_fixture {
    void SetUp() override {
        screen_fixture::SetUp();
        prompts = 0;
        interrupt_vector_set(interrupt_critical_error, dos_prompt);
        hooks_install();
        screen_init();
        kes_test::write_file(host("KES_DEF.KBD"), "old");
        ASSERT_TRUE(host_fault_parse("write:KES_DEF.KBD:EIO"));
    }
    void TearDown() override {
        hooks_remove();
        screen_fixture::TearDown();
    }
    // The count written; the failure record of the write is kept in `recorded`.
    dos_error_state recorded{};
    std::uint16_t write_keyboard_file() {
        const dos_handle file = file_open("KES_DEF.KBD", open_read_write);
        const std::uint16_t written = file_write("new", 3, file);
        recorded = last_dos_error;
        file_close(file);
        return written;
    }
};

const char banner_line_1[] = " ZEL Programming  --  Critical  Error  Handler ";
const char banner_line_2[] = " lending temporary control to operating system ";

TEST_F(critical_error_handler, RetryRepeatsTheCall) {
    prompt_answer = 1;
    EXPECT_EQ(write_keyboard_file(), 3);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(prompt_error, 29 - 19);  // write fault, as DOS numbers critical errors
    EXPECT_EQ(kes_test::read_file(host("KES_DEF.KBD")), "new");
    EXPECT_EQ(break_flags.critical_error, 1);
    // The write succeeded in the end: nothing is pending, so no error box
    // follows it.
    EXPECT_EQ(recorded.code, 0);
    EXPECT_EQ(recorded.text, nullptr);
}

TEST_F(critical_error_handler, EveryOtherAnswerFailsTheCallWithTheRecordedError) {
    for (std::uint8_t answer : {0, 2, 3}) {  // ignore, abort, fail
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse("write:KES_DEF.KBD:EIO"));
        prompt_answer = answer;
        prompts = 0;
        EXPECT_EQ(write_keyboard_file(), 0) << int{answer};
        EXPECT_EQ(prompts, 1);
        EXPECT_EQ(recorded.code, 29);
        EXPECT_STREQ(recorded.text, "Write error");
        EXPECT_EQ(kes_test::read_file(host("KES_DEF.KBD")), "old");
    }
}

TEST_F(critical_error_handler, TheBannerLandsOnRowsOneAndTwo) {
    screen_state.attribute = 0x4E;
    prompt_answer = 3;
    write_keyboard_file();
    EXPECT_EQ(text_at(0, 0, 80), std::string(80, ' '));
    // Each line is 47 characters; the rest of its row keeps the blanks.
    EXPECT_EQ(text_at(0, 1, 80), std::string(banner_line_1) + std::string(33, ' '));
    EXPECT_EQ(text_at(0, 2, 80), std::string(banner_line_2) + std::string(33, ' '));
    EXPECT_EQ(cell_at(0, 1).attribute, 0x4E);
    EXPECT_EQ(cell_at(46, 2).attribute, 0x4E);
    EXPECT_EQ(cell_at(47, 2).attribute, 0x07);
    // The hardware cursor is left after the second line, the logical one where it was.
    EXPECT_EQ(video_get_cursor(0).row, 2);
    EXPECT_EQ(video_get_cursor(0).column, 47);
    EXPECT_EQ(screen_state.cursor_row, 0);
}

TEST_F(critical_error_handler, DosOwnPromptFailsWithoutATerminal) {
    hooks_remove();
    interrupt_vectors_reset();
    hooks_install();
    EXPECT_EQ(write_keyboard_file(), 0);
    EXPECT_EQ(recorded.code, 29);
    EXPECT_EQ(text_at(0, 1, 4), " ZEL");
}

TEST_F(critical_error_handler, WithoutTheHooksACriticalErrorSimplyFails) {
    hooks_remove();
    interrupt_vectors_reset();
    EXPECT_EQ(write_keyboard_file(), 0);
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(recorded.code, 29);
    EXPECT_EQ(text_at(0, 1, 4), "    ");  // no banner
}

}  // namespace

#endif
