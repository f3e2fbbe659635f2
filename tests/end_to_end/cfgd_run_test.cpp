// cfgd as a process: the banner, the answer at the prompt from a pipe, the
// console lines, the control file of an assembled record, the exit code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_support.h"

namespace {

using namespace std::string_literals;
using kes_test::file_exists;
using kes_test::read_file;
using kes_test::run_program;
using kes_test::temp_dir;
using kes_test::write_file;

const std::string banner =
    "\r\n"
    "\t\t\t\t\"Dis-assemble KES.PRM\", Kestrel (Tm) Utility\r\n"
    "\t\t\t\t\tReads the parameter record KES.PRM\r\n"
    "\t\t\t\t\tand writes it out again as KES.CTL,\r\n"
    "\t\t\t\t\ta commented control file.\r\n"
    "\r\n"
    "CFGD for Kestrel  1.86 PRM files\r\n"
    "Dis-assemble KES.PRM data to an KES.CTL file utility\r\n"
    "\r\n"
    "Use CFGD.EXE to back up KES.PRM file, CFGC.EXE will use these\r\n"
    "CTL file when upgrading to future versions of Kestrel.\r\n"
    "See also CFGC.EXE, the CTL to PRM assembler.\r\n"
    "\r\n"
    "Continue? (Y/n)";
const std::string accepted =
    "\r\n            Reading: KES.PRM"
    "\r\n             Create: KES.CTL"
    "\r\n Write new CTL file: KES.CTL";
const std::string no_record = "\r\nFile Not Found";

// C: is a scratch folder; both programs run in C:\KES.
struct cfgd_run : ::testing::Test {
    temp_dir drive;
    std::string dir = drive / "KES";
    void SetUp() override { kes_test::make_dirs(dir); }

    kes_test::run_result cfgd(const std::string& input, std::vector<std::pair<std::string, std::string>> env = {}) {
        env.emplace_back("KES_DRIVE_C", drive.path);
        auto result = run_program(kes_test::cfgd_path(), {}, dir, env, input);
        EXPECT_EQ(result.exit_code, 0);
        return result;
    }
    // KES.PRM assembled by cfgc from an empty control file.
    void assemble_empty() {
        write_file(dir + "/EMPTY.CTL", "");
        const auto result = run_program(kes_test::cfgc_path(), {"EMPTY"}, dir, {{"KES_DRIVE_C", drive.path}});
        ASSERT_EQ(read_file(dir + "/KES.PRM").size(), 43744u);
    }
};

TEST_F(cfgd_run, AssembledDefaultsGiveTheGoldenControlFile) {
    assemble_empty();
    const auto result = cfgd("y");
    EXPECT_EQ(result.out, banner + accepted);
    EXPECT_EQ(read_file(dir + "/KES.CTL"),
              read_file(kes_test::source_dir() + "/tests/golden/cfgd_defaults.ctl"));
}

TEST_F(cfgd_run, AnswersFromAPipe) {
    assemble_empty();
    const struct {
        std::string input;
        bool goes_on;
    } cases[] = {
        {"y", true}, {"Y", true}, {"\n", true}, {"\r", true}, {"  \tq?y", true}, {"\x00\x01\x7f\xe0y"s, true},
        {"n", false}, {"N", false}, {"\x1b", false}, {"", false}, {"abc", false},
        {"x\x1b[Ay", false},  // from a pipe every byte is a key: the Esc ends
        {"nY", false}, {"yN", true},
    };
    for (const auto& c : cases) {
        std::remove((dir + "/KES.CTL").c_str());
        const auto result = cfgd(c.input);
        EXPECT_EQ(result.out, c.goes_on ? banner + accepted : banner) << testing::PrintToString(c.input);
        EXPECT_EQ(file_exists(dir + "/KES.CTL"), c.goes_on) << testing::PrintToString(c.input);
    }
}

TEST_F(cfgd_run, EverySingleKeyEndsTheRunInADefinedWay) {
    // Without KES.PRM a "yes" shows as the DOS error line, a "no" as nothing.
    for (int byte = 0; byte < 256; ++byte) {
        const bool yes = byte == 'y' || byte == 'Y' || byte == '\n' || byte == '\r';
        const auto result = cfgd(std::string(1, static_cast<char>(byte)));
        EXPECT_EQ(result.out, yes ? banner + no_record : banner) << byte;
    }
    EXPECT_FALSE(file_exists(dir + "/KES.CTL"));
}

TEST_F(cfgd_run, ClosedStandardInputCountsAsEsc) {
    const auto result = run_program("/bin/sh", {"-c", "exec \"$0\" <&-", kes_test::cfgd_path()}, dir,
                                    {{"KES_DRIVE_C", drive.path}});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, banner);
}

TEST_F(cfgd_run, MissingRecordIsReportedAndNothingIsWritten) {
    EXPECT_EQ(cfgd("y").out, banner + no_record);
    EXPECT_FALSE(file_exists(dir + "/KES.CTL"));
}

TEST_F(cfgd_run, RefusedRecordLeavesTheOldControlFile) {
    const std::string old_ctl = "\r\n; kept";
    write_file(dir + "/KES.CTL", old_ctl);
    write_file(dir + "/KES.PRM", std::string(1000, '\0'));
    EXPECT_EQ(cfgd("y").out, banner + "\r\n            Reading: KES.PRM\r\n\r\n\r\n\r\nPRM file SIZE error");
    write_file(dir + "/KES.PRM", std::string(43744, '\0'));
    EXPECT_EQ(cfgd("y").out, banner + "\r\n            Reading: KES.PRM\r\nKES.PRM is not a Kestrel parameter file");
    EXPECT_EQ(read_file(dir + "/KES.CTL"), old_ctl);
}

TEST_F(cfgd_run, WriteErrorWithoutATerminalFailsAndKeepsTheOldControlFile) {
    KES_NEEDS_FAULT_TABLE();
    assemble_empty();
    const std::string old_ctl = "\r\n; kept";
    write_file(dir + "/KES.CTL", old_ctl);
    // The critical error is answered Fail (no terminal), as DOS's prompt would be.
    EXPECT_EQ(cfgd("y", {{"KES_FAULT", "write#2:KES.CTL:EIO"}}).out, banner + accepted + "\r\nWrite error");
    // The disk full at once, and full after half of a piece went out (the
    // second rule counts only the calls the first lets pass).
    for (const char* fault : {"write#3:KES.CTL:ENOSPC", "write#3:KES.CTL:short;write#3:KES.CTL:ENOSPC"})
        EXPECT_EQ(cfgd("y", {{"KES_FAULT", fault}}).out, banner + accepted + "\r\nDisk full: the file was not written")
            << fault;
    EXPECT_EQ(read_file(dir + "/KES.CTL"), old_ctl);
}

TEST_F(cfgd_run, OldDosEndsBeforeTheBanner) {
    KES_NEEDS_FAULT_TABLE();
    EXPECT_EQ(cfgd("y", {{"KES_TEST_DOS_VERSION", "2"}}).out, "DOS version 3 and recent required\r\n\0"s);
}

}  // namespace
