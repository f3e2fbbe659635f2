// DOS path resolution: drive prefixes, separators, `.` and `..`, names found
// without regard to case, upper-case names on creation.
#include <string>
#include <vector>

#include "platform/dos_host.h"
#include "platform/host_fixture.h"

namespace {

// The contents of the file a DOS path opens, or "<code N>".
std::string contents(const char* path) {
    auto opened = dos_open(path, 0);
    if (opened.error) return "<code " + std::to_string(opened.error) + ">";
    // A single read of at most 256 bytes: only the start of a longer file comes back.
    std::uint8_t buffer[256];
    auto read = dos_read(opened.value, buffer);
    dos_close(opened.value);
    return std::string(reinterpret_cast<char*>(buffer), read.value);
}

using dos_paths = host_fixture;

TEST_F(dos_paths, PathFormsReachTheSameFile) {
    // The host names are in mixed case; every DOS path below reaches them through case-insensitive
    // lookup.
    kes_test::make_dirs(host("Kes/Cfg"));
    kes_test::write_file(host("Kes/Cfg/Kes.Ctl"), "text");
    kes_test::make_dirs(host("other"));
    // The current directory moves to OTHER so that the ".." forms below have a starting point one
    // level under the root.
    ASSERT_EQ(dos_change_dir("OTHER"), 0);
    // Covers both drive-letter cases, forward slashes, root-relative and parent-relative paths, a
    // drive-relative path with ".", a detour through "..", and a doubled separator.
    for (const char* path : {"C:\\KES\\CFG\\KES.CTL", "c:/kes/cfg/kes.ctl", "\\kes\\cfg\\KES.CTL",
                             "..\\KES\\CFG\\KES.CTL", "c:..\\kes\\.\\cfg\\kes.ctl",
                             "C:\\KES\\..\\KES\\CFG\\\\KES.CTL", "/Kes/Cfg/Kes.Ctl"}) {
        EXPECT_EQ(contents(path), "text") << path;
    }
}

TEST_F(dos_paths, NothingResolvesAboveTheDrive) {
    kes_test::make_dirs(host("inner/kes"));
    kes_test::write_file(host("outside.txt"), "x");  // beside the drive's folder
    host_config config;
    // C: (index 2) is mapped to "inner", so outside.txt lies above the drive's root, and every
    // attempt to climb out gives 3 instead of reaching it.
    config.drives[2] = host("inner");
    config.working_dir = host("inner");
    host_init(config);
    for (const char* path : {"..", "\\..", "C:..\\X", "KES\\..\\..\\X", "\\KES\\..\\.."}) {
        EXPECT_EQ(dos_change_dir(path), 3) << path;
        EXPECT_EQ(dos_make_dir(path), 3) << path;
    }
    EXPECT_EQ(contents("..\\outside.txt"), "<code 3>");
    EXPECT_EQ(contents("\\..\\outside.txt"), "<code 3>");
}

TEST_F(dos_paths, MissingNamesGiveFileOrPathNotFound) {
    kes_test::make_dirs(host("kes"));
    kes_test::write_file(host("kes/file"), "x");
    struct row {
        const char* path;
        std::uint8_t code;
    };
    // Code 2 comes only when every directory on the way exists and just the last name is missing.
    // A file used as a directory, an empty path and the unknown drive "1:" all give 3.
    for (const row& r : {row{"kes\\missing", 2}, row{"missing\\name", 3}, row{"kes\\file\\name", 3},
                         row{"", 3}, row{"1:\\kes\\file", 3}}) {
        EXPECT_EQ(dos_open(r.path, 0).error, r.code) << r.path;
        EXPECT_EQ(dos_extended_error(), r.code) << r.path;
    }
}

TEST_F(dos_paths, NewNamesAreUpperCaseAndExistingNamesKeepTheirCase) {
    auto created = dos_create("kes.prm", 0);
    ASSERT_EQ(created.error, 0);
    dos_close(created.value);
    // "c:mail" is relative to C:'s current directory and is made as MAIL; "Mail\\In" then finds
    // MAIL regardless of case and adds IN.
    EXPECT_EQ(dos_make_dir("c:mail"), 0);
    EXPECT_EQ(dos_make_dir("Mail\\In"), 0);
    kes_test::write_file(host("Old.Ctl"), "old");
    // OLD.CTL matches the existing Old.Ctl, so that file is truncated under its own name and no
    // second entry appears.
    created = dos_create("OLD.CTL", 0);  // truncates the existing file under its own name
    ASSERT_EQ(created.error, 0);
    dos_close(created.value);
    EXPECT_EQ(listing(drive.path), (std::set<std::string>{"KES.PRM", "MAIL", "Old.Ctl"}));
    EXPECT_EQ(listing(host("MAIL")), std::set<std::string>{"IN"});
    EXPECT_EQ(kes_test::read_file(host("Old.Ctl")), "");
    // Long names are passed through, not cut to 8.3.
    EXPECT_EQ(dos_make_dir("a-directory-name-longer-than-eight"), 0);
    EXPECT_TRUE(kes_test::is_directory(host("A-DIRECTORY-NAME-LONGER-THAN-EIGHT")));
}

// Skipped where the host folds case, since the three names could not coexist. An exact byte match
// wins; otherwise the first match in byte order is taken: 'K' (0x4B) sorts before 'k' (0x6B), and
// 'E' (0x45) before 'e' (0x65).
TEST_F(dos_paths, AnExactMatchWinsOverTheFirstMatchInByteOrder) {
    kes_test::write_file(host("probe"), "");
    if (kes_test::file_exists(host("PROBE"))) GTEST_SKIP() << "the host folds case";
    kes_test::write_file(host("kEs.ctl"), "kEs");
    kes_test::write_file(host("Kes.ctl"), "Kes");
    kes_test::write_file(host("kes.ctl"), "kes");
    EXPECT_EQ(contents("kes.ctl"), "kes");
    EXPECT_EQ(contents("Kes.ctl"), "Kes");
    EXPECT_EQ(contents("KES.CTL"), "Kes");  // "Kes.ctl" < "kEs.ctl" < "kes.ctl"
    EXPECT_EQ(contents("kES.CTL"), "Kes");
}

// Making a name that exists, whether a directory, a file or the root, is 5; a missing parent is 3.
TEST_F(dos_paths, MakingAnExistingNameIsAccessDenied) {
    kes_test::make_dirs(host("Kes"));
    kes_test::write_file(host("file"), "");
    EXPECT_EQ(dos_make_dir("KES"), 5);
    EXPECT_EQ(dos_make_dir("FILE"), 5);
    EXPECT_EQ(dos_make_dir("\\"), 5);
    EXPECT_EQ(dos_extended_error(), 5);
    EXPECT_EQ(dos_make_dir("missing\\sub"), 3);
}

// A name DOS would not take is refused when a file or directory is made,
// with the code DOS gives for it; long names are a convenience of this host.
TEST_F(dos_paths, NamesDosRefusesAreNotCreated) {
    kes_test::make_dirs(host("OK"));
    const std::vector<std::string> refused = {"A\"B", "A*B", "A+B", "A,B", "A;B", "A<B", "A=B", "A>B", "A?B",
                                              "A[B",   "A]B", "A|B", "A:B", "E:", "CTL\x01\x02", "\x1f", "W*?<>|\""};
    for (const std::string& name : refused) {
        // Each name is tried bare, under OK, and as a directory with a trailing separator below
        // the root; all three creation calls must give 3 and leave nothing on disk.
        for (const std::string& path : {name, "OK\\" + name, "C:\\" + name + "\\"}) {
            EXPECT_EQ(dos_make_dir(path.c_str()), 3) << path;
            EXPECT_EQ(dos_create(path.c_str(), 0).error, 3) << path;
            EXPECT_EQ(dos_create_staged(path.c_str(), 0).error, 3) << path;
        }
    }
    EXPECT_EQ(listing(drive.path), std::set<std::string>{"OK"});
    EXPECT_TRUE(listing(host("OK")).empty());
    // Long names, several dots, the high byte 0x82, DEL (0x7f) and a space are all accepted, as is
    // NEW made inside OK.
    for (const char* name : {"LONGER-THAN-EIGHT.TEXT", "A.B.C", "CAF\x82", "DEL\x7f", "SPACE IN", "OK\\NEW"}) {
        EXPECT_EQ(dos_make_dir(name), 0) << name;
    }
    auto made = dos_create("OK\\LONG-FILE-NAME.DATA", 0);
    EXPECT_EQ(made.error, 0);
    dos_close(made.value);
    // "OK\\NEW\\.." resolves to OK, which exists, so it fails like any other existing name.
    EXPECT_EQ(dos_make_dir("OK\\NEW\\.."), 5);  // the directory that exists
}

}  // namespace
