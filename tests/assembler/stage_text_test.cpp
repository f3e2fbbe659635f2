// The text stages: string fields cut to their width, triggers through caret
// translation (19 characters at most), menu titles and their defaults, and
// the key macro slots with the key names the assembler reads.
#include <gtest/gtest.h>

#include <string>

#include "parse_fixture.h"

namespace {

using text_stages = kes_test::parsed_record;

// The expected bytes run past the terminator, so each case also checks the bytes after a text:
// what a cut leaves zero and what a neighbouring field holds.
struct text_case {
    const char* what;
    std::string lines;
    std::size_t offset;
    std::string field;  // the bytes expected from `offset` on
};

// Each case is parsed on a freshly zeroed image before its bytes are compared.
void expect_fields(text_stages& test, std::initializer_list<text_case> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test.parse_lines(c.lines);
        EXPECT_EQ(test.bytes(c.offset, c.field.size()), c.field);
    }
}

// Runs of NUL bytes, for the terminators and the untouched tails in the expected fields.
std::string nul(std::size_t count = 1) { return std::string(count, '\0'); }

// A field of width w keeps w - 1 characters and a NUL: BossBaud_C keeps 11, and About_file keeps
// 12 at 7611, which puts its NUL at 7623 and leaves DialTrans_A at 7624 intact. Values are stored
// raw, carets and trailing blanks included; the line's first value is kept; the IEMSI software
// name is written whatever IEMSI_Name holds.
TEST_F(text_stages, StringFieldsCutToTheirWidth) {
    const std::string forty(40, 'b');
    expect_fields(*this, {
        {"BossBaud_C of 40 characters keeps 11; the reserved tail stays zero",
         "BossBaud_C " + forty + "\r\n", 6949, std::string(11, 'b') + nul(37)},
        {"About_file of 30 keeps 12; DialTrans_A after it is untouched",
         "DialTrans_A 1-800 0\r\nAbout_file " + std::string(30, 'n') + "\r\n", 7611,
         std::string(12, 'n') + nul() + "1-800 0" + nul()},
        {"an 8.3 name fits Request_file exactly", "Request_file FILESREQ.LST\r\n", 7585, "FILESREQ.LST" + nul()},
        {"a value of 35 characters fills a text(36)", "IEMSI_Name " + std::string(35, 'x') + "\r\n", 5173,
         std::string(35, 'x') + nul()},
        {"caret notation stays in a modem string", "Mdm_Init_A ATZ^M\r\n", 25344, "ATZ^M" + nul()},
        {"Mdm_Res_Connect_A fills the Connect_a field", "Mdm_Res_Connect_A CONNECT 2400\r\n", 26124,
         "CONNECT 2400" + nul()},
        {"MDM_SETUP has its own field", "MDM_SETUP AT&F\r\n", 25304, "AT&F" + nul()},
        {"the value keeps trailing blanks", "ExtrnDn_J dsz rz  \r\n", 21224, "dsz rz  " + nul()},
        {"a value of three blanks is stored as three blanks", "PassWord_B    \r\n", 6089, "   " + nul()},
        {"first line wins", "EMSI_City Here\r\nEMSI_City There\r\n", 5893, "Here" + nul()},
        {"the software name is always stored", "IEMSI_Name x\r\n", 5605, "Kestrel" + nul(29)},
        {"a 250-character macro value keeps 79", "AfterMailMacro " + std::string(250, 'm') + "\r\n", 7345,
         std::string(79, 'm') + nul() + nul()},
    });
}

// Trigger values are caret-translated and then cut to 19 characters, even in AutoAnswer_B's
// 40-byte field, whose other 21 bytes stay zero. ^@ ends the text early. Auto-login macros,
// schedules and macro stacks keep their carets untranslated.
TEST_F(text_stages, TriggersTranslateCaretsAndKeepNineteen) {
    expect_fields(*this, {
        {"**^XB00", "AutoDnld_A **^XB00\r\n", 27624, std::string("**\x18" "B00") + nul()},
        {"^m^j is CR LF", "AutoLogOn_C ^m^j\r\n", 28944, "\r\n" + nul()},
        {"^@ ends the trigger", "AutoDnld_B ab^@cd\r\n", 27644, "ab" + nul(3)},
        {"^[ is ESC, ^1 stays 1", "AutoDnld_J ^[^1\r\n", 27804, "\x1B" "1" + nul()},
        {"30 plain characters keep 19", "AutoDnld_C " + std::string(30, 't') + "\r\n", 27664,
         std::string(19, 't') + nul()},
        {"AutoAnswer_B keeps 19 of 30 in its 40-byte field", "AutoAnswer_B " + std::string(30, 'a') + "\r\n",
         29284, std::string(19, 'a') + nul(21)},
        {"an auto answer sub-string keeps a control byte raw", "AutoAnswer_C RING^M\r\n", 29324, "RING\r" + nul()},
        {"AutoLogOn_K exists", "AutoLogOn_K login:\r\n", 29104, "login:" + nul()},
        {"AutoLMacro_K exists", "AutoLMacro_K <SendStr> me^M\r\n", 28824, "<SendStr> me^M" + nul()},
        {"a schedule keeps its caret", "Schedule_I 0:0-3:0,MAIL^M\r\n", 30004, "0:0-3:0,MAIL^M" + nul()},
        {"a macro stack keeps its caret", "AutoMacro_A <SendStr> ^X\r\n", 26344, "<SendStr> ^X" + nul()},
    });
}

