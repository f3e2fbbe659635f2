// SIGTERM ends a run at once, and the files it was writing stay as they were:
// no temporary file is left beside them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/test_support.h"

namespace {

TEST(cfgc_signal, TermDuringTheRunLeavesTheOldRecordAndNoTemporaryFile) {
    kes_test::temp_dir drive;
    const std::string old_record(43744, '\x5A');
    kes_test::write_file(drive / "KES.CTL", "; signal\r\nPort 2\r\nALT-X <EndKestrel>\r\n");
    kes_test::write_file(drive / "KES.PRM", old_record);
    // The refused write of the key table puts up the error box for about
    // three seconds while KES.PRM is still being written: SIGTERM comes then.
    const std::string script = "'" + kes_test::cfgc_path() +
                               "' KES & pid=$!; sleep 1; kill -TERM $pid; wait $pid; echo status=$?";
    const auto result = kes_test::run_program(
        "/bin/sh", {"-c", script}, drive.path,
        {{"KES_DRIVE_C", drive.path}, {"KES_FAULT", "write:KES_DEF.KBD:EACCES"}});
    EXPECT_NE(result.out.find("status=143"), std::string::npos) << result.out;  // ended by SIGTERM
    EXPECT_EQ(kes_test::read_file(drive / "KES.PRM"), old_record);
    EXPECT_EQ(kes_test::listing(drive.path), (std::set<std::string>{"KES.CTL", "KES.PRM"}));
}

}  // namespace
