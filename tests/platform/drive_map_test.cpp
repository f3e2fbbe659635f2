// The drive map and the start directory: which drive is current and what
// DOS calls its current directory.
#include <unistd.h>

#include <array>
#include <string>

#include "platform/dos_host.h"
#include "platform/host_fixture.h"

namespace {

// The current directory of the default drive, or "<code N>".
std::string current_dir() {
    std::array<char, 65> text{};
    if (auto code = dos_current_dir(0, text)) return "<code " + std::to_string(code) + ">";
    return text.data();
}

char current_letter() { return static_cast<char>('A' + dos_current_drive()); }

using drive_map = host_fixture;

TEST_F(drive_map, StartDirectoryIsTheRestOfTheWorkingDirectoryInUpperCase) {
    kes_test::make_dirs(host("kes/Cfg"));
    kes_test::make_dirs(host(std::string(70, 'd')));
    struct row {
        std::string start;
        std::string expected;
    };
    for (const row& r : {row{"", ""}, row{"kes", "KES"}, row{"kes/Cfg", "KES\\CFG"},
                         // deeper than DOS's 64 characters: cannot be named
                         row{std::string(70, 'd'), "<code 3>"}}) {
        start_in(r.start);
        EXPECT_EQ(current_letter(), 'C') << r.start;
        EXPECT_EQ(current_dir(), r.expected) << r.start;
    }
}

TEST_F(drive_map, TheDeepestMappedFolderHoldingTheWorkingDirectoryWins) {
    kes_test::make_dirs(host("sub/x"));
    start_in("sub/x", drive / "sub");  // C: is the folder, D: its "sub"
    EXPECT_EQ(current_letter(), 'D');
    EXPECT_EQ(current_dir(), "X");
    std::array<char, 65> text{};
    EXPECT_EQ(dos_current_dir(3, text), 0);  // C: starts at its root
    EXPECT_STREQ(text.data(), "");
}

TEST_F(drive_map, AWorkingDirectoryBelowNoDriveCannotBeNamed) {
    kes_test::temp_dir elsewhere;
    host_config config;
    config.drives[2] = drive.path;
    config.working_dir = elsewhere.path;
    host_init(config);
    EXPECT_EQ(current_letter(), 'C');
    EXPECT_EQ(current_dir(), "<code 3>");
    EXPECT_EQ(dos_extended_error(), 3);
    // Absolute paths still work; relative ones have nothing to start from.
    EXPECT_EQ(dos_change_dir("\\"), 0);
    EXPECT_EQ(current_dir(), "");
}

TEST_F(drive_map, WithoutAnyDriveSetCIsTheHostRoot) {
    kes_test::make_dirs(host("Work"));
    host_config config;
    config.working_dir = drive / "Work";
    host_init(config);
    EXPECT_EQ(current_letter(), 'C');
    std::string expected = (drive / "Work").substr(1);
    for (char& c : expected) c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (expected.size() <= 64) {
        EXPECT_EQ(current_dir(), expected);
    }
    EXPECT_EQ(dos_select_drive(3).error, 15);
}

TEST_F(drive_map, SymbolicLinksInTheWorkingDirectoryAreResolved) {
    kes_test::make_dirs(host("real/kes"));
    kes_test::temp_dir outside;
    ASSERT_EQ(::symlink((drive / "real").c_str(), (outside / "link").c_str()), 0);
    host_config config;
    config.drives[2] = outside / "link";  // the drive itself named through the link
    config.working_dir = outside / "link/kes";
    host_init(config);
    EXPECT_EQ(current_dir(), "KES");
}

#ifdef KES_FAULT_INJECTION
TEST_F(drive_map, AFolderTheHostCannotResolveIsTakenAsNamed) {
    kes_test::make_dirs(host("real/kes"));
    kes_test::temp_dir outside;
    ASSERT_EQ(::symlink((drive / "real").c_str(), (outside / "link").c_str()), 0);
    struct row {
        const char* rule;
        std::string expected;
    };
    for (const row& r : {row{"realpath#1+:EIO", "KES"},  // both through the link: one still holds the other
                         // the drive resolved, the working directory through the link: below no drive
                         row{"realpath:kes:EIO", "<code 3>"}}) {
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(r.rule));
        host_config config;
        config.drives[2] = outside / "link";
        config.working_dir = outside / "link/kes";
        host_init(config);
        EXPECT_EQ(current_dir(), r.expected) << r.rule;
        EXPECT_GE(host_fault_hits(), 1u) << r.rule;
    }
}

TEST_F(drive_map, AWorkingDirectoryTheHostCannotTellCannotBeNamed) {
    ASSERT_TRUE(host_fault_parse("getcwd:ENOENT"));
    host_config config;
    config.drives[2] = drive.path;
    host_init(config);  // the process's own working directory
    EXPECT_EQ(current_letter(), 'C');
    EXPECT_EQ(current_dir(), "<code 3>");
    // Relative paths have nothing to start from; absolute ones still work.
    kes_test::write_file(host("FILE"), "");
    EXPECT_EQ(dos_open("FILE", 0).error, 3);
    auto opened = dos_open("C:\\FILE", 0);
    EXPECT_EQ(opened.error, 0);
    dos_close(opened.value);
}
#endif

TEST_F(drive_map, SelectingAndUsingDrives) {
    kes_test::temp_dir other;
    start_in("", other.path);
    EXPECT_EQ(dos_select_drive(3).error, 0);
    EXPECT_EQ(current_letter(), 'D');
    EXPECT_EQ(dos_select_drive(4).error, 15);  // E: is not mapped
    EXPECT_EQ(current_letter(), 'D');
    EXPECT_EQ(dos_select_drive(200).error, 15);
    EXPECT_EQ(dos_open("E:\\X", 0).error, 3);  // file and directory calls through it: 3
    EXPECT_EQ(dos_make_dir("e:x"), 3);
    EXPECT_EQ(dos_change_dir("E:\\"), 3);
}

TEST_F(drive_map, EachDriveKeepsItsOwnCurrentDirectory) {
    kes_test::temp_dir other;
    kes_test::make_dirs(host("one"));
    kes_test::make_dirs(other / "two");
    start_in("", other.path);
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    EXPECT_EQ(dos_change_dir("one"), 0);
    EXPECT_EQ(dos_change_dir("D:two"), 0);  // D:'s directory; C: stays current
    EXPECT_EQ(current_letter(), 'C');
    EXPECT_EQ(current_dir(), "ONE");
    std::array<char, 65> text{};
    EXPECT_EQ(dos_current_dir(4, text), 0);
    EXPECT_STREQ(text.data(), "TWO");
    EXPECT_EQ(dos_current_dir(5, text), 15);  // E: is not mapped
    char after[4096];
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);  // the process never moves
}

TEST_F(drive_map, ChangingToADirectoryDeeperThan64CharactersFails) {
    std::string deep = std::string(40, 'a') + "/" + std::string(30, 'b');
    kes_test::make_dirs(host(deep));
    EXPECT_EQ(dos_change_dir(std::string(40, 'a').c_str()), 0);
    EXPECT_EQ(dos_change_dir(std::string(30, 'b').c_str()), 3);
    EXPECT_EQ(current_dir(), std::string(40, 'A'));
}

}  // namespace
