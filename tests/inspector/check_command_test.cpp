// cfgi check as a user runs it: one line of each kind in a fixture and the
// report written for it, the control file cfgd writes for the default
// record, the limits of what cfgc reads, the JSON form, the exit statuses,
// and that nothing is ever written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <set>
#include <string>

#include "common/test_support.h"

namespace {

using kes_test::read_file;
using kes_test::run_program;
using kes_test::temp_dir;
using kes_test::write_file;

std::string golden(const std::string& name) { return read_file(kes_test::source_dir() + "/tests/golden/" + name); }

// C: is a scratch folder and the current directory C:\KES.
struct cfgi_check : ::testing::Test {
    temp_dir drive;
    std::string dir = drive / "KES";
    void SetUp() override { kes_test::make_dirs(dir); }

    kes_test::run_result check(const std::vector<std::string>& args) {
        std::vector<std::string> all{"check"};
        all.insert(all.end(), args.begin(), args.end());
        return run_program(kes_test::cfgi_path(), all, dir, {{"KES_DRIVE_C", drive.path}});
    }
    // Every file and folder below the drive, with the size of each file.
    std::set<std::string> tree() const {
        std::set<std::string> entries;
        std::vector<std::string> folders{drive.path};
        while (!folders.empty()) {
            const std::string folder = folders.back();
            folders.pop_back();
            for (const auto& name : kes_test::listing(folder)) {
                const std::string path = folder + "/" + name;
                if (kes_test::is_directory(path)) {
                    folders.push_back(path);
                    entries.insert(path + "/");
                } else {
                    entries.insert(path + " " + std::to_string(read_file(path).size()));
                }
            }
        }
        return entries;
    }
};

TEST_F(cfgi_check, EveryKindOfFindingOnTheFixtureAndNothingWritten) {
    write_file(dir + "/KES.CTL", golden("check_fixture.ctl"));
    const auto before = tree();
    const auto result = check({});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, golden("check_fixture.expected"));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(tree(), before) << "check never writes a file or a directory";
}

TEST_F(cfgi_check, TheFileCfgdWritesForTheDefaultRecordShowsWhatCfgcDoesNotTake) {
    write_file(dir + "/KES.CTL", golden("cfgd_defaults.ctl"));
    const auto result = check({"--json"});
    // Each line asks for what the record gets all the same: notes only.
    EXPECT_EQ(result.exit_code, 0);
    const auto findings = nlohmann::json::parse(result.out)["findings"];
    std::set<std::string> reported;
    for (const auto& finding : findings) {
        const std::size_t line = finding["line"].is_null() ? 0 : finding["line"].get<std::size_t>();
        reported.insert(finding["kind"].get<std::string>() + " " + std::to_string(line));
    }
    // The settings of the default record that cfgc does not take: the option
    // keywords it does not read, two read under other names, and the four
    // CTRL keys it names otherwise (line numbers of the file cfgd writes).
    const std::set<std::string> expected{
        "not-read 30", "not-read 31", "not-read 32", "not-read 35", "not-read 38",     // RBuff .. DropDTR
        "other-name 42", "not-read 43", "not-read 44", "not-read 46",                  // InterByteDelay ..
        "other-name 51", "not-read 52", "not-read 54",                                 // AutoEngage ..
        "not-read 64", "not-read 65", "not-read 66", "not-read 69", "not-read 73",     // SwapSpawn .. MouseDetect
        "other-name 557", "other-name 559", "other-name 560", "other-name 562",        // CTRL-- CTRL-[ CTRL-] CTRL-\ .
        "end-marker 0",  // no key of the default record ends Kestrel
    };
    EXPECT_EQ(reported, expected);
}

