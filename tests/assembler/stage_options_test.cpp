// The options stage and the IEMSI request set: colours, presence flags, the
// fixed-distance numbers, port, baud, the phone-list name, KeyRef, with the
// lookup quirks kept on purpose.
#include <gtest/gtest.h>

#include <string>

#include "parse_fixture.h"

namespace {

using options_stage = kes_test::parsed_record;

// One case: a label, the setting lines given to parse_lines, and the value expected at the offset
// the helper reads.
struct option_case {
    const char* what;
    const char* lines;
    int expected;
};

// Each case is parsed separately; parse zeroes the image first, so no case sees an earlier case's
// values.
void expect_byte(options_stage& test, std::size_t offset, std::initializer_list<option_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test.parse_lines(c.lines);
        EXPECT_EQ(test.byte(offset), c.expected);
    }
}

// The same for a two-byte field, read little-endian through word().
void expect_word(options_stage& test, std::size_t offset, std::initializer_list<option_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test.parse_lines(c.lines);
        EXPECT_EQ(test.word(offset), c.expected);
    }
}

// Baud code at 4824, 3 when no speed matches. The search takes the first upper-case BAUD anywhere,
// also inside LOCKBAUD or BOSSBAUD_A, reads only that line, and takes the first speed text the
// value contains: 12000 contains 1200, so it gives 2, while 14400 contains none and keeps 3.
TEST_F(options_stage, BaudCodeFromTheFirstBaudFound) {
    expect_byte(*this, 4824, {
        {"no Baud line", "", 3},
        {"300", "Baud 300\r\n", 1},
        {"1200", "Baud 1200\r\n", 2},
        {"2400", "Baud 2400\r\n", 3},
        {"4800", "Baud 4800\r\n", 4},
        {"9600", "Baud 9600\r\n", 5},
        {"19200", "Baud 19200\r\n", 6},
        {"38400", "Baud 38400\r\n", 7},
        {"57600", "Baud 57600\r\n", 8},
        {"115200", "Baud 115200\r\n", 9},
        {"12000 contains 1200", "Baud 12000\r\n", 2},
        {"14400 holds no speed", "Baud 14400\r\n", 3},
        {"no speed at all", "Baud fast\r\n", 3},
        {"LockBaud before Baud: the BAUD inside LOCKBAUD counts", "LockBaud\r\nBaud 9600\r\n", 3},
        {"the BAUD inside BOSSBAUD_A counts", "BossBaud_A 1200\r\nBaud 9600\r\n", 2},
        {"only the line of the match is read", "Baud\r\n2400\r\n", 3},
        {"first Baud line wins", "Baud 4800\r\nBaud 9600\r\n", 4},
    });
}

// LockBaud is found in any case, even inside a macro value. Port stores its first value character
// minus one for 2 to 4 (Port 2 gives 1, Port 42 gives 3) and 0 for anything else or when absent.
TEST_F(options_stage, LockBaudAndPort) {
    expect_byte(*this, 4826, {
        {"LockBaud absent", "Baud 9600\r\n", 0},
        {"LockBaud", "LockBaud\r\n", 1},
        {"found anywhere, any case", "ALT-A x lockbaud\r\n", 1},
    });
    expect_byte(*this, 4823, {
        {"no Port line", "", 0},
        {"Port 2", "Port 2\r\n", 1},
        {"Port 4", "Port 4\r\n", 3},
        {"Port 5", "Port 5\r\n", 0},
        {"Port COM2", "Port COM2\r\n", 0},
        {"only the first character counts", "Port 42\r\n", 3},
        {"blanks before the value go", "Port   3\r\n", 2},
        {"first Port line wins", "Port 2\r\nPort 3\r\n", 1},
    });
}

// ScrlBakBuf is a word at 4893: above 64 or negative becomes 64. It is found by an upper-case
// search; the loader upper-cases only a line's first word, so a lower-case name inside a value is
// not found. With no value left after the keyword, the word stays 0. ScrnBlank keeps the low byte:
// 300 - 256 = 44.
TEST_F(options_stage, ScrollBackAndScreenBlankAtAFixedDistance) {
    expect_word(*this, 4893, {
        {"absent", "", 0},
        {"20", "ScrlBakBuf 20\r\n", 20},
        {"64", "ScrlBakBuf 64\r\n", 64},
        {"100 becomes 64", "ScrlBakBuf 100\r\n", 64},
        {"-1 becomes 64", "ScrlBakBuf -1\r\n", 64},
        {"any separator", "ScrlBakBuf=30\r\n", 30},
        {"two blanks: text_to_int skips the second", "ScrlBakBuf  30\r\n", 30},
        {"found inside a value in upper case", "ALT-A xSCRLBAKBUF 12\r\n", 12},
        {"not found in lower case", "ALT-A x ScrlBakBuf 12\r\n", 0},
        {"keyword at the end of the text", "SCRLBAKBUF", 0},
    });
    expect_byte(*this, 4891, {
        {"absent", "", 0},
        {"5", "ScrnBlank 5\r\n", 5},
        {"low byte of 300", "ScrnBlank 300\r\n", 44},
        {"the value is on the next line", "ScrnBlank\r\n5\r\n", 0},
    });
}

