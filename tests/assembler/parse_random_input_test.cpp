// Any control text assembles: random bytes, text past the 65534-byte limit
// and random lines of real keywords never make the pass read or write
// outside the record, and every byte that no keyword can set holds what it
// holds in the record of an empty control file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "assembler/parse_pass.h"
#include "parse_fixture.h"
#include "record/golden.h"

namespace {

using random_input = kes_test::parsed_record;

constexpr std::uint8_t slack_fill = 0xA5;

// Marks the bytes a keyword may set: keyed text fields, key slots, keyed
// option bytes, window bytes 0..10.
std::vector<bool> keyword_bytes() {
    std::vector<bool> keyed(kes_test::record_size, false);
    const auto mark = [&](std::size_t offset, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) keyed.at(offset + i) = true;
    };
    for (const auto& row : golden::columns("text_fields.txt"))
        if (row[3] != "-") mark(std::stoul(row[0]), std::stoul(row[1]));
    for (const auto& row : golden::columns("option_fields.txt"))
        if (row[3] != "-") mark(std::stoul(row[0]), std::stoul(row[1]));
    for (const auto& row : golden::columns("key_keywords.txt")) mark(std::stoul(row[1]), 80);
    for (int record = 0; record < 50; ++record) mark(64 + 91 * record, 11);
    return keyed;
}

// The keywords the lines are made of: every assembler keyword but the
// directories (those create folders), with their near relatives.
std::vector<std::string> vocabulary() {
    std::vector<std::string> words{
        "BorderAttr", "FonBorderAttr", "DialBorderAttr", "TitleAttr", "ITitleAttr", "FonITitleAttr",
        "DisplayATTR", "DialDisplayAttr", "SelectorAttr", "BurstMenu", "ChatterMenu", "WhistleMenu",
        "TermColor", "CurtainChar", "HelpScreenLastErrorColor", "STATUSLINE", "SLOWMODEM", "AUTOSAVE",
        "SCRNBLANK", "SCRLBAKBUF", "Port", "Baud", "LockBaud", "FONFILE", "KeyRef", "IEMSI_Requests",
        "CTRL--", "CTRL-[", "ALT-10", "SHIFT-F13", "User_1_Title", "User_6_Title", "^", "<ENDKESTREL>",
    };
    for (const auto& row : golden::columns("text_fields.txt")) {
        const std::uint32_t offset = std::stoul(row[0]);
        if (row[3] != "-" && (offset < 19074 || offset >= 19704)) words.push_back(row[3]);
    }
    for (const auto& row : golden::columns("key_keywords.txt")) words.push_back(row[3]);
    return words;
}

std::string random_bytes(std::mt19937& random, std::size_t count, bool with_nul) {
    std::string bytes(count, '\0');
    for (auto& b : bytes) {
        b = static_cast<char>(random() & 0xFF);
        if (!with_nul && b == '\0') b = 'x';
    }
    return bytes;
}

std::string random_lines(std::mt19937& random, const std::vector<std::string>& words, std::size_t size) {
    static const char* const separators[] = {" ", "  ", "", "\t", "=", " -"};
    static const char* const line_ends[] = {"\r\n", "\r\n", "\r\n", "\r", "\n", ""};
    std::string text = ";\r\n";
    while (text.size() < size) {
        text += words[random() % words.size()];
        text += separators[random() % 6];
        const std::size_t value_length = random() % 260;
        for (std::size_t i = 0; i < value_length; ++i) {
            const char* const pool = "0123456789^^@@[]-+ ABCxyzFILEHOTNEWS;<>";
            text += random() % 8 == 0 ? static_cast<char>(random() % 256) : pool[random() % 39];
        }
        text += line_ends[random() % 6];
    }
    return text.substr(0, size);
}

struct random_case {
    const char* what;
    unsigned seed;
};

TEST_F(random_input, NothingOutsideTheRecordAndNoKeywordlessByteChanges) {
    const std::vector<bool> keyed = keyword_bytes();
    const std::vector<std::uint8_t> defaults = kes_test::empty_record();
    const std::vector<std::string> words = vocabulary();
    const std::span<std::uint8_t> bytes = mem_bytes(block);

    const auto check = [&](const std::string& label) {
        for (std::size_t at = prm_size; at < bytes.size(); ++at)
            ASSERT_EQ(bytes[at], slack_fill) << label << ": write into the slack at " << at;
        ASSERT_EQ(byte(43584), 0xFB) << label;
        for (std::size_t at = 0; at < prm_size; ++at) {
            const bool ours = (at >= kes_test::logo_at && at < kes_test::logo_at + kes_test::logo_area) ||
                              (at > kes_test::banner_at && at < kes_test::banner_at + kes_test::banner_field);
            if (!keyed[at] && !ours) {
                ASSERT_EQ(int(byte(at)), int(defaults[at])) << label << ": offset " << at;
            }
        }
    };

    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        const std::string label = "seed " + std::to_string(seed);
        std::fill(bytes.begin() + prm_size, bytes.end(), slack_fill);

        // Bytes straight into the control text, as no loader would leave
        // them: lone CRs, any byte value, text up to the very last byte.
        text().assign(random_bytes(random, control_text::capacity, false));
        std::fill(image.begin(), image.end(), std::uint8_t{0});
        parse_control_text(text(), record);
        check(label + ", raw bytes");

        // A file past the 65534-byte limit, NUL bytes included, through the
        // loader's normalisation.
        parse(random_bytes(random, control_text::capacity + 5000, true));
        check(label + ", loaded bytes");

        // Lines of real keywords with random values, the last one cut off.
        parse(random_lines(random, words, 25000 + random() % 10000));
        check(label + ", keyword lines");
    }
}

// A file with LF line ends assembles exactly as its CR LF twin, also when
// it is longer than the control text holds.
TEST_F(random_input, LineFeedFilesGiveTheRecordOfTheirCarriageReturnTwins) {
    const std::vector<std::string> words = vocabulary();
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string twin = random_lines(random, words, seed % 2 ? 20000 : 70000);
        std::string line_feeds;
        for (std::size_t at = 0; at < twin.size(); ++at) {
            if (twin.compare(at, 2, "\r\n") == 0) continue;  // the LF that follows is kept
            line_feeds += twin[at];
        }
        ASSERT_NE(line_feeds.size(), twin.size());
        parse(twin);
        const std::vector<std::uint8_t> expected(image.begin(), image.end());
        const std::string expected_text(text().view());
        parse(line_feeds);
        EXPECT_EQ(text().view(), expected_text);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), expected.begin()));
    }
}

TEST_F(random_input, KeywordsAtTheVeryEndOfAFullText) {
    const struct {
        const char* what;
        std::string tail;
        std::size_t offset;
        int expected;
    } cases[] = {
        {"SCRNBLANK as the last characters", "SCRNBLANK", 4891, 0},
        {"SCRNBLANK with its separator last", "SCRNBLANK ", 4891, 0},
        {"SCRLBAKBUF as the last characters", "SCRLBAKBUF", 4893, 0},
        {"SCRLBAKBUF with one digit last", "SCRLBAKBUF 9", 4893, 9},
        {"TERMCOLOR as the last characters", "TERMCOLOR", 4813, 0},
        {"BAUD as the last characters", "BAUD", 4824, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file(control_text::capacity - c.tail.size(), 'z');
        file.replace(0, 2, "\r\n");
        parse(file + c.tail);
        EXPECT_EQ(text().view().back(), c.tail.back());
        EXPECT_EQ(text().length(), control_text::capacity);
        EXPECT_EQ(byte(c.offset), c.expected);
    }
}

}  // namespace
