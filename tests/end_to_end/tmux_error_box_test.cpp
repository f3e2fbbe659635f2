// cfgc on a real terminal (a tmux pane of 80 × 25): the DOS error box shows
// on the terminal for about three seconds, and afterwards the terminal shows
// exactly what it showed before; Ctrl-C does not end a run. Skipped where
// tmux is not installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/test_support.h"

namespace {

using clock_type = std::chrono::steady_clock;

std::string find_tmux() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = dirs.find(':', start) == std::string::npos ? dirs.size() : dirs.find(':', start);
        const std::string candidate = dirs.substr(start, end - start) + "/tmux";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return "";
}

struct tmux_run : ::testing::Test {
    std::string tmux = find_tmux();
    kes_test::temp_dir drive;
    std::string dir = drive / "KES";
    std::string socket = drive / "tmux.sock";

    void SetUp() override {
        if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
        kes_test::make_dirs(dir);
        kes_test::write_file(dir + "/KES.CTL", "; Kestrel control file\r\nPort 2\r\nALT-A <EndKestrel>\r\n");
    }
    void TearDown() override {
        if (!tmux.empty()) command({"kill-server"});
    }
    std::string command(const std::vector<std::string>& args) {
        std::vector<std::string> all{"-S", socket};
        all.insert(all.end(), args.begin(), args.end());
        return kes_test::run_program(tmux, all, dir).out;
    }
    // Starts a shell in a fresh 80 × 25 pane that prints a line, runs cfgc
    // with `fault`, prints its exit code and waits.
    void start(const std::string& fault) {
        const std::string shell = "trap : INT; printf 'before the run\\n'; KES_DRIVE_C='" + drive.path +
                                  "' KES_FAULT='" + fault + "' '" + kes_test::cfgc_path() +
                                  "' KES.CTL; printf 'exit=%s\\n' $?; sleep 60";
        command({"new-session", "-d", "-x", "80", "-y", "25", "sh", "-c", shell});
    }
    std::string screen() { return command({"capture-pane", "-p", "-e"}); }
    // The normal screen while the alternate one is shown.
    std::string normal_screen() { return command({"capture-pane", "-p", "-e", "-a"}); }
    bool shows(const std::string& text) { return command({"capture-pane", "-p"}).find(text) != std::string::npos; }
    // Waits until the pane shows `text` (or stops showing it); false on time-out.
    bool wait_for(const std::string& text, bool present = true, double seconds = 15) {
        const auto until = clock_type::now() + std::chrono::duration<double>(seconds);
        while (clock_type::now() < until) {
            if (shows(text) == present) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        return false;
    }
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

TEST_F(tmux_run, CtrlCDoesNotEndTheRun) {
    start("write:KES_DEF.KBD:EACCES");
    ASSERT_TRUE(wait_for("DOS Error"));
    command({"send-keys", "C-c"});
    ASSERT_TRUE(wait_for("exit="));
    EXPECT_TRUE(shows("exit=0"));
    EXPECT_TRUE(kes_test::file_exists(dir + "/KES.PRM"));
}

}  // namespace
