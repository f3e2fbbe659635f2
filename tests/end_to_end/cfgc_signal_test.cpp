// Signals during a cfgc run on a terminal of its own, while the error box of
// a refused key table is up (about three seconds, with KES.PRM and
// KES_DEF.KBD both half way to disk): SIGTERM ends the run at once with the
// old files and the terminal as they were; a run killed outright (SIGKILL)
// cannot clean up, and the next run removes what it left; after SIGSTOP and
// SIGCONT the box is drawn again.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/terminal_process.h"
#include "common/test_support.h"

namespace {

using kes_test::listing;
using kes_test::read_file;

struct cfgc_signal : ::testing::Test {
    kes_test::temp_dir drive;
    const std::string old_record = std::string(43744, '\x5A');
    const std::string old_keys = std::string(11120, '\x33');
    const std::set<std::string> files = {"KES.CTL", "KES.PRM", "KES_DEF.KBD"};

    // The box comes from a keyboard file that cannot be written.
    void SetUp() override {
        KES_NEEDS_FAULT_TABLE();
        kes_test::write_file(drive / "KES.CTL", "; signal\r\nPort 2\r\nALT-X <EndKestrel>\r\n");
        kes_test::write_file(drive / "KES.PRM", old_record);
        kes_test::write_file(drive / "KES_DEF.KBD", old_keys);
    }
    // cfgc with its box up on the terminal.
    std::unique_ptr<kes_test::terminal_process> start_with_box() {
        auto run = std::make_unique<kes_test::terminal_process>(
            kes_test::cfgc_path(), std::vector<std::string>{"KES"}, drive.path,
            std::vector<std::pair<std::string, std::string>>{{"KES_DRIVE_C", drive.path},
                                                             {"KES_FAULT", "write:KES_DEF.KBD:EACCES"}});
        EXPECT_TRUE(run->wait_for("DOS Error")) << run->screen();
        return run;
    }
    void expect_old_files() {
        EXPECT_EQ(read_file(drive / "KES.PRM"), old_record);
        EXPECT_EQ(read_file(drive / "KES_DEF.KBD"), old_keys);
    }
};

TEST_F(cfgc_signal, TermDuringTheBoxLeavesTheOldFilesAndTheTerminalAsTheyWere) {
    auto run = start_with_box();
    run->send(SIGTERM);
    const auto end = run->finish(20);
    EXPECT_EQ(end.signal_number, SIGTERM);
    expect_old_files();
    EXPECT_EQ(listing(drive.path), files) << "no temporary file left";
    EXPECT_TRUE(kes_test::same_modes(run->modes(), run->started_modes()));
    EXPECT_TRUE(run->screen().ends_with("\x1b[?1049l")) << "the box's screen is left";
}

TEST_F(cfgc_signal, TemporaryFilesOfAKilledRunAreRemovedByTheNextRun) {
    auto run = start_with_box();
    const std::string pid = std::to_string(run->pid());
    run->send(SIGKILL);
    EXPECT_EQ(run->finish(20).signal_number, SIGKILL);
    expect_old_files();
    std::set<std::string> left = files;
    left.insert({".KES.PRM." + pid + "-1.tmp", ".KES_DEF.KBD." + pid + "-2.tmp"});
    ASSERT_EQ(listing(drive.path), left) << "what a run killed outright leaves";

    const auto next = kes_test::run_program(kes_test::cfgc_path(), {"KES"}, drive.path, {{"KES_DRIVE_C", drive.path}});
    EXPECT_EQ(next.exit_code, 0);
    EXPECT_EQ(listing(drive.path), files);
    EXPECT_EQ(read_file(drive / "KES.PRM").size(), 43744u);
    EXPECT_NE(read_file(drive / "KES.PRM"), old_record);
}

TEST_F(cfgc_signal, AfterStopAndContinueTheBoxIsDrawnAgain) {
    auto run = start_with_box();
    run->send(SIGSTOP);
    run->read_for(0.3);
    const std::size_t stopped_at = run->screen().size();
    run->send(SIGCONT);
    EXPECT_TRUE(run->wait_for("DOS Error", stopped_at, 2)) << run->screen().substr(stopped_at);
    const auto end = run->finish(20);
    EXPECT_EQ(end.result.exit_code, 0);
    EXPECT_TRUE(kes_test::same_modes(run->modes(), run->started_modes()));
}

}  // namespace
