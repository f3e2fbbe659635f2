// cfgd's prompt on a real terminal (a tmux pane): keys without a character
// change nothing, nothing is echoed, "n" and Esc end without writing, "y"
// and Enter write KES.CTL, and the terminal's modes are the same afterwards;
// stopped at the prompt (Ctrl-Z) and brought back (fg), cfgd asks again.
// Skipped where tmux is not installed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/test_support.h"
#include "common/tmux_drive_fixture.h"

namespace {

using kes_test::file_exists;
using kes_test::read_file;

struct cfgd_terminal : kes_test::tmux_drive_fixture {
    void SetUp() override {
        tmux_drive_fixture::SetUp();
        if (IsSkipped()) return;
        kes_test::write_file(dir + "/EMPTY.CTL", "");
        kes_test::run_program(kes_test::cfgc_path(), {"EMPTY"}, dir, {{"KES_DRIVE_C", drive.path}});
        ASSERT_EQ(read_file(dir + "/KES.PRM").size(), 43744u);
    }
    void command(const std::vector<std::string>& args) { pane.command(args); }
    std::string screen() { return pane.text(); }
    bool wait_for(const std::string& text) { return pane.wait_for(text); }
    // A shell in a fresh pane notes the terminal's modes, runs cfgd, notes
    // the modes again and then prints cfgd's exit code where the cursor is:
    // cfgd ends its last line itself.
    // `between` runs after cfgd stops or ends (and before the code is
    // taken): "fg" brings a stopped cfgd back.
    void start(const std::string& between = "") {
        const std::string shell = "set -m; stty -g > ../modes.before; KES_DRIVE_C='" + drive.path + "' '" +
                                  kes_test::cfgd_path() + "'; " + (between.empty() ? "" : between + "; ") +
                                  "code=$?; stty -g > ../modes.after; printf 'exit=%s\\n' $code; sleep 60";
        pane.start(dir, shell);
        ASSERT_TRUE(wait_for("Continue? (Y/n)"));
        // The prompt is on the screen a moment before the program waits for
        // keys in raw mode; a key sent in that moment would be echoed.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    void expect_modes_restored() {
        const std::string before = read_file(drive / "modes.before");
        EXPECT_FALSE(before.empty());
        EXPECT_EQ(read_file(drive / "modes.after"), before);
    }
    // Keys without a character, and a pause: the prompt still waits, its
    // line shows nothing after it, and nothing has been written.
    void press_keys_without_character() {
        command({"send-keys", "Up"});
        command({"send-keys", "F1"});
        command({"send-keys", "PageDown"});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const std::string shown = screen();
        EXPECT_NE(shown.find("Continue? (Y/n)\n"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("exit="), std::string::npos) << shown;
        EXPECT_FALSE(file_exists(dir + "/KES.CTL"));
    }
};

TEST_F(cfgd_terminal, ArrowAndFunctionKeysChangeNothingAndNEndsWithoutWriting) {
    start();
    press_keys_without_character();
    command({"send-keys", "n"});
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_FALSE(file_exists(dir + "/KES.CTL"));
    // No echo, and the prompt's line ended: the shell's output starts a line.
    EXPECT_NE(screen().find("Continue? (Y/n)\nexit=0"), std::string::npos) << screen();
    expect_modes_restored();
}

TEST_F(cfgd_terminal, YWritesTheControlFile) {
    start();
    press_keys_without_character();
    command({"send-keys", "y"});
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_TRUE(wait_for(" Write new CTL file: KES.CTL\nexit=0"));
    EXPECT_EQ(read_file(dir + "/KES.CTL"), read_file(kes_test::source_dir() + "/tests/golden/cfgd_defaults.ctl"));
    expect_modes_restored();
}

TEST_F(cfgd_terminal, EnterGoesOnAndALoneEscEnds) {
    start();
    command({"send-keys", "Enter"});
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_TRUE(file_exists(dir + "/KES.CTL"));
    expect_modes_restored();

    pane.stop();
    std::remove((dir + "/KES.CTL").c_str());
    start();
    command({"send-keys", "Escape"});
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_FALSE(file_exists(dir + "/KES.CTL"));
    expect_modes_restored();
}

// Ctrl-Z at the prompt stops cfgd and gives the terminal back to the shell;
// fg brings cfgd back, which shows its question again on a line of its own
// and still takes its answer.
TEST_F(cfgd_terminal, AfterCtrlZAndFgTheQuestionIsShownAgain) {
    start("echo; echo stopped; fg >/dev/null");
    command({"send-keys", "C-z"});
    ASSERT_TRUE(wait_for("stopped\n"));
    EXPECT_TRUE(wait_for("Continue? (Y/n)\nstopped\nContinue? (Y/n)\n")) << "asked again:\n" << screen();
    command({"send-keys", "y"});
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_TRUE(file_exists(dir + "/KES.CTL"));
    expect_modes_restored();
}

}  // namespace
