// Staged replacement of output files: the old file stays as it was until the
// new one is complete, and keeps its permission bits.
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/dos_host.h"
#include "platform/host_fixture.h"

namespace {

struct staged_files : host_fixture {
    std::string old_record = std::string(100, 'o');
    void SetUp() override {
        host_fixture::SetUp();
        kes_test::write_file(host("kes.prm"), old_record);
        ::chmod(host("kes.prm").c_str(), 0640);
    }
};

TEST_F(staged_files, CommitReplacesTheFileAndKeepsItsPermissionBits) {
    auto staged = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(staged.error, 0);
    EXPECT_EQ(dos_write(staged.value, bytes("new")).value, 3);
    EXPECT_EQ(kes_test::read_file(host("kes.prm")), old_record);  // not yet
    EXPECT_EQ(dos_commit(staged.value), 0);
    EXPECT_EQ(kes_test::read_file(host("kes.prm")), "new");
    EXPECT_EQ(mode_of(host("kes.prm")), 0640u);
    EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"});  // no temporary file left
    EXPECT_EQ(dos_commit(staged.value), 6);                           // the handle is gone
}

TEST_F(staged_files, ANewFileGetsItsUpperCaseName) {
    auto staged = dos_create_staged("kes_def.kbd", 0);
    ASSERT_EQ(staged.error, 0);
    EXPECT_EQ(dos_write(staged.value, bytes("keys")).value, 4);
    EXPECT_EQ(dos_close(staged.value), 0);  // closing commits
    EXPECT_EQ(listing(drive.path), (std::set<std::string>{"KES_DEF.KBD", "kes.prm"}));
    EXPECT_EQ(kes_test::read_file(host("KES_DEF.KBD")), "keys");
}

TEST_F(staged_files, AbandonLeavesTheOldFileByteForByte) {
    auto staged = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(staged.error, 0);
    dos_write(staged.value, bytes("half"));
    dos_abandon(staged.value);
    EXPECT_EQ(kes_test::read_file(host("kes.prm")), old_record);
    EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"});
}

TEST_F(staged_files, AReadOnlyTargetRefusesAndStaysUntouched) {
    ::chmod(host("kes.prm").c_str(), 0444);
    EXPECT_EQ(dos_create_staged("KES.PRM", 0).error, 5);
    EXPECT_EQ(dos_extended_error(), 5);
    EXPECT_EQ(kes_test::read_file(host("kes.prm")), old_record);
    EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"});
    EXPECT_EQ(dos_create_staged("MISSING\\KES.PRM", 0).error, 3);
}

TEST_F(staged_files, ATargetMadeReadOnlyMeanwhileIsNotReplaced) {
    auto staged = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(staged.error, 0);
    dos_write(staged.value, bytes("new"));
    ::chmod(host("kes.prm").c_str(), 0444);
    EXPECT_EQ(dos_commit(staged.value), 5);
    EXPECT_EQ(kes_test::read_file(host("kes.prm")), old_record);
    EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"});
}

TEST_F(staged_files, ALeftOverStagedFileIsRemovedByTheReset) {
    auto staged = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(staged.error, 0);
    EXPECT_EQ(listing(drive.path).size(), 2u);
    start_in("");
    EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"});
}

// The id of a process that has ended: a child that exits at once.
pid_t gone_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(staged_files, TemporaryFilesOfRunsNowGoneAreRemoved) {
    const std::string gone = std::to_string(gone_process());
    const std::string alive = std::to_string(::getppid());
    const std::set<std::string> kept = {
        ".KES.PRM." + alive + "-1.tmp",      // a run still going
        ".KES_DEF.KBD." + gone + "-2.tmp",  // another file's: removed when that one is written
        ".KES.PRM.x-1.tmp", ".KES.PRM." + gone + ".tmp", "KES.PRM." + gone + "-1.tmp",  // no temporary files
    };
    for (const std::string& name : kept) kes_test::write_file(host(name), "");
    kes_test::write_file(host(".KES.PRM." + gone + "-1.tmp"), "half");
    kes_test::write_file(host(".kes.prm." + gone + "-7.tmp"), "half");  // names as DOS compares them
    auto staged = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(staged.error, 0);
    EXPECT_EQ(dos_commit(staged.value), 0);
    std::set<std::string> expected = kept;
    expected.insert("kes.prm");
    EXPECT_EQ(listing(drive.path), expected);
}

#ifdef KES_FAULT_INJECTION

TEST_F(staged_files, ATemporaryFileWhoseProcessCannotBeAskedAboutStays) {
    const std::string left = ".KES.PRM." + std::to_string(gone_process()) + "-1.tmp";
    kes_test::write_file(host(left), "half");
    // The second folder read is the search for them (the first finds KES.PRM).
    for (const char* rule : {"kill:EPERM", "kill:EIO", "opendir#2:EIO", "unlink:EIO"}) {
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(rule));
        auto staged = dos_create_staged("KES.PRM", 0);
        ASSERT_EQ(staged.error, 0) << rule;  // housekeeping: the output is written all the same
        EXPECT_EQ(dos_commit(staged.value), 0) << rule;
        EXPECT_EQ(listing(drive.path), (std::set<std::string>{left, "kes.prm"})) << rule;
    }
}

TEST_F(staged_files, AFailedOrShortWriteThenAbandonKeepsTheOldFile) {
    struct row {
        const char* rule;
        std::uint8_t code;  // a full disk is no error: only the count is short
    };
    for (const row& r : {row{"write#2:KES.PRM:EIO", 29}, row{"write#2:kes.prm:ENOSPC", 0},
                         row{"write#2:KES.PRM:EDQUOT", 0}}) {
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(r.rule));
        auto staged = dos_create_staged("KES.PRM", 0);
        ASSERT_EQ(staged.error, 0);
        EXPECT_EQ(dos_write(staged.value, bytes("first")).value, 5);
        auto written = dos_write(staged.value, bytes("record"));
        EXPECT_EQ(written.value, 0) << r.rule;
        EXPECT_EQ(written.error, r.code) << r.rule;
        dos_abandon(staged.value);
        EXPECT_EQ(kes_test::read_file(host("kes.prm")), old_record) << r.rule;
        EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"}) << r.rule;
    }
}

TEST_F(staged_files, AFailedCommitKeepsTheOldFileAndRemovesTheNewOne) {
    for (const char* rule : {"rename:KES.PRM:EXDEV", "fsync:KES.PRM:EIO", "fchmod:KES.PRM:EPERM",
                             "close:KES.PRM:EIO"}) {
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(rule));
        auto staged = dos_create_staged("KES.PRM", 0);
        ASSERT_EQ(staged.error, 0);
        dos_write(staged.value, bytes("new"));
        EXPECT_NE(dos_commit(staged.value), 0) << rule;
        EXPECT_EQ(kes_test::read_file(host("kes.prm")), old_record) << rule;
        EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"}) << rule;
    }
}

TEST_F(staged_files, TheTemporaryFileCountsAsTheTargetForFaultRules) {
    ASSERT_TRUE(host_fault_parse("open:KES.PRM:EACCES"));
    EXPECT_EQ(dos_create_staged("kes.prm", 0).error, 5);
    EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"});
}

#endif

}  // namespace
