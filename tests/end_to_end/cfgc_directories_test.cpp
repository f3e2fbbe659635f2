// cfgc's directory fields and the directories it creates, on real folders:
// drive C: and D: are scratch folders side by side under one base folder, so
// that anything made outside the mapped drives shows up in the base.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/test_support.h"

namespace {

using kes_test::file_exists;
using kes_test::is_directory;
using kes_test::read_file;
using kes_test::run_program;
using kes_test::temp_dir;
using kes_test::write_file;

// The nine directory fields of KES.PRM: text(70) at 19074 + 70 * n, in the
// order start directory, FONDIR, CAPTURES, SCRIPTS, TERMKEY, DNLDDIR,
// NODELIST, MAILIN, MAILOUT.
constexpr std::size_t directory_offset = 19074;
constexpr std::size_t directory_width = 70;
enum field : std::size_t { start_field, fondir, captures, scripts, termkey, dnlddir, nodelist, mailin, mailout };

// Window record 32, through which the DOS error box is drawn.
constexpr std::size_t box_record_offset = 64 + 91 * 32;
constexpr std::size_t window_record_size = 91;

// The first line is never matched by a keyword lookup: a comment goes first.
std::string control_file(const std::vector<std::string>& lines) {
    std::string text = "; directories\r\n";
    for (const auto& line : lines) text += line + "\r\n";
    return text + "ALT-A <EndKestrel>\r\n";
}

struct cfgc_directories : ::testing::Test {
    temp_dir base;
    std::string drive_c = base / "c";
    std::string drive_d = base / "d";
    std::string prm;  // KES.PRM of the last run
    std::string err;  // its standard error

    void SetUp() override {
        kes_test::make_dirs(drive_c);
        kes_test::make_dirs(drive_d);
    }

    // Every folder and file below the base, as paths relative to it.
    std::set<std::string> tree() const {
        std::set<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base.path))
            entries.insert(std::filesystem::relative(entry.path(), base.path).string());
        return entries;
    }

    // Runs cfgc in `start` (a folder below drive C) on a control file of
    // `lines`, checks that both files landed there and keeps KES.PRM.
    void cfgc(const std::string& start, const std::vector<std::string>& lines,
              std::vector<std::pair<std::string, std::string>> env = {}) {
        const std::string dir = start.empty() ? drive_c : drive_c + "/" + start;
        kes_test::make_dirs(dir);
        write_file(dir + "/KES.CTL", control_file(lines));
        env.emplace_back("KES_DRIVE_C", drive_c);
        env.emplace_back("KES_DRIVE_D", drive_d);
        const auto result = run_program(kes_test::cfgc_path(), {"KES"}, dir, env);
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_NE(result.out.find("\r\nWriting file:KES_DEF.KBD\r\n"), std::string::npos) << result.out;
        err = result.err;
        prm = read_file(dir + "/KES.PRM");
        ASSERT_EQ(prm.size(), 43744u);
        EXPECT_EQ(read_file(dir + "/KES_DEF.KBD").size(), 11120u);
    }

    // The whole field: the text, its NUL and zero bytes behind it.
    void expect_field(std::size_t n, const std::string& text) const {
        std::string expected = text;
        expected.resize(directory_width, '\0');
        EXPECT_EQ(prm.substr(directory_offset + directory_width * n, directory_width), expected)
            << "field " << n;
    }
    std::string box_record() const { return prm.substr(box_record_offset, window_record_size); }
};

// What the start folder holds after a run, relative to the base.
std::set<std::string> with_run_files(std::set<std::string> entries, const std::string& start) {
    for (const char* name : {"KES.CTL", "KES.PRM", "KES_DEF.KBD"}) entries.insert(start + "/" + name);
    return entries;
}

TEST_F(cfgc_directories, StartedAtTheRootEveryFieldIsTheDriveAndNothingIsMade) {
    const auto before = tree();
    cfgc("", {});
    for (std::size_t n = start_field; n <= mailout; ++n) expect_field(n, "C:");
    EXPECT_EQ(tree(), with_run_files(before, "c"));
}

// Testing C:\KES enters it; going back to "C:" must mean the root of C, or
// the key table would be written into C:\KES.
TEST_F(cfgc_directories, StartedAtTheRootTheRootIsCurrentAgainAfterTheChecks) {
    kes_test::make_dirs(drive_c + "/KES/IN");
    const auto before = tree();
    cfgc("", {"CAPTURES C:\\KES", "MAILIN C:\\KES\\IN\\NEW"});
    expect_field(start_field, "C:");
    expect_field(captures, "C:\\KES");
    auto expected = with_run_files(before, "c");
    expected.insert("c/KES/IN/NEW");
    EXPECT_EQ(tree(), expected);
}

