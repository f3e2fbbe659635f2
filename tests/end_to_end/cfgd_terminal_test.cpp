// cfgd's prompt on a real terminal (a tmux pane): keys without a character
// change nothing, nothing is echoed, "n" and Esc end without writing, "y"
// and Enter write KES.CTL, and the terminal's modes are the same afterwards.
// Skipped where tmux is not installed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/test_support.h"

namespace {

using clock_type = std::chrono::steady_clock;
using kes_test::file_exists;
using kes_test::read_file;

std::string tmux_program() {
    std::string path = kes_test::run_program("/bin/sh", {"-c", "command -v tmux"}, "/").out;
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    return path;
}

struct cfgd_terminal : ::testing::Test {
    std::string tmux = tmux_program();
    kes_test::temp_dir drive;
    std::string dir = drive / "KES";
    int session = 0;
    std::string socket = drive / "tmux0.sock";

    void SetUp() override {
        if (tmux.empty()) GTEST_SKIP() << "tmux is not installed";
        kes_test::make_dirs(dir);
        kes_test::write_file(dir + "/EMPTY.CTL", "");
        kes_test::run_program(kes_test::cfgc_path(), {"EMPTY"}, dir, {{"KES_DRIVE_C", drive.path}});
        ASSERT_EQ(read_file(dir + "/KES.PRM").size(), 43744u);
    }
    void TearDown() override {
        if (!tmux.empty()) command({"kill-server"});
    }
    std::string command(const std::vector<std::string>& args) {
        std::vector<std::string> all{"-S", socket};
        all.insert(all.end(), args.begin(), args.end());
        return kes_test::run_program(tmux, all, dir).out;
    }
    // A shell in a fresh pane notes the terminal's modes, runs cfgd, notes
    // the modes again and then prints cfgd's exit code.
    void start() {
        // A new server for every run: one that is still shutting down must
        // not take the new session.
        socket = drive / ("tmux" + std::to_string(++session) + ".sock");
        const std::string shell = "stty -g > ../modes.before; KES_DRIVE_C='" + drive.path + "' '" +
                                  kes_test::cfgd_path() +
                                  "'; code=$?; stty -g > ../modes.after; printf '\\nexit=%s\\n' $code; sleep 60";
        command({"new-session", "-d", "-x", "80", "-y", "25", "sh", "-c", shell});
        ASSERT_TRUE(wait_for("Continue? (Y/n)"));
        // The prompt is on the screen a moment before the program waits for
        // keys in raw mode; a key sent in that moment would be echoed.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::string screen() { return command({"capture-pane", "-p"}); }
    bool wait_for(const std::string& text, double seconds = 15) {
        const auto until = clock_type::now() + std::chrono::duration<double>(seconds);
        while (clock_type::now() < until) {
            if (screen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        return false;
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
    EXPECT_NE(screen().find("Continue? (Y/n)\nexit=0"), std::string::npos) << screen();  // no echo
    expect_modes_restored();
}

TEST_F(cfgd_terminal, YWritesTheControlFile) {
    start();
    press_keys_without_character();
    command({"send-keys", "y"});
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_TRUE(wait_for(" Write new CTL file: KES.CTL"));
    EXPECT_EQ(read_file(dir + "/KES.CTL"), read_file(kes_test::source_dir() + "/tests/golden/cfgd_defaults.ctl"));
    expect_modes_restored();
}

TEST_F(cfgd_terminal, EnterGoesOnAndALoneEscEnds) {
    start();
    command({"send-keys", "Enter"});
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_TRUE(file_exists(dir + "/KES.CTL"));
    expect_modes_restored();

    command({"kill-server"});
    std::remove((dir + "/KES.CTL").c_str());
    start();
    command({"send-keys", "Escape"});
    ASSERT_TRUE(wait_for("exit=0"));
    EXPECT_FALSE(file_exists(dir + "/KES.CTL"));
    expect_modes_restored();
}

}  // namespace
