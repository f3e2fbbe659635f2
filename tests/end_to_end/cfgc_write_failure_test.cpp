// Writing KES.PRM and KES_DEF.KBD when the disk refuses: the old files stay
// byte for byte and the user is told why.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "common/test_support.h"

namespace {

using kes_test::file_exists;
using kes_test::read_file;
using kes_test::run_program;
using kes_test::temp_dir;
using kes_test::write_file;

const std::string control = "; Kestrel control file\r\nPort 2\r\nALT-A <EndKestrel>\r\n";
const std::string old_prm = "an old parameter record that must survive";
const std::string old_kbd = "an old key table";
const std::string reading = "\r\nReading file:KES.CTL\r\nWriting file:C:\\KES\\KES.PRM";
const std::string keyboard = "\r\nWriting file:KES_DEF.KBD\r\n";

struct cfgc_write_failure : ::testing::Test {
    temp_dir drive;
    std::string dir = drive / "KES";
    void SetUp() override {
        kes_test::make_dirs(dir);
        write_file(dir + "/KES.CTL", control);
        write_file(dir + "/KES.PRM", old_prm);
        write_file(dir + "/KES_DEF.KBD", old_kbd);
    }
    std::string cfgc(const std::string& fault) {
        std::vector<std::pair<std::string, std::string>> env{{"KES_DRIVE_C", drive.path}};
        if (!fault.empty()) env.emplace_back("KES_FAULT", fault);
        const auto result = run_program(kes_test::cfgc_path(), {"KES"}, dir, env);
        EXPECT_EQ(result.exit_code, 0);
        return result.out;
    }
};

TEST_F(cfgc_write_failure, RecordThatCannotBeCreatedIsReportedAndNoKeyTableWritten) {
    KES_NEEDS_FAULT_TABLE();
    EXPECT_EQ(cfgc("open:KES.PRM:EACCES"), reading + "\r\nAccess Denied");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), old_prm);
    EXPECT_EQ(read_file(dir + "/KES_DEF.KBD"), old_kbd);
}

TEST_F(cfgc_write_failure, ReadOnlyRecordStaysUntouched) {
    ASSERT_EQ(chmod((dir + "/KES.PRM").c_str(), 0444), 0);
    EXPECT_EQ(cfgc(""), reading + "\r\nAccess Denied");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), old_prm);
    EXPECT_EQ(read_file(dir + "/KES_DEF.KBD"), old_kbd);
}

TEST_F(cfgc_write_failure, FailedWriteOfTheRecordKeepsTheOldOne) {
    KES_NEEDS_FAULT_TABLE();
    const struct {
        const char* fault;
        const char* error;
    } cases[] = {
        // Without a terminal the critical error is failed, as DOS's prompt
        // answered with Fail.
        {"write:KES.PRM:EIO", "Write error"},
        {"write:KES.PRM:EACCES", "Access Denied"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cfgc(c.fault), reading + "\r\n" + c.error + keyboard) << c.fault;
        EXPECT_EQ(read_file(dir + "/KES.PRM"), old_prm) << c.fault;
        EXPECT_EQ(read_file(dir + "/KES_DEF.KBD").size(), 11120u) << c.fault;
    }
}

TEST_F(cfgc_write_failure, FullDiskKeepsTheOldRecord) {
    KES_NEEDS_FAULT_TABLE();
    // Full at once, and full after the first half of the record went out
    // (a rule that fires ends the look: the second counts only the calls
    // the first lets pass, and fails the one that would write the rest).
    for (const char* fault : {"write:KES.PRM:ENOSPC", "write#1:KES.PRM:short;write#1:KES.PRM:ENOSPC"}) {
        EXPECT_EQ(cfgc(fault), reading + "\r\nDisk full: the file was not written" + keyboard) << fault;
        EXPECT_EQ(read_file(dir + "/KES.PRM"), old_prm) << fault;
    }
}

TEST_F(cfgc_write_failure, FailedPutInPlaceKeepsTheOldRecord) {
    KES_NEEDS_FAULT_TABLE();
    EXPECT_EQ(cfgc("rename:KES.PRM:EACCES"), reading + keyboard + "\r\nAccess Denied");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), old_prm);
}

TEST_F(cfgc_write_failure, FullDiskKeepsTheOldKeyTable) {
    KES_NEEDS_FAULT_TABLE();
    EXPECT_EQ(cfgc("write:KES_DEF.KBD:ENOSPC"), reading + keyboard + "Disk full: the file was not written");
    EXPECT_EQ(read_file(dir + "/KES_DEF.KBD"), old_kbd);
    EXPECT_EQ(read_file(dir + "/KES.PRM").size(), 43744u);
}

TEST_F(cfgc_write_failure, KeyTableThatCannotBeCreatedIsReportedAndTheRecordWritten) {
    KES_NEEDS_FAULT_TABLE();
    ASSERT_EQ(chmod((dir + "/KES_DEF.KBD").c_str(), 0444), 0);
    EXPECT_EQ(cfgc(""), reading + keyboard + "Access Denied");
    EXPECT_EQ(read_file(dir + "/KES_DEF.KBD"), old_kbd);
    EXPECT_EQ(read_file(dir + "/KES.PRM").size(), 43744u);
    ASSERT_EQ(chmod((dir + "/KES_DEF.KBD").c_str(), 0644), 0);
    EXPECT_EQ(cfgc("open:KES_DEF.KBD:EROFS"), reading + keyboard + "Disk Write-Protected");
}

// The key table's failed write is said only in the error box: without a
// terminal, the box's line on standard error, and no wait for it.
TEST_F(cfgc_write_failure, FailedWriteOfTheKeyTableIsToldOnStandardErrorWithoutATerminal) {
    KES_NEEDS_FAULT_TABLE();
    const struct {
        const char* fault;
        const char* said;
    } cases[] = {
        {"write:KES_DEF.KBD:EACCES", "DOS Error: Access Denied\r\n"},
        {"write:KES_DEF.KBD:EIO", "DOS Error: Write error\r\n"},  // the critical error failed
    };
    for (const auto& c : cases) {
        const auto result = run_program(kes_test::cfgc_path(), {"KES"}, dir,
                                        {{"KES_DRIVE_C", drive.path}, {"KES_FAULT", c.fault}}, "", 2.5);
        EXPECT_FALSE(result.timed_out) << c.fault;
        EXPECT_EQ(result.out, reading + keyboard) << c.fault;
        EXPECT_EQ(result.err, c.said) << c.fault;
        EXPECT_EQ(read_file(dir + "/KES_DEF.KBD"), old_kbd) << c.fault;
    }
}

TEST_F(cfgc_write_failure, ControlFileThatCannotBeReadWritesNothing) {
    KES_NEEDS_FAULT_TABLE();
    EXPECT_EQ(cfgc("read:KES.CTL:EIO"), "\r\nReading file:KES.CTL\r\nRead error");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), old_prm);
    EXPECT_EQ(read_file(dir + "/KES_DEF.KBD"), old_kbd);
}

TEST_F(cfgc_write_failure, SuccessReplacesBothOldFiles) {
    const std::string out = cfgc("");
    EXPECT_EQ(out, reading + keyboard);
    EXPECT_EQ(read_file(dir + "/KES.PRM").size(), 43744u);
    EXPECT_EQ(read_file(dir + "/KES_DEF.KBD"), read_file(dir + "/KES.PRM").substr(7954, 11120));
}

}  // namespace
