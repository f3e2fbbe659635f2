// cfgc as a process: command line, control-file loading, console lines,
// where the files land, the end-marker warning and the exit code.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>
#include <string>

#include "common/test_support.h"

namespace {

using namespace std::string_literals;
using kes_test::file_exists;
using kes_test::read_file;
using kes_test::run_program;
using kes_test::temp_dir;
using kes_test::write_file;

// The exact bytes cfgc prints ahead of everything else on a run that gets past the DOS version
// check; several tests compare whole outputs against it, so one changed byte fails them all.
const std::string banner =
    "\r\n"
    "\"Assemble\" (*.CTL), Kestrel (Tm) Utility\r\n"
    "\t\t\t\t\tReads a plain-text control file\r\n"
    "\t\t\t\t\tand builds the parameter record\r\n"
    "\t\t\t\t\tand the default key macro table.\r\n"
    "\r\n"
    "CFGC  1.86, KES.CTL to KES.PRM utility\r\n"
    "CFGC.EXE assembles an ascii text control file (*.CTL) into\r\n"
    "a binary data file (KES.PRM) for Kestrel to use.\r\n"
    "See also CFGD.EXE, the PRM to CTL dis-assembler.\r\n";
// Printed right after the banner when no argument is given; it ends with "<CR>" and no line break,
// so the expected output ends there too.
const std::string usage =
    "\r\nDefault Example: CFGC KES.CTL <CR>\r\nUpgrade Example: CFGC PRM2CTL.CTL <CR>";
// Both warning lines go out with their NUL byte (51 and 59 bytes).
const std::string end_marker_warning =
    "\r\nWarning..  Warning.. No <EndKestrel> MACRO found\0"
    "\r\nCFGC.EXE has determined that this .CTL file is in error!\0"s;

// The smallest control file used here that carries <EndKestrel> in a key macro, so runs on it
// print no end-marker warning.
const std::string small_control =
    "; Kestrel control file\r\n"
    "Port 2\r\n"
    "ALT-A <EndKestrel>\r\n";

// A drive C: mapped onto a scratch folder; cfgc runs in `work` below it.
struct cfgc_run : ::testing::Test {
    // Scratch folder that cfg sees as drive C: through KES_DRIVE_C; every "C:\..." path cfgc
    // prints is relative to it.
    temp_dir drive;
    // An empty argument returns the drive root and creates nothing; otherwise the folders are made
    // first, so "kes/cfg" gives drive.path + "/kes/cfg", which cfgc prints as C:\KES\CFG.
    std::string work_dir(const std::string& relative = "") {
        if (relative.empty()) return drive.path;
        kes_test::make_dirs(drive / relative);
        return drive / relative;
    }
    // env is taken by value so the drive mapping can be appended to the caller's own variables;
    // exit code 0 is expected even on runs that report a DOS error.
    kes_test::run_result cfgc(const std::vector<std::string>& args, const std::string& cwd,
                              std::vector<std::pair<std::string, std::string>> env = {}) {
        env.emplace_back("KES_DRIVE_C", drive.path);
        auto result = run_program(kes_test::cfgc_path(), args, cwd, env);
        EXPECT_EQ(result.exit_code, 0);
        return result;
    }
};

TEST_F(cfgc_run, NoArgumentPrintsBannerAndUsageOnly) {
    const auto result = cfgc({}, work_dir());
    EXPECT_EQ(result.out, banner + usage);
    EXPECT_FALSE(file_exists(drive / "KES.PRM"));
    EXPECT_FALSE(file_exists(drive / "KES_DEF.KBD"));
}

// A folder named SUB.CTL makes the argument "sub" open a directory once .CTL is added; each case
// expects the banner followed directly by the error text, with no line break between them.
TEST_F(cfgc_run, UnopenableControlFileGivesBannerAndTheDosError) {
    const std::string dir = work_dir("KES");
    kes_test::make_dirs(dir + "/SUB.CTL");
    const struct {
        const char* argument;
        const char* error;
    } cases[] = {
        {"nothere", "File Not Found"},
        {"sub", "Access Denied"},  // a directory is no control file
        {"missing\\kes.ctl", "Path Not Found"},
    };
    for (const auto& c : cases) {
        const auto result = cfgc({c.argument}, dir);
        EXPECT_EQ(result.out, banner + c.error) << c.argument;
    }
    EXPECT_FALSE(file_exists(dir + "/KES.PRM"));
}

// The key table file must equal the record's 11120 bytes from offset 7954, inside the 43744-byte
// record.
TEST_F(cfgc_run, SuccessfulRunPrintsItsLinesAndWritesBothFiles) {
    const std::string dir = work_dir("kes/cfg");
    write_file(dir + "/KES.CTL", small_control);
    const auto result = cfgc({"kes"}, dir);
    EXPECT_EQ(result.out,
              "\r\nReading file:KES.CTL"
              "\r\nWriting file:C:\\KES\\CFG\\KES.PRM"
              "\r\nWriting file:KES_DEF.KBD\r\n");
    const std::string prm = read_file(dir + "/KES.PRM");
    const std::string kbd = read_file(dir + "/KES_DEF.KBD");
    ASSERT_EQ(prm.size(), 43744u);
    ASSERT_EQ(kbd.size(), 11120u);
    EXPECT_EQ(kbd, prm.substr(7954, 11120));
}

// At the root the path has no doubled backslash (C:\KES.PRM); the second run maps D: as well, and
// cfgc names the drive from the folder it starts in.
TEST_F(cfgc_run, StartedAtTheRootTheRecordIsBesideTheDriveRoot) {
    write_file(drive / "KES.CTL", small_control);
    const auto result = cfgc({"KES.CTL"}, work_dir());
    EXPECT_EQ(result.out,
              "\r\nReading file:KES.CTL\r\nWriting file:C:\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n");
    EXPECT_EQ(read_file(drive / "KES.PRM").size(), 43744u);

    temp_dir drive_d;
    write_file(drive_d / "KES.CTL", small_control);
    const auto on_d = cfgc({"KES.CTL"}, drive_d.path, {{"KES_DRIVE_D", drive_d.path}});
    EXPECT_EQ(on_d.out,
              "\r\nReading file:KES.CTL\r\nWriting file:D:\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n");
    EXPECT_EQ(read_file(drive_d / "KES.PRM").size(), 43744u);
}

// Only the printed "Reading file:" prefix is checked: "setup" and "setup.txt" get .CTL added,
// while "setup.ctl" and "a.ctl.bak" are kept as given, upper-cased.
TEST_F(cfgc_run, NameIsUpperCasedAndGetsCtlUnlessItHasOne) {
    const std::string dir = work_dir("kes");
    const struct {
        const char* argument;
        const char* file;    // as created on the host
        const char* opened;  // as printed
    } cases[] = {
        {"setup", "SETUP.CTL", "SETUP.CTL"},
        {"setup.ctl", "setup.ctl", "SETUP.CTL"},
        {"a.ctl.bak", "A.CTL.BAK", "A.CTL.BAK"},
        {"setup.txt", "SETUP.TXT.CTL", "SETUP.TXT.CTL"},
    };
    // 64 'n' upper-cased with ".CTL" added is 68 characters; cut to 66 that leaves "NNN…N.C",
    // which is why the file is created under that name.
    const std::string long_name = std::string(64, 'N') + ".C";  // the extension as far as 66 characters
    write_file(dir + "/" + long_name, small_control);
    EXPECT_EQ(cfgc({std::string(64, 'n')}, dir).out.substr(0, 15 + 66), "\r\nReading file:" + long_name);
    for (const auto& c : cases) {
        write_file(dir + "/" + c.file, small_control);
        const auto result = cfgc({c.argument}, dir);
        EXPECT_EQ(result.out.substr(0, 15 + std::string(c.opened).size()),
                  "\r\nReading file:"s + c.opened)
            << c.argument;
    }
}

// 200 'n' plus ".CTL" is cut to its first 66 characters, all 'N', and the run still writes a
// full-size record.
TEST_F(cfgc_run, LongNameIsCutTo66Characters) {
    const std::string dir = work_dir("kes");
    write_file(dir + "/" + std::string(66, 'n'), small_control);
    const auto result = cfgc({std::string(200, 'n')}, dir);
    EXPECT_EQ(result.out.substr(0, 15 + 66), "\r\nReading file:" + std::string(66, 'N'));
    EXPECT_EQ(read_file(dir + "/KES.PRM").size(), 43744u);
}

// Words after the first argument are ignored, so the output starts exactly as it does with "KES"
// alone.
TEST_F(cfgc_run, OnlyTheFirstWordCounts) {
    const std::string dir = work_dir("kes");
    write_file(dir + "/KES.CTL", small_control);
    const auto result = cfgc({"KES", "other", "words"}, dir);
    EXPECT_EQ(result.out.substr(0, 22), "\r\nReading file:KES.CTL");
}

// Mode 0444 leaves the control file readable, and the run goes through as usual.
TEST_F(cfgc_run, ReadOnlyControlFileIsRead) {
    const std::string dir = work_dir("kes");
    write_file(dir + "/KES.CTL", small_control);
    ASSERT_EQ(chmod((dir + "/KES.CTL").c_str(), 0444), 0);
    const auto result = cfgc({"KES"}, dir);
    EXPECT_EQ(result.out,
              "\r\nReading file:KES.CTL\r\nWriting file:C:\\KES\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n");
}

// The relative path is printed upper-cased with .CTL added, yet the record goes into the working
// folder, not beside the control file.
TEST_F(cfgc_run, ControlFileElsewhereStillWritesIntoTheStartDirectory) {
    const std::string dir = work_dir("kes");
    work_dir("other");
    write_file(drive / "other/SETUP.CTL", small_control);
    const auto result = cfgc({"..\\other\\setup"}, dir);
    EXPECT_EQ(result.out,
              "\r\nReading file:..\\OTHER\\SETUP.CTL"
              "\r\nWriting file:C:\\KES\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n");
    EXPECT_TRUE(file_exists(dir + "/KES.PRM"));
    EXPECT_FALSE(file_exists(drive / "other/KES.PRM"));
}

// The marker counts in any case, whether in a key macro or as a word inside a value, but not after
// ';' or when it is missing; the warning only follows the usual lines, and a full record is
// written in every case.
TEST_F(cfgc_run, EndMarkerWarning) {
    const std::string dir = work_dir("kes");
    const std::string written =
        "\r\nReading file:KES.CTL\r\nWriting file:C:\\KES\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n";
    const struct {
        const char* what;
        std::string control;
        bool warned;
    } cases[] = {
        {"marker in a key macro, any case", "; head\r\nALT-A <endkestrel>\r\n", false},
        {"marker as a plain word of a value", "; head\r\nNAME x <ENDKESTREL> y\r\n", false},
        {"no marker", "; head\r\nPort 2\r\n", true},
        {"marker only in a comment", "; head\r\nALT-A x ; <EndKestrel>\r\n", true},
        {"empty file", "", true},
    };
    for (const auto& c : cases) {
        write_file(dir + "/KES.CTL", c.control);
        const auto result = cfgc({"KES"}, dir);
        EXPECT_EQ(result.out, c.warned ? written + end_marker_warning : written) << c.what;
        EXPECT_EQ(read_file(dir + "/KES.PRM").size(), 43744u) << c.what;
    }
}

// The file is filled to exactly 1 MiB before the marker is appended, so the marker lies far past
// the 65534 bytes read and the warning must appear.
TEST_F(cfgc_run, OnlyTheFirst65534BytesAreRead) {
    const std::string dir = work_dir("kes");
    std::string control = "; head\r\nPort 2\r\n";
    while (control.size() < (1u << 20)) control += "; filler line of a large control file\r\n";
    control.resize(1u << 20);
    control += "\r\nALT-A <EndKestrel>\r\n";  // beyond the 65534 bytes: not seen
    write_file(dir + "/KES.CTL", control);
    const auto result = cfgc({"KES"}, dir);
    EXPECT_EQ(result.out,
              "\r\nReading file:KES.CTL\r\nWriting file:C:\\KES\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n" +
                  end_marker_warning);
}

// The fixed seed makes the garbage the same on each run; the sizes straddle the 65534-byte read
// limit, and only the first line and the two file sizes are checked.
TEST_F(cfgc_run, BinaryGarbageAssemblesWithoutHarm) {
    const std::string dir = work_dir("kes");
    std::mt19937 random(1234);
    for (std::size_t size : {1u, 700u, 65533u, 65534u, 65535u, 90000u}) {
        std::string control(size, '\0');
        for (char& byte : control) byte = static_cast<char>(random() & 0xFF);
        write_file(dir + "/KES.CTL", control);
        const auto result = cfgc({"KES"}, dir);
        EXPECT_EQ(result.out.substr(0, 22), "\r\nReading file:KES.CTL") << size;
        EXPECT_EQ(read_file(dir + "/KES.PRM").size(), 43744u) << size;
        EXPECT_EQ(read_file(dir + "/KES_DEF.KBD").size(), 11120u) << size;
    }
    // Three thousand NUL bytes ahead of the marker do not hide it, so this run prints no warning.
    write_file(dir + "/KES.CTL", std::string(3000, '\0') + "\r\nALT-A <EndKestrel>\r\n");
    EXPECT_EQ(cfgc({"KES"}, dir).out,
              "\r\nReading file:KES.CTL\r\nWriting file:C:\\KES\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n");
}

// A working folder outside every mapped drive gives only the DOS error, with no banner, and
// nothing is written.
TEST_F(cfgc_run, WorkingDirectoryOnNoDriveEndsWithTheDosError) {
    temp_dir elsewhere;
    write_file(elsewhere / "KES.CTL", small_control);
    const auto result = cfgc({"KES"}, elsewhere.path);
    EXPECT_EQ(result.out, "Path Not Found");
    EXPECT_FALSE(file_exists(elsewhere / "KES.PRM"));
}

// A reported DOS version of 2 gives 33 characters of text, CR LF and a NUL byte, 36 bytes in all,
// and nothing else.
TEST_F(cfgc_run, OldDosGetsTheVersionMessageOnly) {
    KES_NEEDS_FAULT_TABLE();
    const std::string dir = work_dir("kes");
    write_file(dir + "/KES.CTL", small_control);
    const auto result = cfgc({"KES"}, dir, {{"KES_TEST_DOS_VERSION", "2"}});
    EXPECT_EQ(result.out, "DOS version 3 and recent required\r\n\0"s);
    EXPECT_EQ(result.out.size(), 36u);
    EXPECT_FALSE(file_exists(dir + "/KES.PRM"));
}

}  // namespace
