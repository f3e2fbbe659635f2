// The directory stage in-process: trailing backslashes, and the current drive
// and directories put back exactly after the checks and the walks.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "support/dos.h"
#include "assembler/directory_creation.h"
#include "assembler/directory_paths.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "common/test_support.h"
#include "control_text_fixture.h"
#include "platform/host.h"
#include "platform/host_faults.h"
#include "record/prm_record.h"
#include "support/dos.h"

namespace {

using kes_test::is_directory;
using kes_test::temp_dir;

TEST(DirectoryPaths, TrailingBackslashAddedAndDropped) {
    const struct {
        const char* path;
        const char* added;
        const char* dropped;
    } cases[] = {
        {"", "", ""},
        {"C", "C", "C"},
        {"\\", "\\", ""},
        {"C:", "C:\\", "C:"},
        {"C:\\", "C:\\", "C:"},
        {"C:\\KES", "C:\\KES\\", "C:\\KES"},
        {"C:\\KES\\\\", "C:\\KES\\\\", "C:\\KES\\"},  // only one goes
        {"C:/KES/", "C:/KES/\\", "C:/KES/"},        // a slash is no backslash
    };
    for (const auto& c : cases) {
        std::array<char, 16> added{};
        std::strcpy(added.data(), c.path);
        add_trailing_backslash(added);
        EXPECT_STREQ(added.data(), c.added) << c.path;
        std::array<char, 16> dropped{};
        std::strcpy(dropped.data(), c.path);
        drop_trailing_backslash(dropped);
        EXPECT_STREQ(dropped.data(), c.dropped) << c.path;
    }
}

TEST(DirectoryPaths, NoBackslashWithoutRoomForIt) {
    std::array<char, 4> full{'C', ':', 'X', '\0'};
    add_trailing_backslash(full);
    EXPECT_STREQ(full.data(), "C:X");
}

// Drives C: and D: on scratch folders, the image allocated, the control text
// set; cfgc "starts" in `start` (below drive C).
struct directory_checks : ::testing::Test {
    temp_dir drive_c;
    temp_dir drive_d;

    void start_in(const std::string& start) {
        host_config config;
        config.drives[2] = drive_c.path;
        config.drives[3] = drive_d.path;
        config.working_dir = start.empty() ? drive_c.path : drive_c / start;
        kes_test::make_dirs(config.working_dir);
        host_init(config);
#ifdef KES_FAULT_INJECTION
        host_fault_reset();
#endif
        block = prm_alloc();
        ASSERT_NE(block, 0);
        record = prm_record(mem_bytes(block));
    }
    void TearDown() override { mem_free(block); }
    // The directory fields from the control text, then the directories made.
    void directory_stages(const std::string& text) {
        const control_text& control = kes_test::set_control_text(text);
        directory_field_stage(control, record);
        directory_creation_stage(control, record);
    }
    mem_block block = 0;
    prm_record record;
    static std::string current() {
        std::array<char, 70> text{};
        return dir_current(text.data()) != nullptr ? text.data() : "(unreadable)";
    }
    // The current directory of another drive, read by selecting it; the
    // drive selected before is selected again.
    static std::string directory_of(std::uint8_t drive) {
        std::array<char, 70> before{};
        dir_current(before.data());
        drive_select(drive);
        std::string text = current();
        drive_select(static_cast<std::uint8_t>(before[0] - 'A'));
        return text;
    }
};

TEST_F(directory_checks, StartedAtTheRootTheRootIsCurrentAgain) {
    kes_test::make_dirs(drive_c / "KES/MAIL");
    start_in("");
    directory_stages("; x\r\nMAILIN C:\\KES\\MAIL\r\nMAILOUT C:\\KES\\MAIL\\OUT\r\n");
    EXPECT_EQ(current(), "C:");
    EXPECT_TRUE(is_directory(drive_c / "KES/MAIL/OUT"));
    EXPECT_EQ(last_dos_error.code, 0);
}

TEST_F(directory_checks, AnotherDriveKeepsItsDirectoryAndTheStartIsCurrent) {
    kes_test::make_dirs(drive_d / "CAP");
    kes_test::make_dirs(drive_d / "WORK");
    start_in("KES");
    // D:\WORK is D's own current directory when the stage begins.
    ASSERT_NE(dir_change("D:\\WORK"), nullptr);
    ASSERT_NE(dir_change("C:\\KES"), nullptr);
    directory_stages("; x\r\nCAPTURES D:\\CAP\r\nMAILIN D:\\CAP\\IN\r\nMAILOUT D:OUT\r\n");
    EXPECT_EQ(current(), "C:\\KES");
    EXPECT_EQ(directory_of(3), "D:\\WORK");
    EXPECT_TRUE(is_directory(drive_d / "CAP/IN"));
    EXPECT_TRUE(is_directory(drive_d / "WORK/OUT"));  // D:OUT, from D's own directory
}

TEST_F(directory_checks, WalkOfAPathTooLongForThePrefixEndsAndGoesBack) {
    start_in("KES");
    // 79 characters: the one level before the 70th character exists, so no
    // DOS error is pending and no box is drawn into window record 32.
    const std::string level(60, 'A');
    const std::string path = "C:\\" + level + "\\" + std::string(15, 'B');
    kes_test::make_dirs(drive_c / level);
    EXPECT_FALSE(make_directory_path(record, path.c_str()));
    EXPECT_EQ(current(), "C:\\KES");
    EXPECT_FALSE(kes_test::file_exists(drive_c / level + "/" + std::string(15, 'B')));
    constexpr std::size_t box_border_type = 64 + 91 * 32 + 1;
    EXPECT_EQ(record.byte(box_border_type), 0);
}

TEST_F(directory_checks, AColonAtTheStartNamesNoDrive) {
    start_in("KES");
    const std::array<char, 5> path{':', 'X', '\\', 'Y', '\0'};
    EXPECT_TRUE(make_directory_path(record, path.data()));
    EXPECT_EQ(current(), "C:\\KES");
    EXPECT_EQ(last_dos_error.code, 0);
}

}  // namespace
