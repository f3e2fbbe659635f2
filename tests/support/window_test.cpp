// Text windows on the display path: layout from the item list, frames,
// titles, fields and shadow drawn cell by cell, the screen under a window
// saved and restored, two windows at once, redraw, tunes, and bad input.
#include <array>
#include <cstring>
#include <vector>

#include "base/little_endian.h"
#include "screen_picture.h"
#include "support/dos.h"
#include "support/near_ref.h"

namespace {

// A window record as the parameter record holds it when no keyword sets it.
void default_record(std::span<std::uint8_t> record) {
    std::fill(record.begin(), record.end(), 0);
    const std::pair<int, std::uint8_t> set[] = {{0, 0x07}, {2, 0x03}, {3, 0x07}, {4, 0x78}, {5, 0x0A},
                                                {6, 0x02}, {7, 0x30}, {11, 0xFF}, {12, 0x20}, {13, 0x01},
                                                {14, 0x20}, {15, 0x07}, {16, 0x20}, {17, 0x01}, {18, 0x01},
                                                {69, 0x01}};
    for (const auto& [byte, value] : set) record[byte] = value;
}

// Data of the program that item lists name (kept in place while they are
// named). Item lists are little-endian words, as the layer reads them.
using item_list = std::array<std::uint8_t, 96>;
item_list items{};
item_list other_items{};
char title[16] = "\x02\x0C" "Title";
char long_text[16] = "abcdefgh";
char short_text[8] = "xy";
char no_text[1] = "";
std::array<std::uint8_t, 2> word_of_long_text{};

struct windows : screen_fixture {
    std::array<std::uint8_t, 2 * window_record_bytes> records{};
    window_record_view record{records.data(), window_record_bytes};                       // the first
    window_record_view second{records.data() + window_record_bytes, window_record_bytes};  // and the second
    near_data data;
    bool sound = false;  // the sound switch
    std::vector<std::uint8_t> before;

