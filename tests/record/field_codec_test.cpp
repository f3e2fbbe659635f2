// The field codec: the value texts cfgd writes (written out here from the
// control file's documented forms), the values parse takes and refuses, and
// parse(format(v)) == v over every field of thousands of random records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "record/prm_layout.h"
#include "record/field_catalogue.h"
#include "records.h"
#include "source_tables.h"

namespace {

// A record of zero bytes in a block of cfgd's size.
struct codec_record : ::testing::Test {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(prm_loader_block, 0);
    prm_record record{bytes};

    void put_text(std::uint16_t offset, const std::string& text) {
        std::copy(text.begin(), text.end(), bytes.begin() + offset);
    }
    std::string field_bytes(const field_row& row) const {
        return std::string(bytes.begin() + row.offset, bytes.begin() + row.offset + row.width);
    }
};

const field_row& cfgd_row(std::string_view keyword) {
    const field_row* row = field_by_cfgd_keyword(keyword);
    EXPECT_NE(row, nullptr) << keyword;
    return *row;
}
const field_row& cfgc_row(std::string_view keyword) {
    const field_row* row = field_by_cfgc_keyword(keyword);
    EXPECT_NE(row, nullptr) << keyword;
    return *row;
}

TEST_F(codec_record, NumbersPortsSpeedsAndSwitchesInTheFormsCfgdWrites) {
    const struct {
        const char* keyword;
        std::array<std::uint8_t, 2> stored;
        std::optional<std::string> text;  // none: no line
    } cases[] = {
        {"TermColor", {0}, "0"},
        {"CurtainChar", {255}, "255"},
        {"RBuff", {0x00, 0x20}, "8192"},
        {"RBuff", {0x40, 0x9C}, "-25536"},  // 40000, read as signed
        {"KeyRef", {0xFF, 0xFF}, "-1"},
        {"TBuff", {0x00, 0x80}, "-32768"},
        {"Port", {0}, "1"},
        {"Port", {3}, "4"},
        {"Port", {255}, "0"},
        {"Baud", {1}, "300"},
        {"Baud", {6}, "19200"},
        {"Baud", {9}, "115200"},
        {"Baud", {0}, std::nullopt},
        {"Baud", {10}, std::nullopt},
        {"LockBaud", {0}, "off"},
        {"LockBaud", {1}, "on"},
        {"EnhancedKBD", {2}, "on"},
        {"XfrBell", {3}, "on"},
    };
    for (const auto& c : cases) {
        const field_row& row = cfgd_row(c.keyword);
        std::copy_n(c.stored.begin(), row.width, bytes.begin() + row.offset);
        const field_text text = format_field(row, record);
        EXPECT_EQ(text.line(), c.text.has_value()) << c.keyword;
        EXPECT_EQ(text.exact(), c.text.has_value()) << c.keyword;
        if (c.text) {
            EXPECT_EQ(text.view(), *c.text) << c.keyword;
        }
    }
}

TEST_F(codec_record, TextsAsTheyStandEscapedTextsAndRequestWords) {
    const struct {
        const char* keyword;
        std::string stored;  // from the field's first byte, NUL included where there is one
        std::string text;
        bool exact;
    } cases[] = {
        {"Mdm_Init_A", std::string("ATZ^M\0", 6), "ATZ^M", true},
        {"Mdm_Init_A", std::string("\0", 1), "", true},
        {"Mdm_Init_A", std::string("AT\tZ\x1B\0", 7), "AT\tZ\x1B", true},  // control bytes as they stand
        {"Mdm_Init_A", std::string("ATZ\rATH\0", 9), "ATZ", false},         // up to the line break
        {"LongDistanceDef_A", std::string(12, 'x'), std::string(10, 'x'), false},  // fetch limit 10, no NUL
        {"F1", std::string(200, 'k'), std::string(129, 'k'), false},  // 129 characters at most
        {"Request_file", std::string(12, 'r') + std::string(1, '\0'), std::string(12, 'r'), true},
        // No NUL in the field: the text runs on into the next one.
        {"Request_file", std::string(13, 'r') + "FF" + std::string(1, '\0'), std::string(13, 'r') + "FF", false},
        {"AutoDnld_A", std::string("**\x18" "B00\0", 7), "**^XB00", true},
        {"AutoDnld_A", std::string("\r\n\0", 3), "^M^J", true},
        {"AutoDnld_A", std::string("a^b\0", 4), "a^b", false},  // a caret of its own reads as a control byte
        {"AutoMacro_A", std::string(78, 'm') + std::string("\x01\0", 2), std::string(78, 'm') + "^", false},
        {"AutoMacro_A", std::string(77, 'm') + std::string("\x01\0", 2), std::string(77, 'm') + "^A", true},
        {"AutoAnswer_A", std::string("CONNECT\r\0", 9), "CONNECT", false},  // written as it stands
    };
    for (const auto& c : cases) {
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
        const field_row& row = cfgd_row(c.keyword);
        put_text(row.offset, c.stored);
        const field_text text = format_field(row, record);
        EXPECT_TRUE(text.line());
        EXPECT_EQ(text.view(), c.text) << c.keyword;
        EXPECT_EQ(text.exact(), c.exact) << c.keyword << " " << c.text;
    }

    const field_row& requests = cfgc_row("IEMSI_Requests");
    const struct {
        std::uint16_t word;
        const char* text;
    } words[] = {{0, ""}, {0x0083, "NEWS MAIL FSED"}, {0x00FF, "NEWS MAIL FILE HOT CLR HUSH MORE FSED"},
                 {0x0101, "NEWS 256"}};
    for (const auto& c : words) {
        record.put_word(requests.offset, c.word);
        EXPECT_EQ(format_field(requests, record).view(), c.text);
    }
}

TEST_F(codec_record, ValuesTakenAndTheBytesTheyGive) {
    const struct {
        const char* keyword;
        std::string text;
        std::string bytes;  // the field's first bytes afterwards
    } cases[] = {
        {"TermColor", "255", "\xFF"},
        {"RBuff", "65535", "\xFF\xFF"},
        {"RBuff", "-1", "\xFF\xFF"},
        {"RBuff", "-32768", std::string("\x00\x80", 2)},
        {"RBuff", "40000", "\x40\x9C"},
        {"Port", "1", std::string(1, '\0')},
        {"Port", "0", "\xFF"},
        {"Baud", "19200", "\x06"},
        {"Baud", "300", "\x01"},
        {"LockBaud", "on", "\x01"},
        {"LockBaud", "OFF", std::string(1, '\0')},
        {"Mdm_Init_A", "ATZ^M", std::string("ATZ^M\0", 6)},
        {"AutoDnld_A", "**^XB00", std::string("**\x18" "B00\0", 7)},
        {"AutoDnld_A", "^m^j", std::string("\r\n\0", 3)},
        {"AutoDnld_A", "a^1^", std::string("a^1^\0", 5)},  // a caret before no letter stands for itself
        // In a macro stack, which cfgc stores as written, cfgd writes "^@" and
        // "^" before a small letter from those characters: they stay.
        {"AutoMacro_A", "a^@b^mc^M", std::string("a^@b^mc\r\0", 10)},
        {"AutoDnld_A", std::string(19, 'x'), std::string(19, 'x') + std::string(1, '\0')},
    };
    for (const auto& c : cases) {
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
        const field_row& row = cfgd_row(c.keyword);
        EXPECT_EQ(parse_field(row, c.text, record), std::nullopt) << c.keyword << " " << c.text;
        EXPECT_EQ(field_bytes(row).substr(0, c.bytes.size()), c.bytes) << c.keyword << " " << c.text;
    }

    const field_row& requests = cfgc_row("IEMSI_Requests");
    for (const auto& [text, word] : std::initializer_list<std::pair<const char*, std::uint16_t>>{
             {"NEWS,MAIL FSED", 0x83}, {"news hot", 0x09}, {"", 0}, {"NEWS 256", 0x101}}) {
        EXPECT_EQ(parse_field(requests, text, record), std::nullopt) << text;
        EXPECT_EQ(record.word(requests.offset), word) << text;
    }
}

TEST_F(codec_record, ASwitchAlreadyOnAndTheBytesBehindATextStayAsTheyWere) {
    const field_row& keyboard = cfgd_row("EnhancedKBD");
    record.put_byte(keyboard.offset, 2);
    EXPECT_EQ(parse_field(keyboard, "on", record), std::nullopt);
    EXPECT_EQ(record.byte(keyboard.offset), 2);

    const field_row& phone = cfgc_row("FONFILE");
    put_text(phone.offset, std::string("KES.FON\0", 8));
    EXPECT_EQ(parse_field(phone, "AB", record), std::nullopt);
    EXPECT_EQ(field_bytes(phone).substr(0, 8), std::string("AB\0.FON\0", 8));
}

TEST_F(codec_record, RefusedValuesSayWhyAndStoreNothing) {
    const struct {
        const char* keyword;  // cfgc's keyword where cfgd has none
        std::string text;
        field_refusal why;
    } cases[] = {
        {"TermColor", "256", field_refusal::out_of_range},
        {"TermColor", "-1", field_refusal::out_of_range},
        {"TermColor", "", field_refusal::not_a_number},
        {"TermColor", "12a", field_refusal::not_a_number},
        {"TermColor", " 12", field_refusal::not_a_number},
        {"RBuff", "65536", field_refusal::out_of_range},
        {"RBuff", "-32769", field_refusal::out_of_range},
        {"RBuff", "99999999999999999999", field_refusal::out_of_range},
        {"Port", "256", field_refusal::out_of_range},
        {"Baud", "12000", field_refusal::not_a_speed},
        {"Baud", "19200 ", field_refusal::not_a_speed},
        {"LockBaud", "yes", field_refusal::not_on_off},
        {"Request_file", std::string(13, 'r'), field_refusal::too_long},
        {"Mdm_Init_A", "ATZ\rATH", field_refusal::line_break},
        {"Mdm_Init_A", "AT\nZ", field_refusal::line_break},
        {"Mdm_Init_A", std::string("AT\0Z", 4), field_refusal::nul_byte},
        {"AutoDnld_A", std::string(20, 'x'), field_refusal::too_long},
        {"AutoDnld_A", "ab^@cd", field_refusal::nul_byte},
        {"IEMSI_Requests", "NEWS WEATHER", field_refusal::unknown_word},
        {"IEMSI_Requests", "70000", field_refusal::out_of_range},
    };
    for (const auto& c : cases) {
        const field_row* row = field_by_cfgd_keyword(c.keyword);
        if (row == nullptr || std::string_view(c.keyword) == "IEMSI_Requests") row = field_by_cfgc_keyword(c.keyword);
        ASSERT_NE(row, nullptr) << c.keyword;
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0x5A});
        EXPECT_EQ(parse_field(*row, c.text, record), c.why) << c.keyword << " " << c.text;
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0x5A; }))
            << c.keyword << " " << c.text << ": nothing stored";
    }
    // Nineteen control bytes written as carets fill a trigger.
    std::string carets;
    for (int i = 0; i < 19; ++i) carets += "^M";
    EXPECT_EQ(parse_field(cfgd_row("AutoDnld_A"), carets, record), std::nullopt);
    EXPECT_EQ(parse_field(cfgd_row("AutoDnld_A"), carets + "^M", record), field_refusal::too_long);
}