TEST_F(cfgc_directories, EveryFormOfValueIsStoredAndItsDirectoryMade) {
    const struct {
        const char* line;
        field n;
        const char* stored;
        std::vector<std::string> made;  // below the base, in creation order
    } cases[] = {
        {"DNLDDIR DOWNLOAD", dnlddir, "C:\\KES\\DOWNLOAD", {"c/KES/DOWNLOAD"}},
        {"DnldDir Download", dnlddir, "C:\\KES\\Download", {"c/KES/DOWNLOAD"}},
        {"FONDIR", fondir, "C:\\KES", {}},  // no blank after the keyword: not found
        {"CAPTURES D:\\CAP\\", captures, "D:\\CAP", {"d/CAP"}},
        {"CAPTURES D:\\", captures, "D:", {}},
        {"CAPTURES d:\\cap\\in", captures, "d:\\cap\\in", {"d/CAP", "d/CAP/IN"}},
        {"MAILIN C:\\A\\B\\C", mailin, "C:\\A\\B\\C", {"c/A", "c/A/B", "c/A/B/C"}},
        {"MAILIN \\IN", mailin, "\\IN", {"c/IN"}},  // the root of the current drive
        {"MAILOUT D:OUT", mailout, "D:OUT", {"d/OUT"}},
        {"SCRIPTS C:/S/T", scripts, "C:/S/T", {"c/S", "c/S/T"}},
        {"TERMKEY KEYS/SUB", termkey, "C:\\KES\\KEYS/SUB", {"c/KES/KEYS", "c/KES/KEYS/SUB"}},
        {"NODELIST ..\\NODES", nodelist, "..\\NODES", {"c/NODES"}},
        {"NODELIST   NODES", nodelist, "C:\\KES\\NODES", {"c/KES/NODES"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::filesystem::remove_all(drive_c);
        std::filesystem::remove_all(drive_d);
        SetUp();
        const auto before = tree();
        cfgc("KES", {c.line});
        expect_field(start_field, "C:\\KES");
        expect_field(c.n, c.stored);
        std::set<std::string> expected = with_run_files(before, "c/KES");
        expected.insert("c/KES");
        for (const auto& made : c.made) {
            EXPECT_TRUE(is_directory(base / made)) << made;
            expected.insert(made);
        }
        EXPECT_EQ(tree(), expected);
    }
}

TEST_F(cfgc_directories, OtherFieldsHoldTheStartDirectory) {
    cfgc("kes/cfg", {"DNLDDIR DOWNLOAD"});
    for (field n : {start_field, fondir, captures, scripts, termkey, nodelist, mailin, mailout})
        expect_field(n, "C:\\KES\\CFG");
    expect_field(dnlddir, "C:\\KES\\CFG\\DOWNLOAD");
    EXPECT_TRUE(is_directory(drive_c + "/kes/cfg/DOWNLOAD"));
}

TEST_F(cfgc_directories, LevelsAreMadeOutwardsInOrder) {
    KES_NEEDS_FAULT_TABLE();
    // The second directory made fails: the first level exists, the deeper
    // ones cannot follow without it.
    cfgc("KES", {"MAILIN C:\\A\\B\\C"}, {{"KES_FAULT", "mkdir#2:EACCES"}});
    expect_field(mailin, "C:\\A\\B\\C");
    EXPECT_TRUE(is_directory(drive_c + "/A"));
    EXPECT_FALSE(file_exists(drive_c + "/A/B"));
}

TEST_F(cfgc_directories, ExistingDirectoriesAreFoundWithoutRegardToCase) {
    kes_test::make_dirs(drive_c + "/kes/download");
    kes_test::make_dirs(drive_d + "/Cap/In");
    const auto before = tree();
    cfgc("kes", {"DNLDDIR DOWNLOAD", "CAPTURES D:\\CAP\\IN\\"});
    expect_field(dnlddir, "C:\\KES\\DOWNLOAD");
    expect_field(captures, "D:\\CAP\\IN");
    EXPECT_EQ(tree(), with_run_files(before, "c/kes"));
}

TEST_F(cfgc_directories, LongValuesAreCutTo67Characters) {
    const std::string plain(100, 'X');
    const std::string absolute = "C:\\" + std::string(97, 'Y');
    cfgc("KES", {"DNLDDIR " + plain, "MAILIN " + absolute});
    const std::string cut_plain = "C:\\KES\\" + std::string(60, 'X');
    const std::string cut_absolute = "C:\\" + std::string(64, 'Y');
    ASSERT_EQ(cut_plain.size(), 67u);
    ASSERT_EQ(cut_absolute.size(), 67u);
    expect_field(dnlddir, cut_plain);
    expect_field(mailin, cut_absolute);
    EXPECT_TRUE(is_directory(drive_c + "/KES/" + std::string(60, 'X')));
    EXPECT_TRUE(is_directory(drive_c + "/" + std::string(64, 'Y')));
}

TEST_F(cfgc_directories, ACutThatEndsInABackslashDropsIt) {
    // 66 characters of path, then the backslash that becomes the 67th.
    const std::string value = "C:\\" + std::string(63, 'Z') + "\\MORE";
    cfgc("KES", {"SCRIPTS " + value});
    expect_field(scripts, "C:\\" + std::string(63, 'Z'));
    EXPECT_TRUE(is_directory(drive_c + "/" + std::string(63, 'Z')));
}

TEST_F(cfgc_directories, AFileWhereADirectoryShouldBeStaysAndTheRunGoesOn) {
    kes_test::make_dirs(drive_c + "/KES");
    write_file(drive_c + "/KES/FILE", "not a directory");
    const auto before = tree();
    cfgc("KES", {"MAILIN C:\\KES\\FILE\\IN", "MAILOUT FILE", "SCRIPTS SCR"});
    expect_field(mailin, "C:\\KES\\FILE\\IN");
    expect_field(mailout, "C:\\KES\\FILE");
    EXPECT_EQ(read_file(drive_c + "/KES/FILE"), "not a directory");
    auto expected = with_run_files(before, "c/KES");
    expected.insert("c/KES/SCR");  // the field checked before them is still made
    EXPECT_EQ(tree(), expected);
}

TEST_F(cfgc_directories, AParentThatRefusesNewDirectoriesIsPassedOverSilently) {
    KES_NEEDS_FAULT_TABLE();
    kes_test::make_dirs(drive_c + "/RO");
    ASSERT_EQ(chmod((drive_c + "/RO").c_str(), 0555), 0);
    // The permission check is the host's; a process run as root passes it,
    // so the refusal is also injected for the one directory made there.
    cfgc("", {});
    const std::string no_box = box_record();
    cfgc("KES", {"MAILIN C:\\RO\\IN", "MAILOUT OUT"}, {{"KES_FAULT", "mkdir:IN:EACCES"}});
    expect_field(mailin, "C:\\RO\\IN");
    EXPECT_FALSE(file_exists(drive_c + "/RO/IN"));
    EXPECT_TRUE(is_directory(drive_c + "/KES/OUT"));
    EXPECT_EQ(box_record(), no_box) << "a directory that cannot be made is not reported";
}

// Without a terminal the boxes cannot be seen: each says its text on
// standard error instead, and the run does not wait for them. The path
// comes from the control file: on that line it is shown escaped (a
// backslash doubled, ESC as \e), so that it cannot act on a terminal.
TEST_F(cfgc_directories, AnUnmappedDriveIsReportedInTheBoxAndNothingIsMade) {
    cfgc("", {});
    const std::string no_box = box_record();
    const auto before = tree();
    const auto started = std::chrono::steady_clock::now();
    cfgc("", {"CAPTURES Q:\\CAP", "MAILIN Q:IN", "MAILOUT OUT", "SCRIPTS Z:\\A", "TERMKEY Z:\\A", "FONDIR Z:\\A",
              "NODELIST Z:\\A", "DNLDDIR Z:\\A\x1b[31m\x9b" "2K"});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "seven boxes nobody sees";
    EXPECT_EQ(err, "DOS Error: Invalid Drive Z:\\\\A\r\n"             // FONDIR
                   "DOS Error: Invalid Drive Q:\\\\CAP\r\n"           // CAPTURES
                   "DOS Error: Invalid Drive Z:\\\\A\r\n"             // SCRIPTS
                   "DOS Error: Invalid Drive Z:\\\\A\r\n"             // TERMKEY
                   "DOS Error: Invalid Drive Z:\\\\A\\e[31m\\x9b2K\r\n"  // DNLDDIR
                   "DOS Error: Invalid Drive Z:\\\\A\r\n"             // NODELIST
                   "DOS Error: Invalid Drive Q:IN\r\n");            // MAILIN
    expect_field(dnlddir, "Z:\\A\x1b[31m\x9b" "2K");
    expect_field(captures, "Q:\\CAP");
    expect_field(mailin, "Q:IN");
    expect_field(mailout, "C:\\OUT");
    EXPECT_NE(box_record(), no_box) << "the box is drawn through window record 32";
    auto expected = before;
    expected.insert("c/OUT");
    EXPECT_EQ(tree(), expected);
}

// As on DOS, a directory whose name holds a control character or a
// character DOS refuses in names is not made (and the run goes on silently,
// as for any directory that cannot be made); long names are allowed.
TEST_F(cfgc_directories, NamesDosRefusesAreNotMade) {
    const auto before = tree();
    cfgc("KES", {"DNLDDIR CTL\x01\x02", "MAILIN W*?<>|\"", "MAILOUT C:\\OK\\A+B", "SCRIPTS C:\\LONGER-THAN-DOS",
                 "NODELIST C:\\D:X\\S", "FONDIR C:\\OK\\E:"});
    expect_field(dnlddir, "C:\\KES\\CTL\x01\x02");
    expect_field(mailin, "C:\\KES\\W*?<>|\"");
    expect_field(nodelist, "C:\\D:X\\S");
    auto expected = with_run_files(before, "c/KES");
    expected.insert({"c/KES", "c/OK", "c/LONGER-THAN-DOS"});
    EXPECT_EQ(tree(), expected);
    EXPECT_EQ(err, "");
}

TEST_F(cfgc_directories, NothingIsMadeAboveTheDrive) {
    const auto before = tree();
    cfgc("KES", {"MAILIN C:\\..\\..\\ESCAPE", "MAILOUT ..\\..\\..\\ESCAPE", "SCRIPTS D:..\\ESCAPE",
                 "NODELIST \\..\\ESCAPE"});
    expect_field(mailin, "C:\\..\\..\\ESCAPE");
    expect_field(mailout, "..\\..\\..\\ESCAPE");
    expect_field(scripts, "D:..\\ESCAPE");
    auto expected = with_run_files(before, "c/KES");
    expected.insert("c/KES");
    EXPECT_EQ(tree(), expected);
}

// A symbolic link inside a drive's folder is followed wherever it leads, as
// the user who made it means it to be. DOS's own names still never climb
// above the drive's folder: ".." after a link goes back to the folder that
// holds the link, not to the host's parent of the link's target.
TEST_F(cfgc_directories, LinksInsideTheDriveAreFollowedWhereverTheyLead) {
    kes_test::make_dirs(base / "elsewhere/deeper");
    ASSERT_EQ(::symlink((base / "elsewhere/deeper").c_str(), (drive_c + "/LINK").c_str()), 0);
    const auto before = tree();
    cfgc("", {"DNLDDIR C:\\LINK\\NEW", "MAILIN C:\\LINK\\..\\UP", "MAILOUT C:\\LINK\\..\\..\\ESCAPE",
              "SCRIPTS LINK\\SCR"});
    auto expected = with_run_files(before, "c");
    expected.insert({"elsewhere/deeper/NEW", "elsewhere/deeper/SCR", "c/UP"});
    EXPECT_EQ(tree(), expected);
}

// Each level of a relative or drive-relative path is taken from where the
// walk began, also when an earlier level exists and is entered on the way.
TEST_F(cfgc_directories, RelativeLevelsAreTakenFromTheStartEvenWhenTheyExist) {
    kes_test::make_dirs(drive_c + "/KES/CFG");
    kes_test::make_dirs(drive_c + "/KES/SUB");
    kes_test::make_dirs(drive_d + "/A");
    const auto before = tree();
    cfgc("KES/CFG", {"CAPTURES ..\\CAP", "MAILIN ..\\SUB\\IN", "MAILOUT D:A\\B"});
    auto expected = with_run_files(before, "c/KES/CFG");
    expected.insert({"c/KES/CAP", "c/KES/SUB/IN", "d/A/B"});
    EXPECT_EQ(tree(), expected);
}

TEST_F(cfgc_directories, ADriveKeepsItsDirectoryBetweenFields) {
    // The test of CAPTURES enters D:\CAP; MAILIN's D:IN still means D:\IN.
    kes_test::make_dirs(drive_d + "/CAP");
    const auto before = tree();
    cfgc("KES", {"CAPTURES D:\\CAP", "MAILIN D:IN"});
    auto expected = with_run_files(before, "c/KES");
    expected.insert({"c/KES", "d/IN"});
    EXPECT_EQ(tree(), expected);
}

TEST_F(cfgc_directories, StartedOnDriveDTheFilesStayThere) {
    kes_test::make_dirs(drive_d + "/WORK");
    write_file(drive_d + "/WORK/KES.CTL", control_file({"CAPTURES C:\\CAP", "DNLDDIR DN"}));
    const auto result = run_program(kes_test::cfgc_path(), {"KES"}, drive_d + "/WORK",
                                    {{"KES_DRIVE_C", drive_c}, {"KES_DRIVE_D", drive_d}});
    EXPECT_EQ(result.out,
              "\r\nReading file:KES.CTL\r\nWriting file:D:\\WORK\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n");
    prm = read_file(drive_d + "/WORK/KES.PRM");
    ASSERT_EQ(prm.size(), 43744u);
    EXPECT_TRUE(file_exists(drive_d + "/WORK/KES_DEF.KBD"));
    expect_field(start_field, "D:\\WORK");
    expect_field(captures, "C:\\CAP");
    expect_field(dnlddir, "D:\\WORK\\DN");
    EXPECT_TRUE(is_directory(drive_c + "/CAP"));
    EXPECT_TRUE(is_directory(drive_d + "/WORK/DN"));
}

}  // namespace