// Menus are 715 bytes apart from 30844, so menu 3 starts at 32274. A missing or empty title gets
// "User Menu #3"; a set title keeps 14 characters, blanks included. An entry's 20-byte description
// comes before its macro, which is why "Last" is followed by 16 NULs.
TEST_F(text_stages, UserMenuTitlesAndEntries) {
    const std::size_t menu3 = 30844 + 715 * 2;
    expect_fields(*this, {
        {"missing title: the default", "User_1_Title Mine\r\n", menu3, "User Menu #3" + nul(3)},
        {"empty title: the default", "User_3_Title \r\n", menu3, "User Menu #3" + nul(3)},
        {"20 characters keep 14", "User_3_Title " + std::string(20, 'T') + "\r\n", menu3,
         std::string(14, 'T') + nul()},
        {"a title of blanks is kept", "User_3_Title   \r\n", menu3, "  " + nul()},
        {"entry G of menu 5", "User5_desc_G Last\r\nUser5_macro_G <Users>\r\n", 33704 + 615,
         "Last" + nul(16) + "<Users>" + nul()},
        {"an entry description keeps 19", "User2_desc_A " + std::string(25, 'd') + "\r\n", 31559 + 15,
         std::string(19, 'd') + nul()},
    });
}

// Key slots are 80 bytes from 7954 and keep 79 characters. Only the listed key names are
// recognised: ALT-10 and the punctuation forms of CTRL keys fill no slot, and F1 or END are taken
// only as whole names, never from ALT-F1 or CTRL-END. Names match in any case; a key with no blank
// after it leaves its slot empty.
TEST_F(text_stages, KeyMacroSlots) {
    const auto slot = [](int n) { return std::size_t(7954 + 80 * n); };
    expect_fields(*this, {
        {"ALT-0 is slot 57", "ALT-0 <ScrnDump_>\r\n", slot(57), "<ScrnDump_>" + nul()},
        {"ALT-10 fills nothing", "ALT-10 <ScrnDump_>\r\n", slot(48), nul(80 * 12)},
        {"ALT-- and ALT-=", "ALT-- a\r\nALT-= b\r\n", slot(58), "a" + nul(79) + "b" + nul()},
        {"CTRL-MINUS is slot 126", "CTRL-MINUS m\r\n", slot(126), "m" + nul()},
        {"CTRL-LBRKT, CTRL-RBRKT, CTRL-SLASH", "CTRL-LBRKT l\r\nCTRL-RBRKT r\r\nCTRL-SLASH s\r\n", slot(128),
         "l" + nul(79) + "r" + nul(159) + "s" + nul()},
        {"CTRL--, CTRL-[, CTRL-] and CTRL-\\ are not recognised",
         "CTRL-- m\r\nCTRL-[ l\r\nCTRL-] r\r\nCTRL-\\ s\r\n", slot(124), nul(80 * 15)},
        {"SHIFT-F11 alone leaves SHIFT-F12 empty", "SHIFT-F11 eleven\r\n", slot(46), "eleven" + nul(74) + nul(80)},
        {"F1 is not taken for ALT-F1, CTRL-F1, SHIFT-F1 or F10",
         "ALT-F1 a\r\nCTRL-F1 c\r\nSHIFT-F1 s\r\nF10 t\r\nF1 one\r\n", slot(0), "one" + nul()},
        {"END is not taken for CTRL-END", "CTRL-END ce\r\nEND e\r\n", slot(93), "e" + nul()},
        {"key names in any case", "ctrl-pgdn last\r\n", slot(138), "last" + nul()},
        {"no blank after the key: empty", "ALT-A\r\nALT-B b\r\n", slot(60), nul(80) + "b" + nul()},
        {"79 characters fill a slot", "Home " + std::string(90, 'h') + "\r\n", slot(86),
         std::string(79, 'h') + nul() + nul()},
    });
}

// The 11120 bytes are 139 slots of 80 from 7954; lines that name no key, ALT-10 included, leave
// the whole table zero.
TEST_F(text_stages, KeyboardTableIsEmptyWithoutKeyLines) {
    parse_lines("Port 2\r\nBaud 9600\r\nALT-10 x\r\n");
    EXPECT_EQ(bytes(7954, 11120), nul(11120));
}

}  // namespace
