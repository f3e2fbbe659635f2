// A control file that sets every keyword lands every value in its field
// and changes nothing else: the whole record is compared with the record of
// an empty control file plus the fields set.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parse_fixture.h"
#include "record/golden.h"

namespace {

using namespace kes_test;

// A value one character longer than its field holds, starting with the
// keyword so that every field's text differs.
std::string long_value(const std::string& keyword, std::size_t width) {
    std::string value = "v" + keyword + "_";
    for (std::size_t i = 0; value.size() < width + 1; ++i) value += "0123456789abcdefghijklmnopqrstuvwxyz"[i % 36];
    return value;
}

bool is_trigger(const std::string& keyword) {
    return keyword.rfind("AutoDnld_", 0) == 0 || keyword.rfind("AutoLogOn_", 0) == 0 ||
           keyword.rfind("AutoAnswer_", 0) == 0;
}

void put_byte_run(std::vector<std::uint8_t>& image, std::size_t offset, std::initializer_list<int> bytes) {
    for (int b : bytes) image.at(offset++) = static_cast<std::uint8_t>(b);
}

// Window and option lines, in an order that keeps every keyword ahead of
// the longer keywords that contain it (Baud before LockBaud and the boss
// records' BossBaud_x).
const char* const window_and_option_lines =
    "BorderAttr 31\r\nBorderType 2\r\nLeftFieldAttr 33\r\nRightFieldAttr 34\r\nDisplayATTR 35\r\n"
    "TitleAttr 36\r\nITitleAttr 37\r\nSelectorAttr 38\r\nBurstMenu\r\nChatterMenu\r\nWhistleMenu\r\n"
    "FonBorderAttr 41\r\nFonBorderType 42\r\nFonLeftFieldAttr 43\r\nFonRightFieldAttr 44\r\n"
    "FonTitleAttr 45\r\nFonITitleAttr 46\r\nFonSelectorAttr 47\r\nFonDisplayAttr 48\r\n"
    "DialBorderAttr 51\r\nDialBorderType 52\r\nDialLeftFieldAttr 53\r\nDialRightFieldAttr 54\r\n"
    "DialTitleAttr 55\r\nDialITitleAttr 56\r\nDialSelectorAttr 57\r\nDialDisplayAttr 0\r\n"
    "TermColor 17\r\nCurtainColor 18\r\nCurtainChar 219\r\nHelpLineColor 20\r\nHelpScreenColor 21\r\n"
    "HelpScreenTitleColor 22\r\nHelpScreenKeyWordColor 23\r\nHelpScreenSelectorColor 24\r\n"
    "HelpScreenLastErrorColor 25\r\n"
    "STATUSLINE\r\nSLOWMODEM\r\nAUTODNLD\r\nAUTOSAVE\r\nLOGFILE\r\n"
    "ScrnBlank 9\r\nScrlBakBuf 40\r\nPort 3\r\nBaud 57600\r\nLockBaud\r\n"
    "FONFILE MYPHONE.LST\r\nKeyRef 1234\r\nIEMSI_Requests FILE HOT CLR HUSH MORE\r\n";

TEST_F(parsed_record, EveryWindowOptionAndTextKeywordLandsInItsField) {
    std::vector<std::uint8_t> want = empty_record();

    for (int window = 0; window < 50; ++window)
        put_byte_run(want, 64 + 91 * window, {31, 2, 33, 34, 36, 37, 38, 35, 1, 1, 1});
    put_byte_run(want, 64 + 91 * 48, {41, 42, 43, 44, 45, 46, 47, 48});
    put_byte_run(want, 64 + 91 * 49, {51, 52, 53, 54, 55, 56, 57, 0});
    put_byte_run(want, 4813, {17, 0, 18, 219, 20, 21, 22, 23, 24, 25, 2, 8, 3, 1});
    want[4881] = 1;
    want[4889] = 1;
    want[4891] = 9;
    put_byte_run(want, 4893, {40, 0});
    put_text(want, 4794, "MYPHONE.LST");
    put_byte_run(want, 5102, {1234 & 0xFF, 1234 >> 8});
    put_byte_run(want, 5118, {0x7C, 0});

    std::string lines = window_and_option_lines;
    int fields = 0;
    for (const auto& row : golden::columns("text_fields.txt")) {
        const std::uint32_t offset = std::stoul(row[0]);
        const std::size_t width = std::stoul(row[1]);
        const std::string& keyword = row[3];
        // The directory fields are paths made from the start directory.
        if (keyword == "-" || (offset >= 19074 && offset < 19704)) continue;
        const std::string value = long_value(keyword, width);
        lines += keyword + " " + value + "\r\n";
        put_text(want, offset, value.substr(0, is_trigger(keyword) ? 19 : width - 1));
        ++fields;
    }
    EXPECT_EQ(fields, 258);
    ASSERT_LE(lines.size(), 65534u);  // the control text's bound: every line is read

    parse_lines(lines);
    expect_record(want);
}

TEST_F(parsed_record, EveryKeyMacroLandsInItsSlot) {
    std::vector<std::uint8_t> want = empty_record();
    std::string lines;
    for (const auto& row : golden::columns("key_keywords.txt")) {
        const std::string value = long_value(row[3], 80);
        lines += row[3] + " " + value + "\r\n";
        put_text(want, std::stoul(row[1]), value.substr(0, 79));
    }
    lines += "ALT-Z <EndKestrel>\r\n";  // the first ALT-Z line counts
    parse_lines(lines);
    expect_record(want);
}

}  // namespace
