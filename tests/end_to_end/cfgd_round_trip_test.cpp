// Assemble, disassemble, assemble again: the second record equals the first
// in every field that carries over, and differs exactly where the control
// file cfgd writes is read back otherwise (the four CTRL keys cfgc names
// differently, the IEMSI request word, the caret cases of the automation
// sections).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "common/test_support.h"
#include "record/golden.h"

namespace {

using kes_test::read_file;
using kes_test::run_program;
using kes_test::write_file;

// A control file in cfgc's own form that sets something in every section.
const std::string control =
    "; round trip\r\n"
    "Port 3\r\nBaud 38400\r\nLockBaud\r\n"
    "BorderAttr 15\r\nBorderType 2\r\nLeftFieldAttr 4\r\nRightFieldAttr 5\r\nDisplayATTR 31\r\n"
    "TitleAttr 112\r\nITitleAttr 14\r\nSelectorAttr 3\r\nBurstMenu\r\n"
    "TermColor 23\r\nCurtainChar 177\r\nHelpScreenLastErrorColor 79\r\n"
    "FonBorderAttr 11\r\nFonTitleAttr 113\r\nDialBorderAttr 14\r\nDialDisplayAttr 30\r\n"
    "STATUSLINE\r\nAUTOSAVE\r\nScrnBlank 5\r\nScrlBakBuf 32\r\nKeyRef 1234\r\n"
    "IEMSI_Name Jo Sample\r\nIEMSI_Requests NEWS MAIL HOT\r\nIEMSI_CRTDEF ANSI,24,80,0\r\n"
    "EMSI_System_Address 1:2/3\r\nPassWord_C secret\r\nBossName_E Big Boss\r\nBossBaud_A 9600\r\n"
    "AfterMailMacro <RunProg>AFTER\r\nLongDistanceDef_A 1-\r\nDialModifier_D W\r\n"
    "DialTrans_B 1-612-  1-\r\nAbout_file ABOUT.TXT\r\n"
    "FONDIR PHONES\r\nDNLDDIR C:\\DL\r\n"
    "Mdm_Init_A ATZ^M\r\nMdm_Cmd_Line_Terminator ^M\r\nMdm_Res_Connect_C CONNECT 9600\r\n"
    "AutoDnld_A ^X^B00\r\nPreAutoM <Pre>\r\nAutoMacro_A <Zmodem>\r\n"
    "AutoLogOn_K login:\r\nAutoLMacro_K <Send>guest\r\n"
    "Schedule_A 0:0-3:0,MAIL\r\nSchedMacro_I <RunProg>QM\r\n"
    "AutoAnswer_B FAX^A\r\nAutoAnsMac_B <RunProg>BGFAX\r\nDefaultMac <Hangup>\r\n"
    "ExtrnDn_A dsz rz\r\nExtrnUp_J dsz sz %F\r\n"
    "User_2_Title Mail\r\nUser2_desc_C Poll\r\nUser2_macro_C <RunProg>POLL\r\n"
    "ALT-D ATDT555-0100^M\r\nCTRL-Home <Top>\r\nDel <Del>\r\nSHIFT-F12 <SF12>\r\n"
    // The four CTRL keys in cfgc's names.
    "CTRL-MINUS <Minus>\r\nCTRL-LBRKT <L>\r\nCTRL-RBRKT <R>\r\nCTRL-SLASH <S>\r\n"
    // Caret cases: a trigger holding a caret character (^ and 0x9E give 0x5E),
    // a tab and a control byte in macro stacks of auto engage and auto log on.
    "AutoDnld_C x^\x9Ey\r\nAutoMacro_B <Send>\tX\r\nAutoLMacro_A <Send>\x01\r\n"
    "ALT-X <EndKestrel>\r\n";

struct cfgd_round_trip : ::testing::Test {
    kes_test::temp_dir drive;
    std::string dir = drive / "KES";
    void SetUp() override { kes_test::make_dirs(dir); }

