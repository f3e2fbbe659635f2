// The direct screen writer: positions, control bytes, wrapping, scrolling,
// the monochrome rule and the hardware cursor.
#include <unistd.h>

#include <string>

#include "screen_fixture.h"

namespace {

using screen_writer = screen_fixture;

// Characters and attributes of the 80 × 25 cells of page 0.
std::string visible_page() {
    std::string page;
    for (std::uint16_t row = 0; row < 25; ++row)
        for (std::uint16_t column = 0; column < 80; ++column) {
            page += static_cast<char>(cell_at(column, row).character);
            page += static_cast<char>(cell_at(column, row).attribute);
        }
    return page;
}

TEST_F(screen_writer, InitTakesTheBiosDataAndTheWholeScreenAsRegion) {
    screen_state.attribute = 0x1F;
    screen_init();
    EXPECT_EQ(screen_state.video_mode, 3);
    EXPECT_EQ(screen_state.columns, 80);
    EXPECT_EQ(screen_state.rows, 25);
    EXPECT_EQ(screen_state.video_segment, 0xB800);
    EXPECT_EQ(screen_state.attribute, 0x07);
    EXPECT_EQ(screen_state.region.enabled, 1);
    EXPECT_EQ(screen_state.region.bottom, 24);
    EXPECT_EQ(screen_state.region.right, 79);
    EXPECT_EQ(screen_state.output_flags, 0x0F);
}

TEST_F(screen_writer, TextGoesToItsCellsInTheCurrentAttributeAndTheCursorStays) {
    screen_init();
    screen_state.attribute = 0x1E;
    screen_state.cursor_column = 7;
    screen_state.cursor_row = 9;
    screen_write_at("Kestrel", 10, 4);
    EXPECT_EQ(text_at(10, 4, 7), "Kestrel");
    EXPECT_EQ(cell_at(10, 4), (shown_cell{'K', 0x1E}));
    EXPECT_EQ(cell_at(17, 4), (shown_cell{' ', 0x07}));
    EXPECT_EQ(screen_state.cursor_column, 7);
    EXPECT_EQ(screen_state.cursor_row, 9);
    EXPECT_EQ(video_get_cursor(0).row, 4);  // the hardware cursor stays after the text
    EXPECT_EQ(video_get_cursor(0).column, 17);
}

TEST_F(screen_writer, ControlBytes) {
    screen_init();
    // A leading CR LF puts the first visible line on row 1.
    screen_write_at("\r\nline one\r\nline two", 0, 0);
    EXPECT_EQ(text_at(0, 0, 8), std::string(8, ' '));
    EXPECT_EQ(text_at(0, 1, 8), "line one");
    EXPECT_EQ(text_at(0, 2, 8), "line two");
    // A carriage return goes back to the start column, not to column 0.
    screen_write_at("abc\r\nde", 20, 5);
    EXPECT_EQ(text_at(20, 6, 2), "de");
    // Backspace steps back over a cell; at column 0 it stays.
    screen_write_at("xy\bz", 30, 7);
    EXPECT_EQ(text_at(30, 7, 3), "xz ");
    screen_write_at("\bq", 0, 8);
    EXPECT_EQ(cell_at(0, 8).character, 'q');
    // A tab is eight blanks wherever it stands.
    screen_write_at("####", 40, 9);
    screen_write_at("a\tb", 41, 9);
    EXPECT_EQ(text_at(40, 9, 11), "#a        b");
}

TEST_F(screen_writer, OutputFlagsTurnCarriageReturnAndLineFeedOff) {
    screen_init();
    screen_state.output_flags = 0;
    screen_write_at("ab\r\ncd", 5, 5);
    EXPECT_EQ(text_at(5, 5, 4), "abcd");
}

TEST_F(screen_writer, BellGoesToStandardOutputAndIsNotStored) {
    screen_init();
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const int saved_output = dup(1);
    dup2(pipe_ends[1], 1);
    screen_write_at("a\ab", 0, 3);
    dup2(saved_output, 1);
    close(saved_output);
    close(pipe_ends[1]);
    char out[8] = {};
    EXPECT_EQ(read(pipe_ends[0], out, sizeof out), 1);
    close(pipe_ends[0]);
    EXPECT_EQ(out[0], '\a');
    EXPECT_EQ(text_at(0, 3, 2), "ab");
}

TEST_F(screen_writer, TextPastTheRightEdgeContinuesOnTheNextRow) {
    screen_init();
    screen_write_at("12345", 77, 2);
    EXPECT_EQ(text_at(77, 2, 3), "123");
    EXPECT_EQ(text_at(0, 3, 2), "45");
    // A start column beyond the edge lands on the following row.
    screen_write_at("far", 83, 2);
    EXPECT_EQ(text_at(3, 3, 3), "far");
    // More than the 140 cells of the cell buffer are all stored.
    screen_write_at(std::string(200, 'w').c_str(), 0, 10);
    EXPECT_EQ(text_at(0, 10, 80) + text_at(0, 11, 80) + text_at(0, 12, 40), std::string(200, 'w'));
}

TEST_F(screen_writer, ACursorPastTheRightEdgeWrapsToColumnZeroOfTheNextRow) {
    screen_init();
    screen_write_at("ab\b", 78, 2);
    EXPECT_EQ(text_at(78, 2, 2), "ab");
    EXPECT_EQ(video_get_cursor(0).row, 3);
    EXPECT_EQ(video_get_cursor(0).column, 0);
}

TEST_F(screen_writer, OutputBelowTheBottomScrollsTheRegionUnlessNoScroll) {
    screen_init();
    screen_write_at("top", 0, 0);
    screen_write_at("bottom", 0, 24);
    screen_state.attribute = 0x4F;
    screen_write_at("new", 0, 25);
    EXPECT_EQ(text_at(0, 0, 3), "   ");            // row 1 moved up into row 0
    EXPECT_EQ(text_at(0, 23, 6), "bottom");
    EXPECT_EQ(text_at(0, 24, 4), "new ");
    EXPECT_EQ(cell_at(50, 24), (shown_cell{' ', 0x4F}));  // the new line is blank in the attribute

    const std::string page = visible_page();
    screen_state.no_scroll = 1;
    screen_write_at("off", 0, 25);
    EXPECT_EQ(text_at(0, 25, 3), "off");  // beyond the page, still in video memory
    // Far positions wrap inside the video segment or fall outside video
    // memory; either way the page stays and nothing is stored elsewhere.
    screen_write_at("lost", 0, 1000);
    screen_write_at("lost", 65535, 65535);
    EXPECT_EQ(visible_page(), page);
}

TEST_F(screen_writer, WithTheRegionDisabledPositionsAreAbsolute) {
    screen_state.region = {0, 5, 5, 20, 70};
    screen_write_at("abs", 2, 2);
    EXPECT_EQ(text_at(2, 2, 3), "abs");
    screen_state.region.enabled = 1;
    screen_write_at("rel", 2, 2);
    EXPECT_EQ(text_at(7, 7, 3), "rel");
}

TEST_F(screen_writer, MonochromeShowsAttributes10hAndAboveAs70h) {
    video_set_mode(7);
    screen_init();
    EXPECT_EQ(screen_state.video_segment, 0xB000);
    screen_state.attribute = 0x1E;
    screen_write_at("mono", 0, 0);
    EXPECT_EQ(cell_at(0, 0, video_mono_segment), (shown_cell{'m', 0x70}));
    screen_state.attribute = 0x0F;
    screen_write_at("bright", 0, 1);
    EXPECT_EQ(cell_at(0, 1, video_mono_segment), (shown_cell{'b', 0x0F}));
    EXPECT_EQ(cell_at(0, 0), (shown_cell{' ', 0x07}));  // nothing at B800
}

}  // namespace
