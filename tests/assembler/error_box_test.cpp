// cfgc's DOS error box: the box for a pending DOS error, cell by cell while
// it is shown, the screen under it afterwards, its timing, and the record
// and state it leaves.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/dos.h"
#include "../support/screen_picture.h"
#include "assembler/error_box.h"
#include "record/prm_record.h"
#include "support/dos.h"
#include "support/near_ref.h"

namespace {

// A clock that stands still until the program sleeps, and keeps a picture of
// video memory at the first sleep: the box is up then.
std::uint64_t clock_us = 0;
std::vector<std::uint8_t> while_shown;
std::uint64_t now_us() { return clock_us; }
void sleep_us(std::uint64_t delay) {
    if (while_shown.empty()) while_shown = video_snapshot();
    clock_us += delay;
}
constexpr timer_clock picture_clock{now_us, sleep_us};

constexpr std::size_t box_record = 64 + 91 * 32;  // window record 32 of the parameter record
constexpr std::size_t sound_switch = 5109;

const std::map<char, std::uint8_t> box_colours{{'F', 0x07}, {'T', 0x78}, {'D', 0x30}, {'S', 0x07}};

struct error_box : screen_fixture {
    std::vector<std::uint8_t> before;
    int screen = -1;  // the box is shown to someone: drawn on the null device

    void SetUp() override {
        screen_fixture::SetUp();
        screen = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(screen, 0);
        terminal_screen_use(screen);
        clock_us = ten_o_clock_us;
        while_shown.clear();
        timer_set_clock(&picture_clock);
        // The parameter record as cfgc holds it: window record 32 with the
        // values of a control file that sets no window keyword, and the
        // options block's sound switch on.
        block = mem_alloc(prm_assembler_block);
        ASSERT_NE(block, 0);
        record = prm_record(mem_bytes(block));
        auto image = record.image();
        std::fill(image.begin(), image.end(), 0);
        const std::pair<int, std::uint8_t> set[] = {{0, 0x07}, {2, 0x03}, {3, 0x07}, {4, 0x78}, {5, 0x0A},
                                                    {6, 0x02}, {7, 0x30}, {11, 0xFF}, {12, 0x20}, {13, 0x01},
                                                    {14, 0x20}, {15, 0x07}, {16, 0x20}, {17, 0x01}, {18, 0x01},
                                                    {69, 0x01}};
        for (const auto& [byte, value] : set) image[box_record + byte] = value;
        image[sound_switch] = 1;
        screen_init();
        fill_screen_pattern();
        screen_state.cursor_column = 12;
        screen_state.cursor_row = 17;
        screen_state.attribute = 0x1B;
        before = video_snapshot();
    }
    void TearDown() override {
        mem_free(block);
        terminal_screen_disable();
        ::close(screen);
        screen_fixture::TearDown();
    }
    std::span<std::uint8_t> box_window() { return record.image().subspan(box_record, 91); }
    mem_block block = 0;
    prm_record record;