// Every field of random records (the records the comparison tool makes:
// records cfgc wrote with fields changed at random, random bytes, records
// without a NUL): where format says its text is exact, parse gives the
// field's bytes back; every field of a record cfgc made from an empty
// control file is exact.
TEST(FieldCodec, ParseGivesBackEveryExactValueOfRandomRecords) {
    const auto tables = random_inputs::read_source_tables(KES_SOURCE_DIR);
    random_inputs::random_source random(20);
    const std::span<const field_row> catalogue = field_catalogue();
    std::vector<std::size_t> exact_count(catalogue.size(), 0);
    std::vector<std::uint8_t> copy(prm_loader_block);
    std::size_t records = 0;

    const auto check = [&](const std::string& file, bool all_exact) {
        std::vector<std::uint8_t> block(prm_loader_block, 0);
        std::copy_n(file.begin(), std::min(file.size(), block.size()), block.begin());
        const prm_record record{block};
        ++records;
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const field_row& field = catalogue[i];
            const field_text text = format_field(field, record);
            EXPECT_TRUE(text.exact() || !all_exact) << field.name();
            if (!text.exact()) continue;
            ++exact_count[i];
            copy = block;
            prm_record parsed{copy};
            ASSERT_EQ(parse_field(field, text.view(), parsed), std::nullopt) << field.name() << " " << text.view();
            ASSERT_TRUE(std::equal(copy.begin() + field.offset, copy.begin() + field.offset + field.width,
                                   block.begin() + field.offset))
                << field.name() << ": \"" << text.view() << "\" does not give the field's bytes back";
        }
    };
    check(tables.golden_record, true);
    for (int n = 0; n < 3000; ++n) {
        const std::string file = random_inputs::random_record(tables, {}, random);
        if (file.size() >= prm_size) check(file, false);
    }
    ASSERT_GT(records, 2000u);
    // Every field was exact in most records (each is, unless it was changed
    // into a form that cannot stand for its bytes).
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        EXPECT_GT(exact_count[i], records / 2) << catalogue[i].name();
}

}  // namespace