TEST_F(cfgi_check, LinesPastWhatCfgcReadsAndAFileWithLineFeeds) {
    // 65534 bytes are read: a keyword line after them is past the end. The
    // comment lines are 64 bytes each, so reading stops on line 1026.
    std::string file = "; long\r\nALT-X <EndKestrel>\r\n";
    while (file.size() < 65534) file += "; " + std::string(60, 'c') + "\r\n";
    file += "Port 2\r\n";
    write_file(dir + "/KES.CTL", file);
    const auto result = check({});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out,
              "KES.CTL:1027:1: error: beyond the 65534 bytes cfgc reads (reading stops at line 1026, column 35) "
              "[past-end]\n"
              "KES.CTL: 2 lines looked at, 1 not read as written; 1 error\n");

    // A line that the bound cuts: in its keyword it is not read, in its
    // value it is read up to the bound.
    std::string cut = file.substr(0, 65534 - 6) + "\r\nMdm_Init_A ATZ\r\n";
    write_file(dir + "/KES.CTL", cut);
    const auto in_keyword = check({});
    EXPECT_EQ(in_keyword.exit_code, 1);
    EXPECT_EQ(in_keyword.out,
              "KES.CTL:1027:1: error: the 65534 bytes cfgc reads end in this line (at column 5), before its keyword "
              "ends: the line is not read [bound]\n"
              "KES.CTL: 2 lines looked at, 1 not read as written; 1 error\n");
    cut = file.substr(0, 65534 - 15) + "\r\nMdm_Init_A ATZ\r\n";
    write_file(dir + "/KES.CTL", cut);
    const auto in_value = check({});
    EXPECT_EQ(in_value.exit_code, 1);
    EXPECT_EQ(in_value.out,
              "KES.CTL:1027:1: warning: the 65534 bytes cfgc reads end in this line (at column 14): KES.PRM gets "
              "\"AT\" [bound]\n"
              "KES.CTL: 2 lines looked at, 1 not read as written; 1 warning\n");

    // The same settings with LF line ends: nothing to report.
    write_file(dir + "/LF.CTL", "; lf\nPort 2\nBaud 9600   ; blanks before a comment\nALT-X <EndKestrel>\n");
    const auto clean = check({"LF.CTL"});
    EXPECT_EQ(clean.exit_code, 0);
    EXPECT_EQ(clean.out, "LF.CTL: 3 lines looked at, every one read as written\n");
}

TEST_F(cfgi_check, VerboseListsTheLinesReadWithTheirFieldAndValue) {
    write_file(dir + "/KES.CTL", "; v\r\nBaud 19200\r\nALT-X <EndKestrel>\r\n");
    const auto result = check({"--verbose"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out,
              "KES.CTL:2:1: note: Baud is read into Baud at offset 4824: 19200 [read]\n"
              "KES.CTL:3:1: note: ALT-X is read into ALT-X at offset 14594: \"<EndKestrel>\" [read]\n"
              "KES.CTL: 2 lines looked at, every one read as written; 2 notes\n");
}

TEST_F(cfgi_check, JsonHoldsTheSameFindings) {
    write_file(dir + "/KES.CTL", golden("check_fixture.ctl"));
    const auto result = check({"--json"});
    EXPECT_EQ(result.exit_code, 1);
    const auto report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["schema"], 1);
    EXPECT_EQ(report["file"], "KES.CTL");
    const auto& findings = report["findings"];
    ASSERT_TRUE(findings.is_array());
    // One finding for each line of the text report but its summary.
    const std::string text = golden("check_fixture.expected");
    ASSERT_EQ(findings.size(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) - 1);
    EXPECT_EQ(findings[0], nlohmann::json::parse(R"({"level": "error", "kind": "first-line", "line": 1, "column": 1,
        "keyword": "Port", "message": "cfgc never reads Port on the first line; put a comment line first"})"));
    EXPECT_EQ(findings.back(), nlohmann::json::parse(R"({"level": "note", "kind": "end-marker", "line": null,
        "column": null, "keyword": null,
        "message": "No <EndKestrel> MACRO found: cfgc warns that this .CTL file is in error"})"));
}

TEST_F(cfgi_check, ExitStatusTwoWhenTheFileCannotBeReadOrTheCommandLineIsWrong) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{}, "cfgi check: KES.CTL: No such file or directory\n"},
        {{"NONE.CTL"}, "cfgi check: NONE.CTL: No such file or directory\n"},
        {{"."}, "cfgi check: .: is a folder, not a file\n"},
    };
    for (const auto& c : cases) {
        const auto result = check(c.args);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(result.err, c.error);
        EXPECT_EQ(result.out, "");
    }
    write_file(dir + "/KES.CTL", "");
    ASSERT_EQ(chmod((dir + "/KES.CTL").c_str(), 0), 0);
    if (geteuid() != 0) {
        EXPECT_EQ(check({}).exit_code, 2);
    }
    EXPECT_EQ(check({"--no-such-option"}).exit_code, 2);
    EXPECT_EQ(run_program(kes_test::cfgi_path(), {}, dir).exit_code, 2);
    EXPECT_EQ(run_program(kes_test::cfgi_path(), {"--help"}, dir).exit_code, 0);
    EXPECT_NE(run_program(kes_test::cfgi_path(), {"--version"}, dir).out.find("cfgi "), std::string::npos);
}

}  // namespace
