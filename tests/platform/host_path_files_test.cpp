// Files named by host paths and programs started beside the running one:
// an output replaced as the DOS programs replace theirs (its name as given,
// its mode kept, read-only and folders refused), private temporary files
// (mode 0600, removed on every way out) and a program run to its end.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/dos_host.h"
#include "platform/host_fixture.h"
#include "platform/host_path_files.h"
#include "platform/host_program.h"
#include "platform/signals.h"

namespace {

// Points TMPDIR at the scratch drive for each test, so private files land where `listing` can see
// them, and restores the caller's value afterwards.
struct host_path_files : host_fixture {
    std::string saved_temporary_folder;
    void SetUp() override {
        host_fixture::SetUp();
        // Only a set variable is saved; an empty saved value is treated as unset, so TearDown then
        // removes TMPDIR instead of setting it to empty.
        if (const char* folder = std::getenv("TMPDIR")) saved_temporary_folder = folder;
        setenv("TMPDIR", drive.path.c_str(), 1);
    }
    void TearDown() override {
        if (saved_temporary_folder.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", saved_temporary_folder.c_str(), 1);
        // TMPDIR is put back before the base TearDown resets the host and fault rules.
        host_fixture::TearDown();
    }
};

TEST_F(host_path_files, AnOutputNamedByItsHostPathIsReplacedWholeWithItsMode) {
    const std::string path = host("sub/My.Prm");
    kes_test::make_dirs(host("sub"));
    kes_test::write_file(path, "old");
    ::chmod(path.c_str(), 0604);
    // Writes go to a temporary file; the named file keeps its old bytes until `dos_commit`, as the
    // check before the commit shows.
    auto staged = host_create_staged(path);
    ASSERT_EQ(staged.error, 0);
    EXPECT_EQ(dos_write(staged.value, bytes("new bytes")).value, 9);
    EXPECT_EQ(kes_test::read_file(path), "old");
    EXPECT_EQ(dos_commit(staged.value), 0);
    EXPECT_EQ(kes_test::read_file(path), "new bytes");
    // The 0604 set by chmod above must survive the replacement.
    EXPECT_EQ(mode_of(path), 0604u);
    EXPECT_EQ(listing(host("sub")), std::set<std::string>{"My.Prm"}) << "its name as given, no temporary file";

    // A new file keeps the name as given too.
    auto fresh = host_create_staged(host("sub/new.prm"));
    ASSERT_EQ(fresh.error, 0);
    EXPECT_EQ(dos_commit(fresh.value), 0);
    EXPECT_EQ(listing(host("sub")), (std::set<std::string>{"My.Prm", "new.prm"}));
}

TEST_F(host_path_files, AReadOnlyFileAFolderAndAMissingFolderAreRefused) {
    kes_test::write_file(host("locked.prm"), "old");
    ::chmod(host("locked.prm").c_str(), 0444);
    // DOS code 5 (access denied) for a read-only file and for a folder alike; the old contents
    // stay.
    EXPECT_EQ(host_create_staged(host("locked.prm")).error, 5);
    EXPECT_EQ(kes_test::read_file(host("locked.prm")), "old");
    kes_test::make_dirs(host("folder.prm"));
    EXPECT_EQ(host_create_staged(host("folder.prm")).error, 5);
    // For a missing folder only a failure is required, not a particular code.
    EXPECT_NE(host_create_staged(host("none/x.prm")).error, 0);
    // No refusal may leave a temporary file behind.
    EXPECT_EQ(listing(drive.path), (std::set<std::string>{"folder.prm", "locked.prm"}));
}

TEST_F(host_path_files, APrivateFileIsOnlyTheUsersAndGoesWhenRemoved) {
    const std::string text = "\r\nBaud 2400";
    auto made = host_private_file_create("cfgi-edit", ".CTL",
                                         std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    ASSERT_EQ(made.error, 0);
    // The file name is the text after the last '/'; the folder part must then be TMPDIR, here the
    // scratch drive.
    const std::string name = made.path.substr(made.path.find_last_of('/') + 1);
    EXPECT_EQ(made.path, host(name)) << "in TMPDIR";
    // The name is the prefix, a dot, this process's id and a dash, ending in the given suffix.
    EXPECT_TRUE(name.starts_with("cfgi-edit." + std::to_string(::getpid()) + "-")) << name;
    EXPECT_TRUE(name.ends_with(".CTL")) << name;
    EXPECT_EQ(kes_test::read_file(made.path), text);
    EXPECT_EQ(mode_of(made.path), 0600u);
    host_private_file_remove(made.path);
    EXPECT_TRUE(listing(drive.path).empty());
}

TEST_F(host_path_files, APrivateFileGoesAtExitAndWhenASignalEndsTheProgram) {
    // 0 ends the child through `std::exit`; SIGTERM ends it through `signals_end_program`. The
    // file must be gone either way.
    for (const int how : {0, SIGTERM}) {
        const pid_t child = ::fork();
        if (child == 0) {
            // An empty span makes an empty file; only its removal is checked.
            host_private_file_create("gone", ".CTL", {});
            if (how != 0) {
                signals_end_program(how);
            }
            std::exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A plain exit must show WIFEXITED, an end by signal WIFSIGNALED.
        EXPECT_EQ(how == 0 ? WIFEXITED(status) : WIFSIGNALED(status), true);
        EXPECT_TRUE(listing(drive.path).empty()) << "after " << (how == 0 ? "exit" : "SIGTERM");
    }
}

TEST_F(host_path_files, AProgramRunsToItsEnd) {
    // The shell's exit code 3 comes back as `status` with `exited` set.
    const host_program_end exited = host_program_run({"/bin/sh", "-c", "exit 3"});
    EXPECT_TRUE(exited.started);
    EXPECT_TRUE(exited.exited);
    EXPECT_EQ(exited.status, 3);

    // The shell sends SIGTERM to itself, so the end is reported as a signal, not an exit.
    const host_program_end killed = host_program_run({"/bin/sh", "-c", "kill -TERM $$"});
    EXPECT_TRUE(killed.started);
    EXPECT_FALSE(killed.exited);
    EXPECT_EQ(killed.signal, SIGTERM);

    // A path naming no file is not started, and the failure comes back as ENOENT in `error`.
    const host_program_end missing = host_program_run({host("no-such-program")});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, ENOENT);
}

#ifdef KES_FAULT_INJECTION
TEST_F(host_path_files, AProgramThatCannotBeStartedOrWaitedFor) {
    // One injected EAGAIN on spawn: the run is refused and reports that errno.
    ASSERT_TRUE(host_fault_add(host_service::spawn, nullptr, 1, EAGAIN, fault_span::once));
    const host_program_end refused = host_program_run({"/bin/sh", "-c", "exit 0"});
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.error, EAGAIN);

    // One injected ECHILD on waitpid: the program has started, but its end cannot be collected, so
    // `exited` stays false.
    ASSERT_TRUE(host_fault_add(host_service::waitpid, nullptr, 1, ECHILD, fault_span::once));
    const host_program_end lost = host_program_run({"/bin/sh", "-c", "sleep 20"});
    EXPECT_TRUE(lost.started);
    EXPECT_FALSE(lost.exited);
    EXPECT_EQ(lost.error, ECHILD);
}
#endif

}  // namespace