// The flags are set by a case-exact search for the upper-case word, so only the folded first word
// or upper case in a value counts; a leading blank stops the folding. Bytes 5140, 4873 and 4877
// are 1 with no line at all.
TEST_F(options_stage, PresenceFlagsByExactSearch) {
    expect_byte(*this, 4881, {
        {"absent", "", 0},
        {"a line StatusLine (first word folded)", "StatusLine\r\n", 1},
        {"StatusLine inside a macro value", "ALT-A <x> StatusLine\r\n", 0},
        {"upper case inside a macro value", "ALT-A <x> STATUSLINE\r\n", 1},
        {"a line that begins with a blank keeps its case", " statusline\r\n", 0},
    });
    expect_byte(*this, 4889, {{"AutoSave", "AutoSave\r\n", 1}, {"absent", "", 0}});
    // Their defaults are 1, so they are always on.
    expect_byte(*this, 5140, {{"absent", "", 1}});
    expect_byte(*this, 4873, {{"absent", "", 1}});
    expect_byte(*this, 4877, {{"absent", "", 1}});
}

// Colours are searched in any case, and the first occurrence wins even inside a macro value; 7 and
// 0xB0 are the values with no line.
TEST_F(options_stage, ColoursFoundAnywhere) {
    expect_byte(*this, 4813, {
        {"absent", "", 7},
        {"set", "TermColor 30\r\n", 30},
        {"0 is stored", "TermColor 0\r\n", 0},
        {"low byte", "TermColor 300\r\n", 44},
        {"a macro value naming it comes first", "ALT-A <x> termcolor 9\r\nTermColor 3\r\n", 9},
    });
    expect_byte(*this, 4816, {{"CurtainChar", "CurtainChar 177\r\n", 177}, {"absent", "", 0xB0}});
}

// FONFILE writes over the built-in KES.FON in the 19-byte field at 4794, only the value and its
// NUL, so "AB" leaves ".FON" behind. The value keeps 18 characters and its case; an empty value
// changes nothing. The field before and the byte after show the store stays inside the field.
TEST_F(options_stage, PhoneListNameOverTheFixedName) {
    const struct {
        const char* what;
        const char* lines;
        std::string field;  // all 19 bytes
    } cases[] = {
        {"absent", "", std::string("KES.FON", 7) + std::string(12, '\0')},
        {"AB leaves the rest of KES.FON", "FONFILE AB\r\n", std::string("AB\0.FON", 7) + std::string(12, '\0')},
        {"an empty value is no line", "FONFILE \r\n", std::string("KES.FON", 7) + std::string(12, '\0')},
        {"cut to 18 characters", "FONFILE ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n", "ABCDEFGHIJKLMNOPQR" + std::string(1, '\0')},
        {"case kept", "fonfile My.Fon\r\n", std::string("My.Fon", 6) + '\0' + std::string(12, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        parse_lines(c.lines);
        EXPECT_EQ(bytes(4794, 19), c.field);
        EXPECT_EQ(text(4779), "KES_DEF.KBD");  // the field before is not touched
        EXPECT_EQ(byte(4813), 7);                // nor the byte after
    }
}

// KeyRef is stored as an unsigned 16-bit word, so -2 becomes 65534. The IEMSI request word is
// cleared and then gets one bit per upper-case name found, by substring, so FILES sets the FILE
// bit: NEWS, MAIL and FSED give 0x83, all eight give 0xFF.
TEST_F(options_stage, KeyRefAndIemsiRequests) {
    expect_word(*this, 5102, {
        {"absent", "", 0},
        {"set", "KeyRef 513\r\n", 513},
        {"unsigned 16-bit", "KeyRef 65535\r\n", 65535},
        {"negative wraps", "KeyRef -2\r\n", 65534},
    });
    expect_word(*this, 5118, {
        {"absent: the default FF is cleared", "", 0},
        {"NEWS,MAIL,FSED", "IEMSI_Requests NEWS,MAIL,FSED\r\n", 0x83},
        {"lower case sets nothing", "IEMSI_Requests news mail\r\n", 0},
        {"FILES sets FILE, HOTKEY sets HOT", "IEMSI_Requests FILES HOTKEY\r\n", 0x0C},
        {"all eight", "IEMSI_Requests NEWS MAIL FILE HOT CLR HUSH MORE FSED\r\n", 0xFF},
    });
    // Setting the requests writes nothing into the 36-byte text slot at 5533.
    parse_lines("IEMSI_Requests NEWS\r\n");
    EXPECT_EQ(bytes(5533, 36), std::string(36, '\0'));  // its text slot stays empty
}

}  // namespace
