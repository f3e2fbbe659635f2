// Staged replacement of output files: the old file stays as it was until the
// new one is complete, and keeps its permission bits and, where the process
// may give them, its owner and group. A link at the name is followed; the
// folder is locked from the first staged file to the last commit.
#include <fcntl.h>
#include <sys/file.h>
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

// A symbolic link at the name stays; the file it leads to is replaced, in
// the same staged way, its temporary file beside it (the rename stays on
// its file system). A dangling link gets the file it names made.
TEST_F(staged_files, ALinkAtTheNameIsFollowedAndItsTargetReplaced) {
    kes_test::make_dirs(host("else/deeper"));
    kes_test::write_file(host("else/REAL.PRM"), "old real");
    ::chmod(host("else/REAL.PRM").c_str(), 0604);
    ASSERT_EQ(::symlink("else/REAL.PRM", host("KES.PRM").c_str()), 0);               // relative
    ASSERT_EQ(::symlink(host("else/HOP").c_str(), host("KES.CTL").c_str()), 0);        // a chain of two
    ASSERT_EQ(::symlink("deeper/NEW.CTL", host("else/HOP").c_str()), 0);               // ... ending nowhere yet
    ASSERT_EQ(::symlink("missing/X.KBD", host("KES_DEF.KBD").c_str()), 0);             // into no folder
    ::unlink(host("kes.prm").c_str());

    auto record = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(record.error, 0);
    EXPECT_EQ(listing(host("else")).size(), 4u) << "the temporary file is beside the target";
    EXPECT_EQ(dos_write(record.value, bytes("new real")).value, 8);
    EXPECT_EQ(dos_commit(record.value), 0);
    EXPECT_EQ(kes_test::read_file(host("else/REAL.PRM")), "new real");
    EXPECT_EQ(mode_of(host("else/REAL.PRM")), 0604u);

    auto control = dos_create_staged("kes.ctl", 0);
    ASSERT_EQ(control.error, 0);
    EXPECT_EQ(dos_write(control.value, bytes("made")).value, 4);
    EXPECT_EQ(dos_commit(control.value), 0);
    EXPECT_EQ(kes_test::read_file(host("else/deeper/NEW.CTL")), "made");

    EXPECT_EQ(dos_create_staged("KES_DEF.KBD", 0).error, 3);
    for (const char* name : {"KES.PRM", "KES.CTL", "KES_DEF.KBD"}) {
        struct stat info {};
        ASSERT_EQ(::lstat(host(name).c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << name << " is a link still";
    }
    EXPECT_EQ(listing(drive.path), (std::set<std::string>{"KES.CTL", "KES.PRM", "KES_DEF.KBD", "else"}));
    EXPECT_EQ(listing(host("else")), (std::set<std::string>{"HOP", "REAL.PRM", "deeper"}));
    EXPECT_EQ(listing(host("else/deeper")), std::set<std::string>{"NEW.CTL"});
}

// Links that lead round in a circle name no file.
TEST_F(staged_files, ALinkThatLeadsInACircleIsRefused) {
    ::unlink(host("kes.prm").c_str());
    ASSERT_EQ(::symlink("KES.CTL", host("KES.PRM").c_str()), 0);
    ASSERT_EQ(::symlink("KES.PRM", host("KES.CTL").c_str()), 0);
    EXPECT_NE(dos_create_staged("KES.PRM", 0).error, 0);
    EXPECT_EQ(listing(drive.path), (std::set<std::string>{"KES.CTL", "KES.PRM"}));
}

// A hard link is a second name of the same file: the name written gets the
// new file, the other name keeps the old bytes (the replacement is one
// rename, never a write into the old file).
TEST_F(staged_files, AHardLinkedNameIsReplacedAndTheOtherNameKeepsTheOldFile) {
    ASSERT_EQ(::link(host("kes.prm").c_str(), host("OTHER.PRM").c_str()), 0);
    auto staged = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(staged.error, 0);
    dos_write(staged.value, bytes("new"));
    EXPECT_EQ(dos_commit(staged.value), 0);
    EXPECT_EQ(kes_test::read_file(host("kes.prm")), "new");
    EXPECT_EQ(kes_test::read_file(host("OTHER.PRM")), old_record);
}

// As root the new file gets the old one's owner and group back (and its
// mode, set-id bits included, which a change of owner would clear).
TEST_F(staged_files, TheOwnerAndGroupAreKeptWhereTheProcessMayGiveThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    ASSERT_EQ(::chown(host("kes.prm").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(host("kes.prm").c_str(), 02640), 0);
    auto staged = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(staged.error, 0);
    dos_write(staged.value, bytes("new"));
    EXPECT_EQ(dos_commit(staged.value), 0);
    struct stat info {};
    ASSERT_EQ(::stat(host("kes.prm").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 02640u);
    EXPECT_EQ(kes_test::read_file(host("kes.prm")), "new");
}

// Whether another run could lock the folder now.
bool folder_free(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// The folder is locked from the first staged file of the pair to the last
// commit, so that another run's pair cannot come between.
TEST_F(staged_files, TheFolderIsLockedFromTheFirstStagedFileToTheLastCommit) {
    EXPECT_TRUE(folder_free(drive.path));
    auto record = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(record.error, 0);
    EXPECT_FALSE(folder_free(drive.path));
    auto keys = dos_create_staged("KES_DEF.KBD", 0);
    ASSERT_EQ(keys.error, 0);
    EXPECT_EQ(dos_commit(keys.value), 0);
    EXPECT_FALSE(folder_free(drive.path)) << "the record is still to come";
    EXPECT_EQ(dos_commit(record.value), 0);
    EXPECT_TRUE(folder_free(drive.path));

    auto abandoned = dos_create_staged("KES.PRM", 0);
    ASSERT_EQ(abandoned.error, 0);
    dos_abandon(abandoned.value);
    EXPECT_TRUE(folder_free(drive.path));
    ::chmod(host("kes.prm").c_str(), 0444);
    EXPECT_EQ(dos_create_staged("KES.PRM", 0).error, 5);
    EXPECT_TRUE(folder_free(drive.path)) << "a refused file holds no lock";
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
                             "close:KES.PRM:EIO", "fchown:KES.PRM:EIO"}) {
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

// An owner the process may not give is no failure: the file is written,
// and stays the process's. A lock that cannot be had is no failure either.
TEST_F(staged_files, AnOwnerOrALockTheHostRefusesStillWritesTheFile) {
    for (const char* rule : {"fchown#1+:KES.PRM:EPERM", "flock:EIO", "open#1:EACCES"}) {  // the folder's open comes first
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(rule));
        auto staged = dos_create_staged("KES.PRM", 0);
        ASSERT_EQ(staged.error, 0) << rule;
        dos_write(staged.value, bytes("new"));
        EXPECT_EQ(dos_commit(staged.value), 0) << rule;
        EXPECT_EQ(kes_test::read_file(host("kes.prm")), "new") << rule;
        EXPECT_EQ(host_fault_hits(), rule[0] == 'f' && rule[1] == 'c' ? 2u : 1u) << rule;
    }
}

TEST_F(staged_files, TheTemporaryFileCountsAsTheTargetForFaultRules) {
    ASSERT_TRUE(host_fault_parse("open:KES.PRM:EACCES"));
    EXPECT_EQ(dos_create_staged("kes.prm", 0).error, 5);
    EXPECT_EQ(listing(drive.path), std::set<std::string>{"kes.prm"});
}

#endif

}  // namespace
