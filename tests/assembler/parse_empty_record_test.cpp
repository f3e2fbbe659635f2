// A control file that sets nothing: the whole record holds the defaults and
// built-in texts, byte for byte as transcribed from the layout tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parse_fixture.h"

namespace {

using namespace kes_test;

// The logo is our own picture: its packed form and terminator fill the area
// exactly, with no zero byte before the terminator, and it expands to nine
// lines of blanks and block characters (219..223), 547 characters in all,
// separated by CR LF, 39 to 72 characters per line.
void expect_logo(const parsed_record& record) {
    const std::string packed = record.bytes(logo_at, logo_area);
    EXPECT_EQ(packed.find('\0'), logo_area - 1);

    std::string picture;
    for (std::size_t i = 0; i + 1 < packed.size();) {
        const auto b = static_cast<std::uint8_t>(packed[i]);
        if (b == 0xFF) {
            picture.append(static_cast<std::uint8_t>(packed[i + 2]), packed[i + 1]);
            i += 3;
        } else {
            picture += packed[i++];
        }
    }
    EXPECT_EQ(picture.size(), 547u);
    std::vector<std::size_t> line_lengths{0};
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const auto c = static_cast<std::uint8_t>(picture[i]);
        if (c == '\r') {
            ASSERT_EQ(picture.at(i + 1), '\n');
            ++i;
            line_lengths.push_back(0);
            continue;
        }
        EXPECT_TRUE(c == ' ' || (c >= 219 && c <= 223)) << "character " << int(c) << " at " << i;
        ++line_lengths.back();
    }
    EXPECT_EQ(line_lengths.size(), 9u);
    for (std::size_t length : line_lengths) {
        EXPECT_GE(length, 39u);
        EXPECT_LE(length, 72u);
    }
}

// The banner: the signature byte, then one line naming the product and its
// version, its NUL within the 160-byte field.
void expect_banner(const parsed_record& record) {
    EXPECT_EQ(record.byte(banner_at), 0xFB);
    const std::string banner = record.text(banner_at + 1, banner_field);
    EXPECT_LT(banner.size() + 2, banner_field + 1);
    EXPECT_NE(banner.find("Kestrel"), std::string::npos);
    EXPECT_NE(banner.find("1.86"), std::string::npos);
    EXPECT_EQ(banner.find_first_of("\r\n"), std::string::npos);
}

TEST_F(parsed_record, ControlFileSettingNothingGivesTheDefaultRecord) {
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty file", ""},
        {"comments only", "; Kestrel\r\n; nothing set\r\n;BorderAttr 3\r\n"},
        {"unknown keywords and a keyword on the first line", "PORT 2\r\nNOSUCH 1\r\nALT-10 x\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        parse(c.file);
        expect_logo(*this);
        expect_banner(*this);
        expect_record(empty_record());
    }
}

}  // namespace
