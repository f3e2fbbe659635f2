// cfgc on a real terminal (a tmux pane of 80 × 25): the DOS error box shows
// on the terminal for about three seconds, and afterwards the terminal shows
// exactly what it showed before; Ctrl-C does not end a run. Skipped where
// tmux is not installed.
#include <gtest/gtest.h>


#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/test_support.h"
#include "common/tmux_drive_fixture.h"

namespace {

using clock_type = std::chrono::steady_clock;

struct tmux_run : kes_test::tmux_drive_fixture {
    // Every run here shows a box for a call that fails.
    void SetUp() override {
        KES_NEEDS_FAULT_TABLE();
        tmux_drive_fixture::SetUp();
        if (IsSkipped()) return;
        kes_test::write_file(dir + "/KES.CTL", "; Kestrel control file\r\nPort 2\r\nALT-A <EndKestrel>\r\n");
    }
    std::string command(const std::vector<std::string>& args) { return pane.command(args); }
    // Starts a shell in a fresh 80 × 25 pane that prints a line, runs cfgc
    // with `fault`, prints its exit code and waits.
    void start(const std::string& fault) {
        const std::string shell = "trap : INT; printf 'before the run\\n'; KES_DRIVE_C='" + drive.path +
                                  "' KES_FAULT='" + fault + "' '" + kes_test::cfgc_path() +
                                  "' KES.CTL; printf 'exit=%s\\n' $?; sleep 60";
        pane.start(dir, shell);
    }
    std::string screen() { return pane.cells(); }
    std::string normal_screen() { return pane.normal_cells(); }
    bool shows(const std::string& text) { return pane.shows(text); }
    bool wait_for(const std::string& text, bool present = true) { return pane.wait_for(text, present); }
};

// The final screen less the line that the shell printed after the run.
std::string without_line(std::string screen, const std::string& line) {
    const std::size_t at = screen.find(line);
    if (at != std::string::npos) screen.erase(at, line.size());
    return screen;
}

TEST_F(tmux_run, TheDosErrorBoxShowsForAboutThreeSecondsAndTheTerminalComesBack) {
    start("write:KES_DEF.KBD:EACCES");
    ASSERT_TRUE(wait_for("DOS Error"));
    const auto shown_at = clock_type::now();
    const std::string box = command({"capture-pane", "-p"});
    EXPECT_NE(box.find("\u2554\u2550\u2550\u2550DOS Error"), std::string::npos) << box;  // ╔═══DOS Error
    EXPECT_NE(box.find("\u2551 Access Denied"), std::string::npos) << box;
    const std::string before = normal_screen();
    EXPECT_NE(before.find("Writing file:KES_DEF.KBD"), std::string::npos) << before;

    ASSERT_TRUE(wait_for("DOS Error", false));
    const double shown_for = std::chrono::duration<double>(clock_type::now() - shown_at).count();
    EXPECT_GT(shown_for, 2.3);
    EXPECT_LT(shown_for, 4.5);

    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_EQ(without_line(screen(), "exit=0"), before);
}

TEST_F(tmux_run, ACriticalErrorAsksAbortRetryFailAndFailShowsTheBox) {
    start("write:KES_DEF.KBD:EIO");
    ASSERT_TRUE(wait_for("Abort, Retry, Fail?"));
    const std::string asked = command({"capture-pane", "-p"});
    // Rows 1 and 2 (the pane drops blanks at the ends of its lines).
    EXPECT_EQ(asked.find("\n ZEL Programming  --  Critical  Error  Handler\n"
                         " lending temporary control to operating system\n"
                         "Abort, Retry, Fail?"), 0u) << asked;
    const std::string before = normal_screen();
    command({"send-keys", "f"});
    ASSERT_TRUE(wait_for("DOS Error"));
    EXPECT_TRUE(shows("Write error"));
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_EQ(without_line(screen(), "exit=0"), before);
}

TEST_F(tmux_run, OutputAfterAnAnsweredCriticalErrorStaysOnTheTerminal) {
    start("write:KES.PRM:EIO");
    ASSERT_TRUE(wait_for("Abort, Retry, Fail?"));
    command({"send-keys", "f"});
    ASSERT_TRUE(wait_for("exit=0"));
    const std::string after = command({"capture-pane", "-p"});
    EXPECT_NE(after.find("KES.PRM\nWrite error\nWriting file:KES_DEF.KBD\nexit=0\n"), std::string::npos) << after;
    EXPECT_EQ(after.find("ZEL"), std::string::npos) << after;
}

// Nor is it echoed over the box, or any other key typed meanwhile.
TEST_F(tmux_run, CtrlCDoesNotEndTheRun) {
    start("write:KES_DEF.KBD:EACCES");
    ASSERT_TRUE(wait_for("DOS Error"));
    command({"send-keys", "C-c"});
    command({"send-keys", "typed"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string shown = command({"capture-pane", "-p"});
    EXPECT_NE(shown.find("DOS Error"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("^C"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("typed"), std::string::npos) << shown;
    ASSERT_TRUE(wait_for("exit="));
    EXPECT_TRUE(shows("exit=0"));
    EXPECT_TRUE(kes_test::file_exists(dir + "/KES.PRM"));
}

}  // namespace
