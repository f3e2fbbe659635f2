// How cfgc and cfgd treat the terminal they run on (a pseudo-terminal of
// their own): keys typed while they run are not echoed over their screen,
// Ctrl-C ends nothing, the terminal's modes are as they were afterwards, and
// a run whose last output on the terminal stopped mid-line ends that line,
// so that the shell's prompt starts a line of its own. Output to a pipe is
// left as the program wrote it. A terminal that cannot address the cursor
// (TERM=dumb) gets no drawing: the box is its one line on standard error.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "common/terminal_process.h"
#include "common/test_support.h"

namespace {

using environment = std::vector<std::pair<std::string, std::string>>;

const std::string control_text = "; Kestrel control file\r\nPort 2\r\nALT-A <EndKestrel>\r\n";

struct terminal_manners : ::testing::Test {
    kes_test::temp_dir drive;
    void SetUp() override { kes_test::write_file(drive / "KES.CTL", control_text); }
    environment env(const std::string& fault = "") const {
        environment e{{"KES_DRIVE_C", drive.path}};
        if (!fault.empty()) e.emplace_back("KES_FAULT", fault);
        return e;
    }
};

TEST_F(terminal_manners, KeysTypedDuringTheBoxAreNotEchoedAndCtrlCEndsNothing) {
    KES_NEEDS_FAULT_TABLE();
    kes_test::terminal_process run(kes_test::cfgc_path(), {"KES"}, drive.path, env("write:KES_DEF.KBD:EACCES"));
    ASSERT_TRUE(run.wait_for("DOS Error"));
    const std::size_t typed_at = run.screen().size();
    run.type("\x03" "abc");
    run.read_for(0.5);
    const std::string after = run.screen().substr(typed_at);
    EXPECT_EQ(after.find("^C"), std::string::npos) << after;
    EXPECT_EQ(after.find("abc"), std::string::npos) << after;
    const auto end = run.finish(20);
    EXPECT_EQ(end.result.exit_code, 0);
    EXPECT_EQ(end.signal_number, 0);
    EXPECT_TRUE(kes_test::file_exists(drive / "KES.PRM"));
    EXPECT_TRUE(kes_test::same_modes(run.modes(), run.started_modes()));
}

TEST_F(terminal_manners, OutputThatStopsMidLineOnTheTerminalGetsItsLineEnd) {
    struct row {
        std::string program;
        std::vector<std::string> args;
        std::string keys;
        std::string ends_with;
    };
    const std::string record_made = "\r\nWriting file:KES_DEF.KBD\r\n";
    const row rows[] = {
        {kes_test::cfgd_path(), {}, "n", "\r\nContinue? (Y/n)\r\n"},
        {kes_test::cfgc_path(), {"KES"}, "", record_made},  // already at the start of a line: nothing added
        {kes_test::cfgd_path(), {}, "y", "\r\n Write new CTL file: KES.CTL\r\n"},
        {kes_test::cfgc_path(), {"NONE"}, "", "File Not Found\r\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.program + " " + r.keys);
        kes_test::terminal_process run(r.program, r.args, drive.path, env(), true);
        run.type(r.keys);
        const auto end = run.finish(20);
        EXPECT_EQ(end.result.exit_code, 0);
        EXPECT_TRUE(run.screen().ends_with(r.ends_with)) << run.screen();
        EXPECT_FALSE(run.screen().ends_with("\r\n\r\n")) << run.screen();
        EXPECT_TRUE(kes_test::same_modes(run.modes(), run.started_modes()));
    }
}

// A job in the background of a shell with job control must not touch the
// terminal's modes: the terminal would stop it (SIGTTOU) until brought back.
TEST_F(terminal_manners, AProgramStartedInTheBackgroundLeavesTheTerminalAlone) {
    const std::string script = "set -m; '" + kes_test::cfgc_path() + "' KES > out & wait $!; echo status=$?";
    kes_test::terminal_process run("/bin/sh", {"-c", script}, drive.path, env(), true);
    const auto end = run.finish(20);
    EXPECT_FALSE(end.timed_out) << "the background job was stopped";
    EXPECT_NE(run.screen().find("status=0"), std::string::npos) << run.screen();
    EXPECT_EQ(kes_test::read_file(drive / "KES.PRM").size(), 43744u);
    EXPECT_TRUE(kes_test::same_modes(run.modes(), run.started_modes()));
}

TEST_F(terminal_manners, OutputToAPipeIsLeftAsWritten) {
    // On a terminal, but with standard output and error redirected.
    kes_test::terminal_process run(kes_test::cfgd_path(), {}, drive.path, env());
    ASSERT_TRUE(run.wait_until_echo_off());
    run.type("n");
    const auto end = run.finish(20);
    EXPECT_TRUE(end.result.out.ends_with("\r\nContinue? (Y/n)")) << end.result.out;
    EXPECT_EQ(run.screen(), "");
}

// On a terminal that cannot address the cursor the box is not drawn (no
// cursor movement, colours or alternate screen): its text is one line on
// standard error, and nothing is waited for. Keys are still not echoed.
TEST_F(terminal_manners, ADumbTerminalGetsTheBoxAsOneLineOnStandardError) {
    KES_NEEDS_FAULT_TABLE();
    environment e = env("write:KES_DEF.KBD:EACCES");
    e.emplace_back("TERM", "dumb");
    const auto started = std::chrono::steady_clock::now();
    kes_test::terminal_process run(kes_test::cfgc_path(), {"KES"}, drive.path, e);
    const auto end = run.finish(20);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "the box's three seconds";
    EXPECT_EQ(end.result.exit_code, 0);
    EXPECT_EQ(end.result.err, "DOS Error: Access Denied\r\n");
    EXPECT_EQ(run.screen().find('\x1b'), std::string::npos) << run.screen();
    EXPECT_TRUE(kes_test::same_modes(run.modes(), run.started_modes()));
}

}  // namespace
