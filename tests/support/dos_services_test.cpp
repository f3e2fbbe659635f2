// The DOS services of the support library: results, the failure record and
// its clearing rules, and the error texts.
#include <array>
#include <cstring>
#include <string>

#include "../platform/host_fixture.h"
#include "platform/dos_failure.h"
#include "support/dos.h"

namespace {

// Every test starts with the failure record at code 0 and a null text. record_a_failure leaves
// code 2 in place, and later tests use that as a marker: after a successful call they check
// whether the code is still 2.
struct dos_services : host_fixture {
    void SetUp() override {
        host_fixture::SetUp();
        last_dos_error = {0, nullptr};
    }
    // Leaves "File Not Found" recorded.
    void record_a_failure() {
        // The fresh scratch drive has no MISSING, so the open returns handle 0 and records code 2.
        // An ASSERT here only leaves this helper, not the test that called it.
        ASSERT_EQ(file_open("MISSING", open_read_only), 0);
        ASSERT_EQ(last_dos_error.code, 2);
    }
};

TEST_F(dos_services, TheErrorTextsByteForByte) {
    // There are 35 texts for codes 0 to 34. For each code the loop checks the lookup, then checks
    // that dos_fail stores both the code and its text so dos_error_text reads back the same
    // string. Codes 35 and 255 are past the table and give null.
    const std::array<const char*, 35> texts = {
        "Success", "Invalid Function #", "File Not Found", "Path Not Found", "Too Many Open Files",
        "Access Denied", "Invalid Handle", "MCB`s Trashed", "Insufficient Memory", "Invalid Memory Block",
        "Invalid Environment", "Invalid Format", "Invalid Access Code", "Invalid Data", "Reserved",
        "Invalid Drive", "Removing Current Directory Not Allowed", "Device Not Same", "No More Files",
        "Disk Write-Protected", "Unknown unit", "Drive not ready", "Unknown command", "Data (CRC) error",
        "Bad structure length", "Seek error", "Unknown media type", "Sector not found",
        "Printer out of paper", "Write error", "Read error", "General failure", "Sharing Violation",
        "Lock Violation", "Invalid Disk Change"};
    for (std::size_t code = 0; code < texts.size(); ++code) {
        ASSERT_NE(dos_error_text_of(static_cast<std::uint8_t>(code)), nullptr);
        EXPECT_STREQ(dos_error_text_of(static_cast<std::uint8_t>(code)), texts[code]) << code;
        dos_fail(static_cast<std::uint8_t>(code));
        EXPECT_STREQ(dos_error_text(), texts[code]);
        EXPECT_EQ(last_dos_error.code, code);
    }
    EXPECT_EQ(dos_error_text_of(35), nullptr);
    EXPECT_EQ(dos_error_text_of(255), nullptr);
}

// A code outside the table does not overwrite the earlier record. Code 2 stays, and the text is
// compared by pointer, so it must be the same string and not just an equal one.
TEST_F(dos_services, ACodeAbove34GivesNoTextAndChangesNothing) {
    record_a_failure();
    const char* before = last_dos_error.text;
    for (std::uint8_t code : {35, 83, 255}) {
        dos_fail(code);
        EXPECT_EQ(dos_error_text(), nullptr);
        EXPECT_EQ(last_dos_error.code, 2);
        EXPECT_EQ(last_dos_error.text, before);
    }
}

TEST_F(dos_services, OpeningRecordsTheReasonAndASuccessClearsIt) {
    kes_test::write_file(host("KES.CTL"), "x");
    EXPECT_EQ(file_open("KES.PRM", open_read_write), 0);
    EXPECT_EQ(last_dos_error.code, 2);
    EXPECT_STREQ(last_dos_error.text, "File Not Found");
    EXPECT_EQ(file_open("NODIR\\KES.PRM", open_read_write), 0);
    EXPECT_EQ(last_dos_error.code, 3);
    EXPECT_STREQ(last_dos_error.text, "Path Not Found");
    // KES.CTL was written in upper case, so this open only succeeds because names are matched
    // without regard to case. The success clears both the code and the text.
    dos_handle handle = file_open("kes.ctl", open_read_write);
    EXPECT_NE(handle, 0);
    EXPECT_EQ(last_dos_error.code, 0);
    EXPECT_EQ(last_dos_error.text, nullptr);
    file_close(handle);
}

// Which wrappers clear the record before they call DOS, shown by a
// successful call after a recorded failure.
TEST_F(dos_services, WhichWrappersClearTheRecord) {
    // DIR must exist for the dir_change row to succeed.
    kes_test::make_dirs(host("DIR"));
    // The rows share this state and depend on their order. file_create makes F, which later rows
    // write, seek, read, close and reopen. The staged G is later abandoned, and the block from
    // mem_alloc is the one mem_free releases.
    struct state {
        dos_handle file = 0;
        dos_handle staged = 0;
        mem_block block = 0;
        char where[68] = {};
        char buffer[4] = {};
    } calls;
    // clears says whether a successful call resets the planted code 2 to 0 or leaves it alone.
    struct row {
        const char* name;
        bool clears;
        void (*call)(state&);
    };
    const row rows[] = {
        {"file_create", true, [](state& s) { s.file = file_create("F", attribute_normal); }},
        {"file_write", true, [](state& s) { file_write("ab", 2, s.file); }},
        {"file_seek", true, [](state& s) { file_seek(s.file, 0, 0); }},
        {"file_read", true, [](state& s) { file_read(s.buffer, 4, s.file); }},
        {"file_close", true, [](state& s) { file_close(s.file); }},
        {"file_open", true, [](state& s) { s.file = file_open("F", open_read_only); }},
        {"file_create_staged", true, [](state& s) { s.staged = file_create_staged("G", attribute_normal); }},
        {"file_abandon", false, [](state& s) { file_abandon(s.staged); }},
        {"file_close(0)", false, [](state&) { file_close(0); }},
        {"dir_make", false, [](state&) { dir_make("NEW"); }},
        {"dir_current", true, [](state& s) { dir_current(s.where); }},
        {"dir_change", true, [](state&) { dir_change("C:\\DIR"); }},
        {"drive_select", false, [](state&) { drive_select(2); }},
        {"mem_alloc", false, [](state& s) { s.block = mem_alloc(100); }},
        {"mem_free", false, [](state& s) { mem_free(s.block); }},
    };
    // Each row first plants code 2 and then makes its call, so the expected code shows whether
    // that wrapper clears the record before calling DOS.
    for (const row& r : rows) {
        record_a_failure();
        r.call(calls);
        EXPECT_EQ(last_dos_error.code, r.clears ? 0 : 2) << r.name;
    }
    // These checks show that every row's call really succeeded. F holds what was written, G was
    // abandoned, NEW was made and a block was handed out. Only the handle from the reopen still
    // needs closing.
    EXPECT_EQ(kes_test::read_file(host("F")), "ab");
    EXPECT_FALSE(kes_test::file_exists(host("G")));
    EXPECT_TRUE(kes_test::is_directory(host("NEW")));
    EXPECT_NE(calls.block, 0);
    file_close(calls.file);
}

TEST_F(dos_services, TheCurrentDirectoryAsDriveAndPath) {
    kes_test::make_dirs(host("kes/cfg"));
    struct row {
        const char* start;
        const char* expected;
    };
    // The directory is given as drive, colon and upper-case path with backslashes. The root is
    // just "C:" with no trailing backslash. Filling the buffer with 'x' first proves that the
    // terminator is written.
    for (const row& r : {row{"", "C:"}, row{"kes", "C:\\KES"}, row{"kes/cfg", "C:\\KES\\CFG"}}) {
        start_in(r.start);
        char buffer[68];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(dir_current(buffer), buffer);
        EXPECT_STREQ(buffer, r.expected);
    }
    // When the working directory lies outside the folder mapped as C:, no drive path can name it.
    // dir_current then returns null and records code 3.
    kes_test::temp_dir elsewhere;
    host_config config;
    config.drives[2] = drive.path;
    config.working_dir = elsewhere.path;
    host_init(config);
    char buffer[68];
    EXPECT_EQ(dir_current(buffer), nullptr);
    EXPECT_EQ(last_dos_error.code, 3);
}

TEST_F(dos_services, ChangingDirectorySelectsTheDriveFirst) {
    kes_test::temp_dir other;
    kes_test::make_dirs(other / "x");
    kes_test::make_dirs(host("kes"));
    // The second folder given to start_in serves as D:, as the D:\X result below shows.
    start_in("kes", other.path);
    char where[68];

    // Each drive keeps its own current directory, so switching drives and back finds C: still in
    // KES.
    EXPECT_STREQ(dir_change("D:"), "D:");  // only selects D:
    EXPECT_STREQ(dir_current(where), "D:");
    EXPECT_STREQ(dir_change("c:"), "c:");
    EXPECT_STREQ(dir_current(where), "C:\\KES");  // C: kept its directory

    EXPECT_STREQ(dir_change("d:\\x"), "d:\\x");
    EXPECT_STREQ(dir_current(where), "D:\\X");

    // The drive is selected before the path is tried, which is why C: stays current after the path
    // fails.
    EXPECT_EQ(dir_change("C:\\MISSING"), nullptr);  // fails, but C: is selected
    EXPECT_EQ(last_dos_error.code, 3);
    EXPECT_STREQ(last_dos_error.text, "Path Not Found");
    EXPECT_STREQ(dir_current(where), "C:\\KES");

    EXPECT_STREQ(dir_change("Q:"), "Q:");  // an unmapped letter changes nothing, silently
    EXPECT_EQ(last_dos_error.code, 0);
    EXPECT_STREQ(dir_current(where), "C:\\KES");
    // An empty path fails with code 3, unlike the silent unmapped letter above.
    EXPECT_EQ(dir_change(""), nullptr);
    EXPECT_EQ(last_dos_error.code, 3);
}

// The argument pointer comes back whether or not the call succeeds, so a caller learns of a
// failure only from last_dos_error. An existing directory gives 5 and an empty one gives 3.
TEST_F(dos_services, MakingADirectoryReturnsThePathAlways) {
    const char* path = "KES";
    EXPECT_EQ(dir_make(path), path);
    EXPECT_EQ(last_dos_error.code, 0);
    EXPECT_EQ(dir_make(path), path);  // exists
    EXPECT_EQ(last_dos_error.code, 5);
    EXPECT_STREQ(last_dos_error.text, "Access Denied");
    EXPECT_EQ(dir_make(""), std::string_view(""));  // an empty prefix cannot be made
    EXPECT_EQ(last_dos_error.code, 3);
}

// drive_select returns 1 on success and 0 on failure. Drive 2 is the folder mapped as C:, and
// drive 25 fails with code 15.
TEST_F(dos_services, DriveSelectRecordsAnInvalidDrive) {
    EXPECT_EQ(drive_select(2), 1);
    EXPECT_EQ(drive_select(25), 0);
    EXPECT_EQ(last_dos_error.code, 15);
    EXPECT_STREQ(last_dos_error.text, "Invalid Drive");
}

// Requests are rounded up to 16-byte paragraphs: 17 bytes become 2 paragraphs (32 bytes), 47840 is
// exactly 2990 paragraphs, and 65535 becomes 4096 paragraphs (65536 bytes). Block 0 has no bytes.
TEST_F(dos_services, MemoryIsAskedForInParagraphs) {
    struct row {
        std::uint16_t bytes;
        std::size_t paragraphs;
    };
    for (const row& r : {row{47840, 2990}, row{49152, 3072}, row{1, 1}, row{16, 1}, row{17, 2}, row{65535, 4096}}) {
        mem_block block = mem_alloc(r.bytes);
        ASSERT_NE(block, 0) << r.bytes;
        EXPECT_EQ(mem_bytes(block).size(), r.paragraphs * 16) << r.bytes;
        EXPECT_EQ(mem_free(block), block);
    }
    EXPECT_TRUE(mem_bytes(0).empty());
}

// mem_free returns its argument. For block 0 it neither calls DOS nor touches the record, so code
// 2 remains; an unknown block records code 9.
TEST_F(dos_services, FreeingBlockZeroDoesNothingAndAFailedFreeIsRecorded) {
    record_a_failure();
    EXPECT_EQ(mem_free(0), 0);
    EXPECT_EQ(last_dos_error.code, 2);
    EXPECT_EQ(mem_free(0x1234), 0x1234);
    EXPECT_EQ(last_dos_error.code, 9);
    EXPECT_STREQ(last_dos_error.text, "Invalid Memory Block");
}

TEST_F(dos_services, RunningOutOfMemoryIsRecorded) {
    // The arena holds eight blocks of 4096 paragraphs but not a ninth, and that failure records
    // code 8.
    for (int i = 0; i < 8; ++i) ASSERT_NE(mem_alloc(65535), 0);
    EXPECT_EQ(mem_alloc(65535), 0);
    EXPECT_EQ(last_dos_error.code, 8);
    EXPECT_STREQ(last_dos_error.text, "Insufficient Memory");
}

// Short reads and end of file count as successes and leave code 0. A seek from the end (method 2)
// returns the size, 3. After close the handle is invalid, so seek returns 0 and seek, read and
// write each record code 6.
TEST_F(dos_services, ShortTransfersAndFailedSeeks) {
    kes_test::write_file(host("SHORT"), "abc");
    dos_handle handle = file_open("SHORT", open_read_write);
    char buffer[10];
    EXPECT_EQ(file_read(buffer, sizeof buffer, handle), 3);  // short, not a failure
    EXPECT_EQ(last_dos_error.code, 0);
    EXPECT_EQ(file_read(buffer, sizeof buffer, handle), 0);  // end of file
    EXPECT_EQ(last_dos_error.code, 0);
    EXPECT_EQ(file_seek(handle, 0, 2), 3u);
    file_close(handle);
    EXPECT_EQ(file_seek(handle, 0, 2), 0u);  // a failed seek gives no position
    EXPECT_EQ(last_dos_error.code, 6);
    EXPECT_EQ(file_read(buffer, 1, handle), 0);
    EXPECT_EQ(last_dos_error.code, 6);
    EXPECT_EQ(file_write(buffer, 1, handle), 0);
    EXPECT_EQ(last_dos_error.code, 6);
}

// The written bytes only replace KES.PRM on commit. A second commit on the same handle fails with
// code 6. A read-only target makes the staged create fail with code 5 and leaves the file's
// contents as they were.
TEST_F(dos_services, StagedFilesThroughTheWrappers) {
    kes_test::write_file(host("KES.PRM"), "old");
    dos_handle handle = file_create_staged("KES.PRM", attribute_normal);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(file_write("new", 3, handle), 3);
    EXPECT_EQ(file_commit(handle), 1);
    EXPECT_EQ(kes_test::read_file(host("KES.PRM")), "new");
    EXPECT_EQ(file_commit(handle), 0);
    EXPECT_EQ(last_dos_error.code, 6);

    ::chmod(host("KES.PRM").c_str(), 0444);
    EXPECT_EQ(file_create_staged("KES.PRM", attribute_normal), 0);
    EXPECT_EQ(last_dos_error.code, 5);
    EXPECT_STREQ(last_dos_error.text, "Access Denied");
    EXPECT_EQ(kes_test::read_file(host("KES.PRM")), "new");
    file_abandon(0);  // nothing happens
}

#ifdef KES_FAULT_INJECTION
// Each rule makes the host's open fail with the given errno, and the test checks the DOS text it
// maps to. The reset before each rule keeps earlier rules from still applying.
TEST_F(dos_services, HostFailuresShowTheirTexts) {
    kes_test::write_file(host("KES.PRM"), "record");
    struct row {
        const char* rule;
        const char* text;
    };
    for (const row& r : {row{"open:KES.PRM:EAGAIN", "Sharing Violation"}, row{"open:KES.PRM:EROFS", "Disk Write-Protected"},
                         row{"open:KES.PRM:EMFILE", "Too Many Open Files"}}) {
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(r.rule));
        EXPECT_EQ(file_open("KES.PRM", open_read_write), 0);
        EXPECT_STREQ(last_dos_error.text, r.text) << r.rule;
    }
}
#endif

}  // namespace
