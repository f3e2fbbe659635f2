// The emulated video memory and BIOS data: where cells land, what lies
// outside, and the modes tests can select.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/bios.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace {

struct video_memory_test : ::testing::Test {
    void SetUp() override {
        terminal_screen_disable();
        video_set_mode(3);
    }
};

std::vector<std::uint8_t> load(std::uint16_t segment, std::uint16_t offset, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    video_load(segment, offset, bytes);
    return bytes;
}

TEST_F(video_memory_test, ColourAndMonochromeModesInTheBiosData) {
    EXPECT_EQ(bios_read_byte(bios_video_mode), 3);
    EXPECT_EQ(bios_read_word(bios_columns), 80);
    EXPECT_EQ(bios_read_byte(bios_last_row), 24);
    EXPECT_EQ(bios_read_word(bios_crt_port), 0x3D4);
    video_set_mode(7);
    EXPECT_EQ(bios_read_byte(bios_video_mode), 7);
    EXPECT_EQ(bios_read_word(bios_crt_port), 0x3B4);
    EXPECT_EQ(bios_read_byte(0x1000), 0);  // past the data area
}

TEST_F(video_memory_test, MemoryStartsBlankAndKeepsWhatIsStored) {
    EXPECT_EQ(load(0xB800, 0, 4), (std::vector<std::uint8_t>{' ', 7, ' ', 7}));
    const std::array<std::uint8_t, 4> cells{'O', 0x1F, 'K', 0x1F};
    video_store(0xB800, 160, cells);
    EXPECT_EQ(load(0xB800, 160, 4), std::vector<std::uint8_t>(cells.begin(), cells.end()));
    EXPECT_EQ(load(0xB000, 0x8000 + 160, 4), std::vector<std::uint8_t>(cells.begin(), cells.end()));  // same address
    EXPECT_EQ(video_memory()[0x8000 + 160], 'O');
}

TEST_F(video_memory_test, NothingIsStoredOutsideAndOutsideReadsAsFF) {
    const std::array<std::uint8_t, 6> bytes{1, 2, 3, 4, 5, 6};
    // B800:7FFE is the last word of video memory; the rest lies beyond it.
    video_store(0xB800, 0x7FFE, bytes);
    EXPECT_EQ(load(0xB800, 0x7FFE, 4), (std::vector<std::uint8_t>{1, 2, 0xFF, 0xFF}));
    // Below B000:0000 nothing either; the part inside is stored.
    video_store(0xAFFF, 0x000C, bytes);
    EXPECT_EQ(load(0xB000, 0, 4), (std::vector<std::uint8_t>{5, 6, ' ', 7}));
    // The offset wraps inside its segment, as on the PC.
    video_store(0xB000, 0xFFFE, bytes);
    EXPECT_EQ(load(0xB000, 0, 4), (std::vector<std::uint8_t>{3, 4, 5, 6}));
    EXPECT_EQ(load(0xC000, 0, 2), (std::vector<std::uint8_t>{0xFF, 0xFF}));
}

TEST_F(video_memory_test, TheCursorOfEachPage) {
    video_set_cursor(0, 12, 40);
    video_set_cursor(1, 3, 4);
    EXPECT_EQ(video_get_cursor(0).row, 12);
    EXPECT_EQ(video_get_cursor(0).column, 40);
    EXPECT_EQ(bios_read_word(bios_cursor_table + 2), 0x0304);
    video_set_cursor(9, 1, 1);  // no such page
    EXPECT_EQ(video_get_cursor(9).row, 0);
}

}  // namespace
