// A name the programs read or write that is no regular file (a FIFO, a
// device) is refused as DOS refuses what is no file, "Access Denied", at
// once: nothing waits for a writer or reader that never comes, and the FIFO
// or device stays what it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "common/test_support.h"

namespace {

using kes_test::read_file;
using kes_test::run_program;

constexpr double time_limit = 10;  // a run that waits on a FIFO waits for ever

const std::string control_text = "; control file\r\nPort 2\r\nALT-X <EndKestrel>\r\n";
const std::string continue_prompt = "Continue? (Y/n)";

struct not_a_file : ::testing::Test {
    kes_test::temp_dir drive;
    void make_fifo(const std::string& name) { ASSERT_EQ(::mkfifo((drive / name).c_str(), 0666), 0); }
    bool is_fifo(const std::string& name) {
        struct stat info {};
        return ::lstat((drive / name).c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    }
    kes_test::run_result cfgc() {
        return run_program(kes_test::cfgc_path(), {"KES"}, drive.path, {{"KES_DRIVE_C", drive.path}}, "", time_limit);
    }
    kes_test::run_result cfgd() {
        return run_program(kes_test::cfgd_path(), {}, drive.path, {{"KES_DRIVE_C", drive.path}}, "y", time_limit);
    }
};

TEST_F(not_a_file, AFifoAsTheRecordToDisassembleIsRefusedAtOnce) {
    make_fifo("KES.PRM");
    const auto result = cfgd();
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_TRUE(result.out.ends_with(continue_prompt + "\r\nAccess Denied")) << result.out;
    EXPECT_FALSE(kes_test::file_exists(drive / "KES.CTL"));
    EXPECT_TRUE(is_fifo("KES.PRM"));
}

TEST_F(not_a_file, AFifoAsTheControlFileIsRefusedAtOnce) {
    make_fifo("KES.CTL");
    kes_test::write_file(drive / "KES.PRM", "old");
    const auto result = cfgc();
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_TRUE(result.out.ends_with("Access Denied")) << result.out;
    EXPECT_EQ(read_file(drive / "KES.PRM"), "old");
    EXPECT_TRUE(is_fifo("KES.CTL"));
}

TEST_F(not_a_file, OutputsThatAreNoFilesAreNotReplaced) {
    kes_test::write_file(drive / "KES.CTL", control_text);
    make_fifo("KES.PRM");
    ASSERT_EQ(::symlink("/dev/null", (drive / "KES_DEF.KBD").c_str()), 0);
    const auto assembled = cfgc();
    EXPECT_FALSE(assembled.timed_out);
    EXPECT_EQ(assembled.out, "\r\nReading file:KES.CTL\r\nWriting file:C:\\KES.PRM\r\nAccess Denied");
    EXPECT_TRUE(is_fifo("KES.PRM"));

    // cfgd's control file, beside a record it can read.
    ::unlink((drive / "KES.PRM").c_str());
    ::unlink((drive / "KES_DEF.KBD").c_str());
    ASSERT_EQ(cfgc().exit_code, 0);
    ::unlink((drive / "KES.CTL").c_str());
    make_fifo("KES.CTL");
    const auto disassembled = cfgd();
    EXPECT_FALSE(disassembled.timed_out);
    EXPECT_TRUE(disassembled.out.ends_with("Create: KES.CTL\r\nAccess Denied")) << disassembled.out;
    EXPECT_TRUE(is_fifo("KES.CTL"));
}

}  // namespace
