// cfgc on a real terminal (a tmux pane): when lines of the control file were
// not read as written, one line on standard error says how many and which
// command lists them; with standard error redirected nothing is added, and
// standard output never changes; a file name on that line is shown escaped;
// the lines past the bound are counted in pieces, never held.
// The pane's tests are skipped where tmux is not installed.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <string>

#include "common/terminal_process.h"
#include "common/test_support.h"
#include "common/tmux_drive_fixture.h"

namespace {

struct tmux_hint : kes_test::tmux_drive_fixture {
    void SetUp() override {
        tmux_drive_fixture::SetUp();
        if (IsSkipped()) return;
        // RBuff is not read, CTRL-- is read under another name, BorderAttr
        // is found inside FonBorderAttr first.
        kes_test::write_file(dir + "/kes.ctl",
                             "; control file\r\nRBuff 4096\r\nFonBorderAttr 3\r\nBorderAttr 9\r\nCTRL-- x\r\n"
                             "ALT-X <EndKestrel>\r\n");
    }
    void run(const std::string& redirect) {
        pane.start(dir, "KES_DRIVE_C='" + drive.path + "' '" + kes_test::cfgc_path() + "' KES " + redirect +
                            "; printf 'exit=%s\\n' $?; sleep 60");
        ASSERT_TRUE(pane.wait_for("exit=0"));
    }
};

TEST_F(tmux_hint, OneLineOnTheTerminalNamesTheLinesAndTheCommand) {
    run("");
    const std::string screen = pane.text();
    EXPECT_NE(screen.find("Writing file:KES_DEF.KBD\n"
                          "cfgc: 3 lines of kes.ctl were not read as written; cfgi check kes.ctl lists them\n"
                          "exit=0"),
              std::string::npos)
        << screen;
}

TEST_F(tmux_hint, NothingWhenStandardErrorIsNotTheTerminal) {
    run("2>err.txt");
    EXPECT_EQ(pane.text().find("cfgc:"), std::string::npos);
    EXPECT_EQ(kes_test::read_file(dir + "/err.txt"), "");
}

// A name holding what a terminal acts on (ESC [2K would erase the line) is
// shown with visible escapes; the name cfgc prints on standard output is
// the system's, byte for byte.
TEST(unread_lines_hint, AFileNameOnTheLineIsShownEscaped) {
    kes_test::temp_dir drive;
    const std::string name = "k\x1b[2Kes";
    kes_test::write_file(drive / (name + ".ctl"), "; control file\r\nRBuff 4096\r\nALT-X <EndKestrel>\r\n");
    kes_test::terminal_process run(kes_test::cfgc_path(), {name}, drive.path, {{"KES_DRIVE_C", drive.path}}, true);
    const auto end = run.finish(20);
    EXPECT_EQ(end.result.exit_code, 0);
    EXPECT_NE(run.screen().find("Reading file:K\x1b[2KES.CTL\r\n"), std::string::npos) << run.screen();
    EXPECT_NE(run.screen().find("cfgc: 1 line of k\\e[2Kes.ctl was not read as written; cfgi check k\\e[2Kes.ctl "
                                "lists it\r\n"),
              std::string::npos)
        << run.screen();
}

// The lines past the bytes cfgc reads are counted as they go by: a control
// file of 300 MB (two lines, then 30 million lines of "Baud 300", all but
// the first of them not read as written) costs seconds and no more memory
// than a small one.
TEST(unread_lines_hint, AControlFileOfHundredsOfMegabytesIsCountedInPieces) {
    kes_test::temp_dir drive;
    {
        std::ofstream file(drive / "BIG.CTL", std::ios::binary);
        file << "; large\r\nALT-X <EndKestrel>\r\n";
        std::string piece;
        for (int i = 0; i < 100000; ++i) piece += "Baud 300\r\n";
        for (int i = 0; i < 300; ++i) file << piece;
        ASSERT_TRUE(file.flush());
    }
    kes_test::terminal_process run(kes_test::cfgc_path(), {"BIG"}, drive.path, {{"KES_DRIVE_C", drive.path}}, true);
    const auto end = run.finish(60);
    ASSERT_FALSE(end.timed_out);
    EXPECT_EQ(end.result.exit_code, 0);
    EXPECT_NE(run.screen().find("cfgc: 29999999 lines of BIG.CTL were not read as written; cfgi check BIG.CTL lists "
                                "them\r\n"),
              std::string::npos)
        << run.screen();
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 150 * 1024) << "KiB at most: the file is not held";
}

}  // namespace
