// The control file of a record of defaults, byte for byte against the golden
// file transcribed from the control-file format.
#include <gtest/gtest.h>

#include "disassembler/cfgd_fixture.h"

namespace {

using namespace cfgd_test;

const std::string golden_ctl() {
    return kes_test::read_file(kes_test::source_dir() + "/tests/golden/cfgd_defaults.ctl");
}

TEST_F(cfgd_fixture, DefaultsRecordGivesTheGoldenControlFile) {
    const outcome result = disassemble(defaults_record());
    EXPECT_EQ(result.console, accepted_console);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.ctl, golden_ctl());
}

TEST_F(cfgd_fixture, ControlFileStartsWithLineBreakAndNeverEndsWithOne) {
    const std::string ctl = disassemble(defaults_record()).ctl;
    ASSERT_GT(ctl.size(), 2u);
    EXPECT_EQ(ctl.substr(0, 2), "\r\n");
    EXPECT_NE(ctl.substr(ctl.size() - 2), "\r\n");
    EXPECT_EQ(ctl.substr(ctl.size() - 10), "\r\nALT-F12 ");
}

TEST_F(cfgd_fixture, GoldenFileHasTheCountsOfTheFormat) {
    // Guards the transcription itself: 75 user-menu lines, 139 key lines,
    // eleven prologue lines before the first banner.
    const auto lines = ctl_lines(golden_ctl());
    int menu_lines = 0;
    for (const auto& line : lines)
        if (line.rfind("User", 0) == 0) ++menu_lines;
    EXPECT_EQ(menu_lines, 75);

    std::size_t alt_banner = 0;
    while (alt_banner < lines.size() && lines[alt_banner] != ";;;  ALT A-Z, 1-0 ") ++alt_banner;
    int key_lines = 0;
    for (std::size_t i = alt_banner; i < lines.size(); ++i)
        if (lines[i][0] != ';') ++key_lines;
    EXPECT_EQ(key_lines, 139);
    EXPECT_EQ(lines[11], ";;; ============");
}

}  // namespace