    std::string assemble(const std::string& name) {
        run_program(kes_test::cfgc_path(), {name}, dir, {{"KES_DRIVE_C", drive.path}});
        return read_file(dir + "/KES.PRM");
    }
    void disassemble() {
        const auto result = run_program(kes_test::cfgd_path(), {}, dir, {{"KES_DRIVE_C", drive.path}}, "y");
        ASSERT_NE(result.out.find(" Write new CTL file: KES.CTL"), std::string::npos) << result.out;
    }
};

void put(std::string& record, std::size_t offset, const std::string& bytes) { record.replace(offset, bytes.size(), bytes); }

// The first offset where two records differ, for the failure message.
std::string first_difference(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return "first difference at offset " + std::to_string(i);
    return a.size() == b.size() ? "equal" : "sizes differ";
}

TEST_F(cfgd_round_trip, RecordOfDefaultsComesBackUnchanged) {
    write_file(dir + "/EMPTY.CTL", "");
    const std::string first = assemble("EMPTY");
    ASSERT_EQ(first.size(), 43744u);
    disassemble();
    const std::string second = assemble("KES");
    EXPECT_TRUE(first == second) << first_difference(first, second);
}

TEST_F(cfgd_round_trip, FieldsCarryOverAndTheOthersDifferExactlyAsDescribed) {
    write_file(dir + "/RT.CTL", control);
    const std::string first = assemble("RT");
    ASSERT_EQ(first.size(), 43744u);
    // The control file set what it should (a sample of each kind).
    ASSERT_EQ(first.substr(5118, 2), std::string("\x0B\x00", 2));                // NEWS MAIL HOT
    ASSERT_EQ(first.substr(7954 + 80 * 126, 8), std::string("<Minus>\0", 8));   // CTRL-MINUS
    ASSERT_EQ(first.substr(27664, 4), std::string("x^y\0", 4));                 // AutoDnld_C
    ASSERT_EQ(first.substr(26424, 9), std::string("<Send>\tX\0", 9));           // AutoMacro_B

    disassemble();
    const std::string second = assemble("KES");
    ASSERT_EQ(second.size(), 43744u);

    std::string expected = first;
    for (std::size_t slot : {126u, 128u, 129u, 131u}) put(expected, 7954 + 80 * slot, std::string(80, '\0'));
    put(expected, 5118, std::string(2, '\0'));                      // IEMSI_Requests is read as words again
    put(expected, 27664, std::string("x\x19\0", 3));                // bare caret + "y": one control byte
    put(expected, 26424, std::string("<Send>^IX\0", 10));           // the tab comes back as "^I"
    put(expected, 28024, std::string("<Send>^A\0", 9));             // and byte 1 as "^A"
    EXPECT_TRUE(second == expected) << first_difference(second, expected);
    EXPECT_EQ(read_file(dir + "/KES_DEF.KBD"), second.substr(7954, 11120));
}

// A record whose every text field and key slot is full writes a control
// file far longer than 30000 bytes; all of it is read back.
TEST_F(cfgd_round_trip, AControlFileOfMoreThanThirtyThousandBytesComesBackWhole) {
    write_file(dir + "/EMPTY.CTL", "");
    std::string record = assemble("EMPTY");
    ASSERT_EQ(record.size(), 43744u);
    std::string expected = record;
    std::size_t filled = 0;
    const auto fill = [&](std::size_t offset, std::size_t width, bool read_back) {
        std::string text(std::min<std::size_t>(width - 1, 79), '\0');
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (offset + i) % 26);
        put(record, offset, text);
        if (read_back) put(expected, offset, text);
        ++filled;
    };
    for (const auto& row : golden::columns("text_fields.txt")) {
        const std::size_t offset = std::stoul(row[0]);
        const bool directory = offset >= 19074 && offset < 19704;
        if (row[2] == "-" || directory || row[2] == "IEMSI_Requests") continue;
        // An auto answer sub-string is caret-translated, which keeps 19 characters.
        const std::size_t width = row[2].starts_with("AutoAnswer_") ? 20 : std::stoul(row[1]);
        fill(offset, width, row[3] != "-");
    }
    // Four keys are read under other names than the ones written.
    const auto upper = [](std::string word) {
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return word;
    };
    for (const auto& row : golden::columns("key_keywords.txt"))
        fill(std::stoul(row[1]), 80, upper(row[2]) == upper(row[3]));
    ASSERT_GT(filled, 300u);
    write_file(dir + "/KES.PRM", record);

    disassemble();
    EXPECT_GT(read_file(dir + "/KES.CTL").size(), 30000u);
    const std::string second = assemble("KES");
    EXPECT_TRUE(second == expected) << first_difference(second, expected);
}

}  // namespace
