// Records with values that cfgc never writes but a record edited elsewhere
// may hold: each comes out in the form the control-file format gives it.
#include <gtest/gtest.h>

#include <functional>

#include "disassembler/cfgd_fixture.h"

namespace {

using namespace cfgd_test;

// One variant record: a label for failure output, the change made to the defaults record, and the
// lines that must each appear whole somewhere in the result.
struct line_case {
    const char* what;
    std::function<void(std::string&)> change;
    std::vector<std::string> lines;  // each expected somewhere in the file
};

// Builds the defaults record, applies the change, disassembles it and expects the load to be
// accepted before returning the control-file text; as a free function it takes the fixture in
// order to call disassemble.
std::string ctl_of(cfgd_fixture& fixture, const std::function<void(std::string&)>& change) {
    std::string record = defaults_record();
    change(record);
    const outcome result = fixture.disassemble(record);
    EXPECT_EQ(result.console, accepted_console);
    return result.ctl;
}

// Compares whole lines from ctl_lines, so a keyword that is the prefix of another, or a value cut
// short, cannot pass through a substring match.
bool has_line(const std::string& ctl, const std::string& line) {
    for (const auto& l : ctl_lines(ctl))
        if (l == line) return true;
    return false;
}

// The port byte is written one higher: 3 gives Port 4, and 255 gives Port 0 because 255 + 1 wraps
// to 0 in a byte. Words print as signed 16-bit numbers, while bytes print unsigned.
TEST_F(cfgd_fixture, NumbersPortsAndTogglesTakeTheirFormats) {
    const line_case cases[] = {
        {"port 3", [](std::string& r) { r[4823] = 3; }, {"Port 4"}},
        {"port 255 wraps", [](std::string& r) { r[4823] = static_cast<char>(255); }, {"Port 0"}},
        {"words of 32768 and more", [](std::string& r) {
             // A word of 32768 or more prints as itself minus 65536: 40000 gives -25536 and 65535
             // gives -1, while 32767 is the largest that prints unchanged.
             put_u16(r, 4859, 40000);
             put_u16(r, 4861, 32768);
             put_u16(r, 5102, 65535);
             put_u16(r, 4893, 32767);
         }, {"RBuff -25536", "TBuff -32768", "KeyRef -1", "ScrlBakBuf 32767"}},
        {"bytes up to 255", [](std::string& r) {
             r[4865] = static_cast<char>(255);
             r[4900] = static_cast<char>(200);
             r[5141] = 0;
             r[4816] = static_cast<char>(219);
         }, {"FIFO_Trigger 255", "VideoRows 200", "DialTimeout 0", "CurtainChar 219"}},
        {"toggles of 2 and 255 are on", [](std::string& r) {
             // Any nonzero toggle byte counts as on and is written as the bare keyword with its
             // trailing blank.
             r[4826] = 2;
             r[4863] = static_cast<char>(255);
             r[5107] = static_cast<char>(200);
         }, {"LockBaud ", "TX ", "XfrBell "}},
        {"toggles off are comments", [](std::string& r) {
             // A zero toggle byte puts the keyword behind a semicolon, so the setting is commented
             // out.
             r[4870] = 0;
             r[4867] = 0;
             r[5043] = 0;
         }, {";DropDTR ", ";CTS/RTS ", ";MouseDetect "}},
        {"window records 0, 48 and 49 each under their keywords", [](std::string& r) {
             // Window records are 91 bytes each from offset 64, so record 48 starts at 64 + 4368 =
             // 4432; the change to record 1 must not show, and BorderAttr 7 and the off
             // ;ChatterMenu still appear.
             r[64 + 7] = 31;                          // record 0, display attribute
             r[64 + 91 * 48 + 4] = static_cast<char>(0x9F);  // Fon title attribute
             r[64 + 91 * 49 + 9] = 2;                 // Dial chatter menu
             r[64 + 91 * 1 + 0] = 99;                 // record 1 is not written
         }, {"DisplayATTR 31", "FonTitleAttr 159", "DialChatterMenu ", "BorderAttr 7", ";ChatterMenu "}},
    };
    for (const auto& c : cases) {
        const std::string ctl = ctl_of(*this, c.change);
        for (const auto& line : c.lines) EXPECT_TRUE(has_line(ctl, line)) << c.what << ": " << line;
    }
}

TEST_F(cfgd_fixture, EveryBaudCodeGivesItsSpeed) {
    const char* const speeds[] = {"300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
    // Codes 1 to 9 index the speeds from 300 upwards: code 5 gives speeds[4], which is Baud 9600.
    for (int code = 1; code <= 9; ++code) {
        const std::string ctl = ctl_of(*this, [code](std::string& r) { r[4824] = static_cast<char>(code); });
        EXPECT_EQ(line_of(ctl, "Baud"), std::string("Baud ") + speeds[code - 1]) << code;
    }
}

TEST_F(cfgd_fixture, BaudCodeOutsideTheTableGivesNoBaudLine) {
    for (int code : {0, 10, 255}) {
        const std::string ctl = ctl_of(*this, [code](std::string& r) { r[4824] = static_cast<char>(code); });
        EXPECT_EQ(line_of(ctl, "Baud"), "<none>") << code;
        // The lines around the missing Baud line run on unbroken, with LockBaud still commented
        // and followed directly by RBuff.
        EXPECT_NE(ctl.find("\r\n;     mode.\r\n;LockBaud \r\nRBuff 8192"), std::string::npos) << code;
    }
}

// Text is written byte for byte, high bytes and control bytes included; only the field's own limit
// or a run of 129 characters stops it, and an empty field gives the keyword and a blank.
TEST_F(cfgd_fixture, TextFieldsAreWrittenAsTheyStandWithinTheirLimits) {
    // Eighty bytes: a key slot filled to its end with no NUL inside.
    const std::string full_slot(80, 'a');
    const line_case cases[] = {
        {"empty field", [](std::string&) {}, {"IEMSI_Name ", "F1 "}},
        {"caret sequence in a modem string",
         [](std::string& r) { put_text(r, 25344, "ATZ^M"); }, {"Mdm_Init_A ATZ^M"}},
        {"high bytes unchanged",
         [](std::string& r) { put_text(r, 5173, "J\x94rg \xe9"); }, {"IEMSI_Name J\x94rg \xe9"}},
        {"control byte in an auto answer sub-string unchanged",
         [](std::string& r) { put_text(r, 29244, "CON\x01NECT"); }, {"AutoAnswer_A CON\x01NECT"}},
        {"key slot of 79 characters", [](std::string& r) { put_text(r, 12754, std::string(79, 'k')); },
         {"ALT-A " + std::string(79, 'k')}},
        {"full key slot without a terminator runs into the next",
         [&](std::string& r) {
             // Key slots lie 80 bytes apart (7954 + 80 = 8034), so a full F1 with no terminator
             // reads on into F2's text, and F1 shows both.
             put_text(r, 7954, full_slot);
             put_text(r, 8034, "bcd");
         },
         {"F1 " + full_slot + "bcd", "F2 bcd"}},
        {"a run of text is cut at 129 characters",
         [](std::string& r) { put_text(r, 7954, std::string(200, 'z')); }, {"F1 " + std::string(129, 'z')}},
        {"mail macro stacks stop at 80 characters",
         [&](std::string& r) {
             // Mail macro stacks also lie 80 apart but stop at 80 characters, so unlike the key
             // slots a full one does not run into the next.
             put_text(r, 7345, full_slot);
             put_text(r, 7425, "XYZ");
         },
         {"AfterMailMacro " + full_slot, "ProgramStartMacro XYZ"}},
        {"long-distance definition stops at 10, dial modifiers at 16",
         [](std::string& r) {
             // Ten L's fill the long-distance field and the rest is dropped; the seventeenth
             // dial-modifier byte, the N at 7874 + 16, is where DialModifier_B begins.
             put_text(r, 7824, std::string(10, 'L') + "more");
             put_text(r, 7874, std::string(16, 'M') + "N");
         },
         {"LongDistanceDef_A LLLLLLLLLL", "DialModifier_A MMMMMMMMMMMMMMMM", "DialModifier_B N"}},
        {"menu title and entries",
         [](std::string& r) {
             // Menus lie 715 bytes apart from 30844 and entries 100 apart within one: menu index 4
             // is User 5 and entry index 6 is G, with the description at +15 and the macro at +35;
             // the title keeps its default.
             put_text(r, 30844 + 715 * 4 + 15 + 100 * 6, "Last entry");
             put_text(r, 30844 + 715 * 4 + 35 + 100 * 6, "<RunProg>X");
         },
         {"User_5_Title User Menu #5", "User5_desc_G Last entry", "User5_macro_G <RunProg>X"}},
        {"IEMSI request slot is the text at 5533",
         [](std::string& r) {
             put_text(r, 5533, "NEWS MAIL");
             // The word at 5118 is changed as well, and the request line still shows the text at
             // 5533.
             put_u16(r, 5118, 0x00FF);
         },
         {"IEMSI_Requests NEWS MAIL"}},
    };
    for (const auto& c : cases) {
        const std::string ctl = ctl_of(*this, c.change);
        for (const auto& line : c.lines) EXPECT_TRUE(has_line(ctl, line)) << c.what << ": " << line;
    }
}

// A CR or LF in a text field (only a record made elsewhere holds one) would
// start a line of its own, which cfgc would read as a setting: the field is
// written up to it.
TEST_F(cfgd_fixture, ATextFieldIsWrittenUpToItsFirstLineBreak) {
    const std::string ctl = ctl_of(*this, [](std::string& r) {
        // Each text holds a line break followed by what would read as another setting; only the
        // part before the break may appear.
        put_text(r, 25344, "AT\r\nALT-Z EVIL");
        put_text(r, 19144, "C:\\KES\\X\nF1 EVIL");
        // A field that begins with CR gives the keyword alone.
        put_text(r, 7954, "\r");
    });
    // Mdm_Init_A ends at AT and the next line is Mdm_Init_B, with no line made from the rest of
    // the text.
    EXPECT_NE(ctl.find("\r\nMdm_Init_A AT\r\nMdm_Init_B "), std::string::npos);
    EXPECT_EQ(line_of(ctl, "FonDir"), "FonDir C:\\KES\\X");
    EXPECT_EQ(line_of(ctl, "F1"), "F1 ");
    // No text after a break reaches the file at all.
    EXPECT_EQ(ctl.find("EVIL"), std::string::npos);
}

// In these fields a control byte b is written as a caret followed by the character b + 64: 0x18
// gives ^X, 0x0D gives ^M, 0x1B gives ^[ and 0x1F gives ^_.
TEST_F(cfgd_fixture, TriggersAndMacroStacksOfAutoEngageAndLogOnAreCaretEscaped) {
    const line_case cases[] = {
        {"trigger bytes 24 and 13", [](std::string& r) { put_text(r, 27624, "\x18\x0d"); }, {"AutoDnld_A ^X^M"}},
        {"a caret in a trigger stays bare", [](std::string& r) { put_text(r, 27644, "a^b"); }, {"AutoDnld_B a^b"}},
        {"tab in a macro stack", [](std::string& r) { put_text(r, 26344, "<Send>\tx"); }, {"AutoMacro_A <Send>^Ix"}},
        {"escape and byte 31", [](std::string& r) { put_text(r, 28904, "\x1b\x1f"); }, {"AutoLogOn_A ^[^_"}},
        {"pre and post stacks", [](std::string& r) {
             put_text(r, 26184, "\x01");
             put_text(r, 26264, "\x02");
         }, {"PreAutoM ^A", "PostAutoM ^B"}},
        {"full trigger without a terminator runs into the next",
         [](std::string& r) {
             // AutoLogOn_K starts at 28904 + 200 = 29104 and is 20 bytes wide, so the text at
             // 29124 follows it directly; a trigger with no NUL reads on into that text, escapes
             // included.
             put_text(r, 28904 + 20 * 10, std::string(20, 't'));  // AutoLogOn_K, then the key-translation names
             put_text(r, 29124, "NAME\x01");
         },
         {"AutoLogOn_K " + std::string(20, 't') + "NAME^A"}},
        {"79 ordinary characters whole", [](std::string& r) { put_text(r, 28024, std::string(79, 'm')); },
         {"AutoLMacro_A " + std::string(79, 'm')}},
        {"cut at 79 characters with a lone caret",
         [](std::string& r) { put_text(r, 26424, std::string(78, 'a') + "\x01" + "b"); },
         {"AutoMacro_B " + std::string(78, 'a') + "^"}},
        {"control bytes only: 39 pairs and a lone caret",
         [](std::string& r) { put_text(r, 28104, std::string(60, '\x03')); }, {[] {
             // The limit is 79 written characters: 39 two-character escapes make 78, and the
             // fortieth escape has room only for its caret. The same cut leaves a lone caret after
             // 78 a's whether the 79th place holds an escape or a caret character.
             std::string v = "AutoLMacro_B ";
             for (int i = 0; i < 39; ++i) v += "^C";
             return v + "^";
         }()}},
        {"a caret character in the 79th place ends the text",
         [](std::string& r) { put_text(r, 26504, std::string(78, 'a') + "^cd"); },
         {"AutoMacro_C " + std::string(78, 'a') + "^"}},
    };
    for (const auto& c : cases) {
        const std::string ctl = ctl_of(*this, c.change);
        for (const auto& line : c.lines) EXPECT_TRUE(has_line(ctl, line)) << c.what << ": " << line;
    }
}

// Schedules and the auto answer macro stacks keep control bytes as they are, 0x01 and tab
// included, with no caret escape.
TEST_F(cfgd_fixture, SchedulesAndAutoAnswerStacksAreNotEscaped) {
    const std::string ctl = ctl_of(*this, [](std::string& r) {
        put_text(r, 29684, "0:0-3:0,MAIL");
        put_text(r, 30124, "<Send>\x01");
        put_text(r, 29364, "<RunProg>\tX");
    });
    EXPECT_TRUE(has_line(ctl, "Schedule_A 0:0-3:0,MAIL"));
    EXPECT_TRUE(has_line(ctl, "SchedMacro_A <Send>\x01"));
    EXPECT_TRUE(has_line(ctl, "AutoAnsMac_A <RunProg>\tX"));
}

}  // namespace
