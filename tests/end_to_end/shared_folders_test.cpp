// The output files in folders people share and arrange: a symbolic link at
// KES.PRM, KES_DEF.KBD or KES.CTL is followed and its target replaced (a
// dangling link gets its target made); a replaced file keeps its owner,
// group and mode; a folder that refuses the new file beside the old one is
// named; and runs in one folder take turns, so that KES.PRM and KES_DEF.KBD
// always come from one run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "common/terminal_process.h"
#include "common/test_support.h"

namespace {

using kes_test::listing;
using kes_test::read_file;
using kes_test::run_program;
using kes_test::write_file;

constexpr std::size_t record_size = 43744;
constexpr std::size_t key_table_at = 7954;
constexpr std::size_t key_table_size = 11120;

const std::string control_text = "; shared folder\r\nPort 2\r\nALT-X <EndKestrel>\r\n";

struct shared_folders : ::testing::Test {
    kes_test::temp_dir drive;
    std::string dir = drive / "KES";
    void SetUp() override {
        kes_test::make_dirs(dir);
        write_file(dir + "/KES.CTL", control_text);
    }
    kes_test::run_result cfgc(const std::vector<std::string>& args = {"KES"}) {
        return run_program(kes_test::cfgc_path(), args, dir, {{"KES_DRIVE_C", drive.path}});
    }
    kes_test::run_result cfgd() { return run_program(kes_test::cfgd_path(), {}, dir, {{"KES_DRIVE_C", drive.path}}, "y"); }
    bool is_link(const std::string& path) const {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    }
};

TEST_F(shared_folders, LinksAtTheOutputsAreFollowedAndTheirTargetsReplaced) {
    kes_test::make_dirs(drive / "else");
    write_file(drive / "else/REAL.PRM", std::string(record_size, '\x5A'));
    ASSERT_EQ(::symlink("../else/REAL.PRM", (dir + "/KES.PRM").c_str()), 0);
    ASSERT_EQ(::symlink((drive / "else/KEYS.KBD").c_str(), (dir + "/KES_DEF.KBD").c_str()), 0);  // dangling
    EXPECT_EQ(cfgc().exit_code, 0);
    const std::string record = read_file(drive / "else/REAL.PRM");
    ASSERT_EQ(record.size(), record_size);
    EXPECT_EQ(read_file(drive / "else/KEYS.KBD"), record.substr(key_table_at, key_table_size));
    EXPECT_TRUE(is_link(dir + "/KES.PRM"));
    EXPECT_TRUE(is_link(dir + "/KES_DEF.KBD"));

    // cfgd reads KES.PRM through its link and writes KES.CTL through its own.
    ::unlink((dir + "/KES.CTL").c_str());
    write_file(drive / "else/REAL.CTL", "old");
    ASSERT_EQ(::symlink("../else/REAL.CTL", (dir + "/KES.CTL").c_str()), 0);
    EXPECT_EQ(cfgd().exit_code, 0);
    EXPECT_NE(read_file(drive / "else/REAL.CTL").find("\r\nPort 2\r\n"), std::string::npos);
    EXPECT_TRUE(is_link(dir + "/KES.CTL"));
    EXPECT_EQ(listing(dir), (std::set<std::string>{"KES.CTL", "KES.PRM", "KES_DEF.KBD"}));
    EXPECT_EQ(listing(drive / "else"), (std::set<std::string>{"KEYS.KBD", "REAL.CTL", "REAL.PRM"}));
}

// Run as root (by an administrator, or in a container), the programs leave
// the files to their owners.
TEST_F(shared_folders, ReplacedFilesKeepTheirOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    for (const char* name : {"KES.PRM", "KES_DEF.KBD", "KES.CTL"}) {
        if (std::string(name) != "KES.CTL") write_file(dir + "/" + name, "old");
        ASSERT_EQ(::chown((dir + "/" + name).c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chmod((dir + "/" + name).c_str(), 0640), 0);
    }
    EXPECT_EQ(cfgc().exit_code, 0);
    EXPECT_EQ(cfgd().exit_code, 0);
    for (const char* name : {"KES.PRM", "KES_DEF.KBD", "KES.CTL"}) {
        struct stat info {};
        ASSERT_EQ(::stat((dir + "/" + name).c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 65534u) << name;
        EXPECT_EQ(info.st_gid, 65534u) << name;
        EXPECT_EQ(info.st_mode & 07777, 0640u) << name;
        EXPECT_NE(read_file(dir + "/" + name), "old") << name;
    }
}

// A folder the user may not write in, holding a KES.PRM the user may write:
// DOS would write the file in place, here the new file is made beside it,
// and the folder refuses. The DOS text says "Access Denied"; a line on
// standard error names the folder as the obstacle.
TEST_F(shared_folders, AFolderThatRefusesTheNewFileIsNamed) {
    std::vector<std::string> as_user;  // how to run a program as a user without privileges
    if (::geteuid() == 0) {
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv to run as another user";
        as_user = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        ASSERT_EQ(::chown(dir.c_str(), 0, 0), 0);
    }
    ASSERT_EQ(cfgc().exit_code, 0);  // a record cfgd accepts
    const std::string old_record = read_file(dir + "/KES.PRM");
    ASSERT_EQ(::unlink((dir + "/KES_DEF.KBD").c_str()), 0);
    ASSERT_EQ(::chmod((dir + "/KES.PRM").c_str(), 0666), 0);
    ASSERT_EQ(::chmod((dir + "/KES.CTL").c_str(), 0644), 0);
    ASSERT_EQ(::chmod(drive.path.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);

    struct program {
        std::string path;
        std::vector<std::string> args;
        std::string input;
        std::string says;  // on standard output
        std::string file;
    };
    const program programs[] = {
        {kes_test::cfgc_path(), {"KES"}, "", "Writing file:C:\\KES\\KES.PRM\r\nAccess Denied", "KES.PRM"},
        {kes_test::cfgd_path(), {}, "y", "Create: KES.CTL", "KES.CTL"},
    };
    for (const program& p : programs) {
        SCOPED_TRACE(p.path);
        std::vector<std::string> command = as_user;
        command.push_back(p.path);
        command.insert(command.end(), p.args.begin(), p.args.end());
        const std::string program_path = command.front();
        command.erase(command.begin());
        const auto result = run_program(program_path, command, dir, {{"KES_DRIVE_C", drive.path}}, p.input);
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_NE(result.out.find(p.says), std::string::npos) << result.out;
        EXPECT_EQ(result.err, (p.path == kes_test::cfgc_path() ? "cfgc: " : "cfgd: ") + p.file + ": the folder " + dir +
                                  " cannot be written to (Permission denied)\n");
    }
    EXPECT_EQ(read_file(dir + "/KES.PRM"), old_record);
    EXPECT_EQ(read_file(dir + "/KES.CTL"), control_text);
    ::chmod(dir.c_str(), 0755);
}

// Whether KES_DEF.KBD holds the key table of KES.PRM: the pair one run wrote.
bool one_runs_pair(const std::string& dir) {
    const std::string record = read_file(dir + "/KES.PRM");
    return record.size() == record_size && read_file(dir + "/KES_DEF.KBD") == record.substr(key_table_at, key_table_size);
}

// Runs started together in one folder, each on a control file of its own
// (their key tables differ), go one after the other: every pair is one run's.
TEST_F(shared_folders, RunsInOneFolderDoNotMixTheirPairs) {
    const std::vector<std::string> names = {"A", "B", "C"};
    std::string script;
    for (const std::string& name : names) {
        write_file(dir + "/" + name + ".CTL", "; run " + name + "\r\nALT-X " + std::string(70, name[0]) + "\r\n"
                                                  "ALT-Y <EndKestrel>\r\n");
        script += "'" + kes_test::cfgc_path() + "' " + name + " >/dev/null 2>&1 & ";
    }
    script += "wait";
    unsigned mixed = 0;
    for (int round = 0; round < 30; ++round) {
        const auto result = run_program("/bin/sh", {"-c", script}, dir, {{"KES_DRIVE_C", drive.path}});
        ASSERT_EQ(result.exit_code, 0);
        if (!one_runs_pair(dir)) ++mixed;
    }
    EXPECT_EQ(mixed, 0u) << "pairs of KES.PRM and KES_DEF.KBD from two runs, of 30";
    EXPECT_EQ(listing(dir).size(), names.size() + 3) << "no temporary file left";
}

// A run that finds another one writing in its folder says so on standard
// error and waits before it makes its first temporary file; it goes on once
// the other is done.
TEST_F(shared_folders, ARunWaitsForTheOtherRunsLockAndSaysSo) {
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);  // as another run would hold it
    kes_test::terminal_process run(kes_test::cfgc_path(), {"KES"}, dir, {{"KES_DRIVE_C", drive.path}});
    run.read_for(0.5);
    EXPECT_EQ(listing(dir), std::set<std::string>{"KES.CTL"}) << "nothing made while the other run writes";
    ::close(folder);
    const auto end = run.finish(20);
    EXPECT_EQ(end.result.exit_code, 0);
    EXPECT_EQ(end.result.err, "cfgc: waiting for another run that writes in " + dir + "\n");
    EXPECT_TRUE(one_runs_pair(dir));
}

}  // namespace