    void SetUp() override {
        screen_fixture::SetUp();
        default_record(record);
        default_record(second);
        screen_init();
        fill_screen_pattern();
        before = video_snapshot();
        put_u16le(word_of_long_text, 0, ref(long_text, sizeof long_text));
    }
    near_ref ref(const void* area, std::size_t size) { return data.of(area, size); }
    void set_items(item_list& list, std::span<std::uint8_t> target, std::initializer_list<std::uint16_t> words) {
        list.fill(0);
        std::size_t at = 0;
        for (const std::uint16_t word : words) put_u16le(list, 2 * at++, word);
        put_u16le(target, window_byte::item_list, ref(list.data(), sizeof list));
    }
    static std::uint16_t u16(std::span<const std::uint8_t> bytes, std::size_t at) { return get_u16le(bytes, at); }
    void open_first() { window_open(record, data, sound); }
    void close_first() { window_close(record, sound); }
};

TEST_F(windows, TitleFieldsAndShadowCellByCell) {
    // Title after two frame characters; the left field cut to width - 1; a
    // margin of two and a gap of one; fill up to the frame.
    record[window_byte::left_margin] = 2;
    record[window_byte::field_gap] = 1;
    record[window_byte::display_attr] = 0x5A;
    set_items(items, record, {1, ref(title, sizeof title), 0xFD, 10, 5,
                              0x14, 6, 0, ref(long_text, sizeof long_text), 5, 0, ref(short_text, sizeof short_text),
                              0x14, 6, 0, ref(no_text, sizeof no_text), 5, 0, ref(short_text, sizeof short_text),
                              0x1A});
    open_first();
    // Frame width 6 + 5 + 2 = 13 at columns 11 .. 23, rows 5 .. 8; shadow
    // in column 10 and row 9. The right field is cut by the frame; in the
    // second row the empty left field takes no room.
    expect_screen(before, 9, 4,
                  {".................",
                   "..┌──Title────┐..",
                   "..│  abcde xy │..",
                   "..│   xy      │..",
                   "..└───────────┘..",
                   ".................",
                   "................."},
                  {".................",
                   "..FFFTTTTTFFFFF..",
                   ".SFDDDDDDDDDDDF..",
                   ".SFDDDDDDDDDDDF..",
                   ".SFFFFFFFFFFFFF..",
                   ".SSSSSSSSSSSSS...",
                   "................."},
                  {{'F', 0x07}, {'T', 0x78}, {'D', 0x5A}, {'S', 0x07}});
    EXPECT_EQ(record[window_byte::left], 10);
    EXPECT_EQ(record[window_byte::top], 5);
    EXPECT_EQ(record[window_byte::width], 13);
    EXPECT_EQ(record[window_byte::height], 4);
    EXPECT_EQ(record[window_byte::shown], 1);
    EXPECT_EQ(record[window_byte::layout_state], 1);
    // The area saved is two columns wider and two rows higher than the frame.
    EXPECT_EQ(record[window_byte::saved_width], 15);
    EXPECT_EQ(record[window_byte::saved_height], 6);
    EXPECT_EQ(u16(record, window_byte::saved_size), 2 * 15 * 6);
    EXPECT_EQ(u16(record, window_byte::saved_offset), (5 * 80 + 10) * 2);
    EXPECT_NE(u16(record, window_byte::saved_block), 0);
    EXPECT_EQ(record[window_byte::text_attr], 0x07);  // = BorderAttr
    EXPECT_EQ(screen_state.attribute, 0x07);
    EXPECT_EQ(u16(record, window_byte::previous_window), 0xFFFF);  // no window in front of it
    EXPECT_EQ(u16(record, window_byte::previous_window + 2), 0);

    close_first();
    EXPECT_EQ(video_snapshot(), before);
    EXPECT_EQ(record[window_byte::shown], 0);
    EXPECT_EQ(u16(record, window_byte::saved_block), 0);
    EXPECT_EQ(u16(record, window_byte::previous_window), 0);
}

TEST_F(windows, EveryFrameStyle) {
    struct row {
        std::uint8_t style;
        std::array<std::uint8_t, 6> characters;  // top-left, top-right, horizontal, vertical, bottom-left, bottom-right
    };
    const row styles[] = {
        {0, {0xDA, 0xBF, 0xC4, 0xB3, 0xC0, 0xD9}}, {1, {0xC9, 0xBB, 0xCD, 0xBA, 0xC8, 0xBC}},
        {2, {0xD5, 0xB8, 0xCD, 0xB3, 0xD4, 0xBE}}, {3, {0xD6, 0xB7, 0xC4, 0xBA, 0xD3, 0xBD}},
        {4, {0x20, 0x20, 0x20, 0x20, 0x20, 0x20}}, {5, {0xB0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0}},
        {6, {6, 6, 6, 6, 6, 6}},                   {0xDB, {0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB}},
    };
    set_items(items, record, {0xFD, 20, 2, 0x14, 4, 0, ref(short_text, sizeof short_text), 4, 0,
                              ref(short_text, sizeof short_text), 0x1A});
    for (const row& r : styles) {
        record[window_byte::border_type] = r.style;
        open_first();
        // Frame from column 21: width 10, height 3.
        EXPECT_EQ(cell_at(21, 2).character, r.characters[0]) << int{r.style};
        EXPECT_EQ(cell_at(30, 2).character, r.characters[1]) << int{r.style};
        EXPECT_EQ(cell_at(25, 2).character, r.characters[2]) << int{r.style};
        EXPECT_EQ(cell_at(21, 3).character, r.characters[3]) << int{r.style};
        EXPECT_EQ(cell_at(30, 3).character, r.characters[3]) << int{r.style};
        EXPECT_EQ(cell_at(21, 4).character, r.characters[4]) << int{r.style};
        EXPECT_EQ(cell_at(25, 4).character, r.characters[2]) << int{r.style};
        EXPECT_EQ(cell_at(30, 4).character, r.characters[5]) << int{r.style};
        close_first();
        ASSERT_EQ(video_snapshot(), before);
    }
}

TEST_F(windows, FieldsReadThroughWordsAndWithoutShadow) {
    record[window_byte::shadow_on] = 0;
    set_items(items, record, {0xFD, 0, 0, 0xFF, 0xFF01, 0,
                              0x14, 9, 0, ref(word_of_long_text.data(), 2), 3, 0, ref(short_text, sizeof short_text),
                              0x1A});
    open_first();
    // Without a shadow the frame starts at the area's left column.
    EXPECT_EQ(text_at(1, 1, 12), " abcdefghxy ");
    EXPECT_EQ(cell_at(0, 1).character, 0xB3);
    EXPECT_EQ(cell_at(0, 3).attribute, before[0x8000 + 3 * 160 + 1]);  // no shadow row
    close_first();
    EXPECT_EQ(video_snapshot(), before);
}

TEST_F(windows, AnUndefinedWordMakesTheListInvalidAndNothingIsShown) {
    set_items(items, record, {0xFD, 5, 5, 0x14, 6, 0, ref(short_text, sizeof short_text), 4, 0, 0, 0x33, 0x1A});
    open_first();
    EXPECT_EQ(record[window_byte::layout_state], 0xFF);
    EXPECT_EQ(record[window_byte::shown], 0);
    EXPECT_EQ(video_snapshot(), before);
    // A record that names no item list shows nothing.
    put_u16le(record, window_byte::item_list, 0x7777);
    open_first();
    EXPECT_EQ(record[window_byte::layout_state], 0xFF);
    EXPECT_EQ(video_snapshot(), before);
}

TEST_F(windows, RedrawOnlyWhenMarkedAndCloseRestoresOnce) {
    set_items(items, record, {0xFD, 30, 8, 0x14, 6, 0, ref(short_text, sizeof short_text), 4, 0,
                              ref(short_text, sizeof short_text), 0x1A});
    record[window_byte::redraw] = 0;
    open_first();
    const auto shown = video_snapshot();
    screen_write_at("##", 33, 9);  // over the window
    open_first();                  // shown, no redraw asked
    EXPECT_EQ(text_at(33, 9, 2), "##");
    record[window_byte::redraw] = 1;
    open_first();  // drawn again in place
    EXPECT_EQ(video_snapshot(), shown);
    close_first();
    EXPECT_EQ(video_snapshot(), before);  // what was there at the first showing
    screen_write_at("after", 33, 9);
    const auto later = video_snapshot();
    close_first();
    EXPECT_EQ(video_snapshot(), later);
}

TEST_F(windows, AWindowOverAnotherGivesBackWhatItCovered) {
    set_items(items, record, {0xFD, 5, 5, 0x14, 10, 0, ref(short_text, sizeof short_text), 4, 0, 0, 0x1A});
    set_items(other_items, second, {0xFD, 8, 6, 0x14, 10, 0, ref(long_text, sizeof long_text), 4, 0, 0, 0x1A});
    open_first();
    const auto first_shown = video_snapshot();

    window_open(second, data, sound);
    EXPECT_NE(video_snapshot(), first_shown);
    window_close(second, sound);
    EXPECT_EQ(video_snapshot(), first_shown);
    close_first();
    EXPECT_EQ(video_snapshot(), before);
}

TEST_F(windows, WithoutMemoryForTheScreenTheWindowIsShownAndStaysAfterClosing) {
    std::vector<mem_block> taken;
    for (std::uint16_t size : {65520, 4096, 256, 16})
        for (mem_block b; (b = mem_alloc(size)) != 0;) taken.push_back(b);
    set_items(items, record, {0xFD, 5, 5, 0x14, 10, 0, ref(short_text, sizeof short_text), 4, 0, 0, 0x1A});
    open_first();
    EXPECT_EQ(u16(record, window_byte::saved_block), 0);
    EXPECT_EQ(record[window_byte::shown], 1);
    const auto shown = video_snapshot();
    EXPECT_NE(shown, before);
    close_first();
    EXPECT_EQ(video_snapshot(), shown);
    for (mem_block b : taken) mem_free(b);
}

TEST_F(windows, WindowsLargerThanTheScreenOrPlacedOffItStayInsideVideoMemory) {
    struct row {
        std::uint16_t column, row, width, height;
    };
    for (const row& r : {row{0, 0, 500, 300}, row{70, 20, 60, 10}, row{250, 250, 40, 4}, row{79, 24, 3, 3}}) {
        set_items(items, record, {0xFD, r.column, r.row, 0xFE, r.width, r.height,
                                  0x14, 400, 0, ref(long_text, sizeof long_text), 400, 0, 0, 0x1A});
        open_first();
        EXPECT_LE(record[window_byte::width] + record[window_byte::left], 80 + 250);
        EXPECT_GE(record[window_byte::width], 3);
        EXPECT_GE(record[window_byte::height], 3);
        close_first();
        EXPECT_EQ(video_snapshot(), before) << r.column << "," << r.row;
    }
    // A size from the rows alone is cut to the screen.
    set_items(items, record, {0xFD, 0, 0, 0x14, 300, 0, 0, 300, 0, 0, 0x1A});
    open_first();
    EXPECT_EQ(record[window_byte::width], 79);
    close_first();
    // A window reaching the bottom moves up until it and its shadow fit.
    set_items(items, record, {0xFD, 2, 22, 0x14, 4, 0, 0, 4, 0, 0, 0x1A});
    open_first();
    EXPECT_EQ(record[window_byte::top], 20);  // 21 + 3 + 1 = 25 is not below 25 rows yet
    close_first();
    EXPECT_EQ(video_snapshot(), before);
}

TEST_F(windows, MonochromeShowsDisplayAttr30hAs70h) {
    video_set_mode(7);
    screen_init();
    set_items(items, record, {0xFD, 1, 1, 0x14, 6, 0, ref(short_text, sizeof short_text), 4, 0, 0, 0x1A});
    open_first();
    EXPECT_EQ(cell_at(3, 2, video_mono_segment), (shown_cell{' ', 0x70}));
    EXPECT_EQ(cell_at(4, 2, video_mono_segment), (shown_cell{'x', 0x70}));
    EXPECT_EQ(cell_at(2, 1, video_mono_segment).attribute, 0x07);  // the frame keeps 07h
    close_first();
}

// Tone events of the tunes: a note of length 0 is a click of one fast tick
// and one silent tick; the tone is the top octave halved (8 - octave) times.
std::vector<tone_event> clicks(std::initializer_list<std::uint16_t> frequencies) {
    std::vector<tone_event> events;
    for (std::uint16_t f : frequencies) {
        events.push_back({f, 1});
        events.push_back({0, 1});
    }
    return events;
}

TEST_F(windows, WhistleMenuPlaysItsTunesWhenTheSoundSwitchIsOn) {
    sound = true;
    record[window_byte::whistle_menu] = 1;
    set_items(items, record, {0xFD, 5, 5, 0x14, 6, 0, 0, 4, 0, 0, 0x1A});

    const std::uint64_t start = timer_now_us();
    open_first();
    const auto opened = std::vector<tone_event>(speaker_events().begin(), speaker_events().end());
    // Tune 1 (notes 50 55 60), then tune 0 (notes 50 to 82 in steps of 4).
    auto expected = clicks({293, 392, 523});
    for (const tone_event& e : clicks({293, 370, 466, 587, 740, 932, 1174, 1480, 1864})) expected.push_back(e);
    EXPECT_EQ(opened, expected);
    // 24 fast ticks of 5966 / 1193182 s.
    EXPECT_NEAR(static_cast<double>(timer_now_us() - start), 24 * 5000.1, 24.0);

    speaker_events_clear();
    close_first();
    const auto closed = std::vector<tone_event>(speaker_events().begin(), speaker_events().end());
    EXPECT_EQ(closed, clicks({1661, 1244, 932, 698, 523, 392, 293}));

    speaker_events_clear();
    sound = false;  // switch off: silence
    open_first();
    close_first();
    EXPECT_TRUE(speaker_events().empty());
}

TEST_F(windows, ChatterMenuPlaysTuneOneWhenAShownWindowIsDrawnAgain) {
    sound = true;
    record[window_byte::chatter_menu] = 1;
    set_items(items, record, {0xFD, 5, 5, 0x14, 6, 0, 0, 4, 0, 0, 0x1A});
    open_first();
    EXPECT_TRUE(speaker_events().empty());
    open_first();  // redraw flag set
    EXPECT_EQ(std::vector<tone_event>(speaker_events().begin(), speaker_events().end()), clicks({293, 392, 523}));
    close_first();
}

}  // namespace