    // Shows the box and checks it cell by cell, the screen after it, and
    // what it leaves behind.
    void expect_box(const char* second_text, const std::vector<std::string>& characters,
                    const std::vector<std::string>& attributes) {
        const char* const message = last_dos_error.text;
        ASSERT_NE(message, nullptr);
        dos_error_box(record, second_text);
        {
            SCOPED_TRACE(message);
            // The screen_picture checks read the live video memory: show
            // the picture taken while the box was up.
            const auto after = video_snapshot();
            restore_video(while_shown);
            expect_screen(before, 2, 2, characters, attributes, box_colours);
            restore_video(after);
        }
        EXPECT_EQ(video_snapshot(), before) << "the screen under the box is back";
        EXPECT_EQ(last_dos_error.code, 0);
        EXPECT_EQ(last_dos_error.text, nullptr);
        EXPECT_EQ(screen_state.cursor_column, 12);
        EXPECT_EQ(screen_state.cursor_row, 17);
        EXPECT_EQ(screen_state.attribute, 0x1B);
    }
    static void restore_video(const std::vector<std::uint8_t>& bytes) {
        // Put the cells back as they were (only page 0 matters here).
        const std::span<const std::uint8_t> page(bytes.data() + 0x8000, 4000);
        video_store(video_colour_segment, 0, page);
    }
};

TEST_F(error_box, FileNotFoundWithAnEmptySecondText) {
    ASSERT_EQ(file_open("MISSING.KBD", open_read_only), 0);
    // w1 = 14 + 2 raised to 20, w2 = 0 + 2: a frame 24 wide at column 4, row 3.
    expect_box("",
               {"............................",
                "..╔═══DOS Error══════════╗..",
                "..║ File Not Found       ║..",
                "..║                      ║..",
                "..╚══════════════════════╝..",
                "............................",
                "............................"},
               {"............................",
                "..FFFFTTTTTTTTTFFFFFFFFFFF..",
                ".SFDDDDDDDDDDDDDDDDDDDDDDF..",
                ".SFDDDDDDDDDDDDDDDDDDDDDDF..",
                ".SFFFFFFFFFFFFFFFFFFFFFFFF..",
                ".SSSSSSSSSSSSSSSSSSSSSSSS...",
                "............................"});
    // The bytes the box sets in window record 32.
    EXPECT_EQ(box_window()[1], 1);
    EXPECT_EQ(box_window()[8], 0);
    EXPECT_EQ(box_window()[19], 1);
    EXPECT_EQ(box_window()[69], 1);
    EXPECT_NE(box_window()[30] | box_window()[31] << 8, 0);
    EXPECT_EQ(box_window()[89], 0);  // no longer shown
}

TEST_F(error_box, TheLongestDosErrorTextIsCutTo37Characters) {
    last_dos_error = {16, dos_error_text_of(16)};
    expect_box("",
               {"..............................................",
                "..╔═══DOS Error════════════════════════════╗..",
                "..║ Removing Current Directory Not Allowe  ║..",
                "..║                                        ║..",
                "..╚════════════════════════════════════════╝..",
                "..............................................",
                ".............................................."},
               {"..............................................",
                "..FFFFTTTTTTTTTFFFFFFFFFFFFFFFFFFFFFFFFFFFFF..",
                ".SFDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDF..",
                ".SFDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDF..",
                ".SFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF..",
                ".SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS...",
                ".............................................."});
}

TEST_F(error_box, AFortyCharacterPathIsCutTo27Characters) {
    ASSERT_EQ(dir_change("C:\\NO\\SUCH"), nullptr);
    ASSERT_EQ(last_dos_error.code, 3);
    expect_box("C:\\KESTREL\\DOWNLOAD\\ARCHIVES\\MODEMS\\OLD1",
               {"......................................................",
                "..╔═══DOS Error════════════════════════════════════╗..",
                "..║ Path Not Found     C:\\KESTREL\\DOWNLOAD\\ARCHIVE ║..",
                "..║                                                ║..",
                "..╚════════════════════════════════════════════════╝..",
                "......................................................",
                "......................................................"},
               {"......................................................",
                "..FFFFTTTTTTTTTFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF..",
                ".SFDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDF..",
                ".SFDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDF..",
                ".SFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF..",
                ".SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS...",
                "......................................................"});
}

TEST_F(error_box, TheBoxStaysUpForAboutThreeSeconds) {
    last_dos_error = {2, dos_error_text_of(2)};
    const std::uint64_t start = clock_us;
    dos_error_box(record, "");
    // 20 ticks, then until 36 more ticks make two seconds.
    const double ticks = ticks_since(start);
    EXPECT_GE(ticks, 19.0 + 35.0);
    EXPECT_LE(ticks, 20.0 + 36.0);
}

TEST_F(error_box, AfterCtrlCOnlyTheTwoSecondsRemain) {
    break_flags.ctrl_c = 1;
    last_dos_error = {2, dos_error_text_of(2)};
    const std::uint64_t start = clock_us;
    dos_error_box(record, "");
    const double ticks = ticks_since(start);
    EXPECT_GE(ticks, 35.0);  // the first tick waited for may be partial
    EXPECT_LE(ticks, 36.0);
    EXPECT_EQ(video_snapshot(), before);
}

TEST_F(error_box, NoPendingErrorNoBox) {
    ASSERT_NE(file_create("WRITTEN.KBD", attribute_normal), 0);  // a success clears the record
    const std::uint64_t start = clock_us;
    dos_error_box(record, "");
    EXPECT_EQ(clock_us, start);
    EXPECT_TRUE(while_shown.empty());
    // After a box the error is gone, so a second call shows nothing.
    last_dos_error = {5, dos_error_text_of(5)};
    dos_error_box(record, "");
    const std::uint64_t after_first = clock_us;
    dos_error_box(record, "");
    EXPECT_EQ(clock_us, after_first);
}

TEST_F(error_box, WhistleMenuPlaysWhenTheSoundSwitchIsOn) {
    box_window()[10] = 1;  // WhistleMenu, from the control file
    last_dos_error = {2, dos_error_text_of(2)};
    dos_error_box(record, "");
    // Tune 1 and tune 0 on opening (12 notes), the closing tune (7 notes);
    // each note a click and a silent tick.
    EXPECT_EQ(speaker_events().size(), 2u * (3 + 9 + 7));
    speaker_events_clear();
    record.put_byte(sound_switch, 0);
    last_dos_error = {2, dos_error_text_of(2)};
    dos_error_box(record, "");
    EXPECT_TRUE(speaker_events().empty());
}

// Without a terminal nobody sees the box: what it would show goes to
// standard error as one line, and the run does not wait for it. It is still
// built as ever, so window record 32 carries the same bytes into KES.PRM.
TEST_F(error_box, UnseenTheBoxIsOneLineOnStandardErrorAndDoesNotWait) {
    terminal_screen_disable();
    const std::string said = drive / "said";
    const int file = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int saved = ::dup(2);
    ::dup2(file, 2);
    const std::uint64_t start = clock_us;
    last_dos_error = {15, dos_error_text_of(15)};
    dos_error_box(record, "Z:\\A\x1b[2K\r\n");  // a name from the control file, escaped on that line
    last_dos_error = {29, dos_error_text_of(29)};
    dos_error_box(record, "");
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    EXPECT_EQ(kes_test::read_file(said), "DOS Error: Invalid Drive Z:\\\\A\\e[2K\\r\\n\r\nDOS Error: Write error\r\n");
    EXPECT_EQ(clock_us, start) << "nothing waited for";
    EXPECT_EQ(video_snapshot(), before);
    EXPECT_EQ(last_dos_error.code, 0);
    EXPECT_EQ(box_window()[1], 1);
    EXPECT_EQ(box_window()[19], 1);
    EXPECT_EQ(box_window()[89], 0);
}

// The window layer reads the box's item list, and the words that hold the
// texts' references, as little-endian words: their bytes are the same on
// any host. Written out byte by byte; -1 marks a text reference.
TEST(error_box_items, TheItemListIsStoredAsLittleEndianWords) {
    message_box_items items;
    const near_ref list_reference = message_box_fill(items, "File Not Found", "C:\\X", "\x03\x0C" "DOS Error");
    const auto word_at = [](std::span<const std::uint8_t> bytes, std::size_t at) {
        return static_cast<std::uint16_t>(bytes[at] + 256 * bytes[at + 1]);
    };
    const std::span<const std::uint8_t> list = items.data.bytes(list_reference);  // w1 = 20, w2 = 4 + 2
    const std::vector<int> expected{
        0x01, 0x00, -1, -1,                                          // title
        0xFD, 0x00, 0x03, 0x00, 0x03, 0x00,                          // place: column 3, row 3
        0xFF, 0x00, 0x01, 0xFF, 0x01, 0xFF,                          // both fields through words
        0x14, 0x00, 0x14, 0x00, 0x00, 0x00, -1, -1, 0x06, 0x00, 0x00, 0x00, -1, -1,  // row 1
        0x14, 0x00, 0x14, 0x00, 0x00, 0x00, -1, -1, 0x06, 0x00, 0x00, 0x00, -1, -1,  // row 2
        0x05, 0x00, 0x00, 0x00,                                      // no footer block
        0x1A, 0x00,                                                  // end
    };
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] >= 0) {
            EXPECT_EQ(list[i], expected[i]) << "byte " << i;
        }
    // The title, and each field's word, which holds its text's reference.
    const auto text_of = [&](std::uint16_t reference) {
        const std::span<const std::uint8_t> text = items.data.bytes(reference);
        return std::string(text.begin(), std::find(text.begin(), text.end(), std::uint8_t{0}));
    };
    const auto field_text = [&](std::size_t at) { return text_of(word_at(items.data.bytes(word_at(list, at)), 0)); };
    EXPECT_EQ(text_of(word_at(list, 2)).substr(2), "DOS Error");
    EXPECT_EQ(field_text(22), "File Not Found");
    EXPECT_EQ(field_text(28), "C:\\X");
    EXPECT_EQ(field_text(36), "");
    EXPECT_EQ(field_text(42), "");
}

}  // namespace
