// The window stage: global attributes spread over all 50 records, the menu
// flags, the Fon and Dial records, and the lookup quirks kept on purpose
// (keywords found inside longer keywords, 0 meaning "keep the default").
#include <gtest/gtest.h>

#include <string>

#include "control_text_fixture.h"
#include "parse_fixture.h"

namespace {

using window_stage = kes_test::parsed_record;

// Records are 91 bytes each and start at byte 64 of the image. For example, window(48, 8) = 64 +
// 4368 + 8 = 4440, and the byte after record 49 is 64 + 91 * 50 = 4614.
constexpr std::size_t window(int record, int byte) { return 64 + 91 * record + byte; }

TEST_F(window_stage, AttributesFlagsAndFonDialQuirks) {
    // Each case is one byte: record 0 to 49, byte 0 to 90 within it, and the value it must hold
    // after its lines are parsed.
    const struct {
        const char* what;
        const char* lines;
        int record;
        int byte;
        int expected;
    } cases[] = {
        {"BorderAttr 0 keeps the default", "BorderAttr 0\r\n", 17, 0, 0x07},
        {"BorderAttr 0 keeps the Fon default too", "BorderAttr 0\r\n", 48, 0, 0x07},
        {"FonBorderAttr 0 sets 0", "FonBorderAttr 0\r\n", 48, 0, 0},
        {"FonBorderAttr leaves the others", "BorderAttr 9\r\nFonBorderAttr 0\r\n", 47, 0, 9},
        {"BORDERATTR is found inside FONBORDERATTR", "FonBorderAttr 12\r\n", 0, 0, 12},
        {"a general value reaches the Dial window", "BorderAttr 9\r\n", 49, 0, 9},
        {"BorderAttr 256 is 0 as a byte: the default stays", "BorderAttr 256\r\n", 0, 0, 0x07},
        {"BorderAttr 257 is 1", "BorderAttr 257\r\n", 5, 0, 1},
        {"digits up to the first other character", "SelectorAttr 12abc\r\n", 0, 6, 12},
        {"keyword last in the text, no value", "SelectorAttr", 0, 6, 0x02},
        {"TitleAttr after ITitleAttr takes the ITitleAttr value", "ITitleAttr 12\r\nTitleAttr 99\r\n", 0, 4, 12},
        {"TitleAttr before ITitleAttr", "TitleAttr 99\r\nITitleAttr 12\r\n", 0, 4, 99},
        {"DisplayATTR found inside FonDisplayAttr", "FonDisplayAttr 5\r\nDisplayATTR 6\r\n", 3, 7, 5},
        {"a Dial keyword sets only record 49", "DialDisplayAttr 66\r\n", 49, 7, 66},
        {"... while DISPLAYATTR found in it sets the others", "DialDisplayAttr 66\r\n", 0, 7, 66},
        {"keywords in any case, found inside a value", "ALT-A x bordertype 3\r\n", 30, 1, 3},
        {"BurstMenu found inside FonBurstMenu", ";BurstMenu\r\nFonBurstMenu\r\n", 20, 8, 1},
        {"... and in the Fon window", ";BurstMenu\r\nFonBurstMenu\r\n", 48, 8, 1},
        {"ChatterMenu: its value is not read", "ChatterMenu 0\r\n", 49, 9, 1},
        {"WhistleMenu absent gives 0", "BurstMenu\r\n", 0, 10, 0},
        {"bytes 11 and up keep their default", "BorderAttr 1\r\n", 33, 11, 0xFF},
    };
    for (const auto& c : cases) {
        // Every case goes through the same EXPECT_EQ, so the trace is what names the failing case.
        SCOPED_TRACE(c.what);
        parse_lines(c.lines);
        EXPECT_EQ(byte(window(c.record, c.byte)), c.expected);
    }
}

TEST_F(window_stage, RecordsOneToFortySevenEqualRecordZero) {
    // One text sets general, Fon and Dial values together, so the same parse shows both what the
    // records share and where 48 and 49 differ.
    parse_lines("BorderAttr 31\r\nTitleAttr 36\r\nWhistleMenu\r\nFonTitleAttr 5\r\nDialBorderType 3\r\n");
    const std::string general = bytes(window(0, 0), 91);
    // Whole 91-byte records are compared, and the streamed record number tells which one differs.
    for (int other = 1; other < 48; ++other) EXPECT_EQ(bytes(window(other, 0), 91), general) << other;
    // BORDERTYPE is found inside DIALBORDERTYPE, so every record has 3.
    EXPECT_EQ(bytes(window(48, 0), 8), std::string("\x1F\x03\x03\x07\x05\x0A\x02\x30", 8));
    // The Dial record matches the Fon record except at byte 4: Fon gets 0x05 from FonTitleAttr 5,
    // Dial keeps 0x24 = 36 from TitleAttr 36.
    EXPECT_EQ(bytes(window(49, 0), 8), std::string("\x1F\x03\x03\x07\x24\x0A\x02\x30", 8));
    // In the Fon record, bytes 8 and 9 are 0 because BurstMenu and ChatterMenu are absent, and
    // byte 10 is 1 from WhistleMenu.
    EXPECT_EQ(bytes(window(48, 8), 3), std::string("\x00\x00\x01", 3));
}

TEST_F(window_stage, RecordBytesZeroToThreeAndTheSeparator) {
    // The header is filled with 0x55 so that any byte the stage leaves untouched still shows 0x55.
    std::fill(image.begin(), image.begin() + 64, std::uint8_t{0x55});
    parse_control_text(kes_test::set_control_text(""), record);
    // Even with an empty control text, bytes 0 to 3 come out zero.
    EXPECT_EQ(bytes(0, 4), std::string(4, '\0'));
    EXPECT_EQ(byte(4), 0x55);  // nothing writes 4..63
    // The separator sits right after record 49: 81 dashes and a zero byte.
    EXPECT_EQ(bytes(4614, 82), std::string(81, '-') + '\0');
}

}  // namespace
