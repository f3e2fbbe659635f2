// The string and number utilities, case by case.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "support/dos.h"
#include "support/text.h"

namespace {

TEST(TextLength, CountsBytesBeforeTheNul) {
    EXPECT_EQ(text_length(""), 0);
    EXPECT_EQ(text_length("abc"), 3);
    EXPECT_EQ(text_length("\xE0\xFF"), 2);
}

TEST(TextCopyJoin, CopyAndAppendWithTheNul) {
    std::array<char, 16> buffer{};
    buffer.fill('x');
    text_copy(buffer.data(), "ab");
    EXPECT_STREQ(buffer.data(), "ab");
    text_join(buffer.data(), "cd");
    EXPECT_STREQ(buffer.data(), "abcd");
    EXPECT_EQ(buffer[5], 'x');  // nothing written past the NUL
}

struct append_case {
    const char* destination;
    const char* source;
    std::uint16_t size;
    const char* expected;
};

TEST(TextAppendMax, KeepsAtMostSizeMinusOneAndNeverShortens) {
    const append_case cases[] = {
        {"abcde", "0123456789", 8, "abcde01"},  // 7 bytes in all
        {"abcde", "0123456789", 6, "abcde"},    // already size - 1 long
        {"abcde", "0123456789", 5, "abcde"},    // longer than size - 1: not shortened
        {"abcde", "0123456789", 2, "abcde"},
        {"abcde", "0123456789", 1, "abcde"},
        {"abcde", "0123456789", 0, "abcde"},    // size 0 appends nothing
        {"", "xyz", 67, "xyz"},
        {"", "xyz", 3, "xy"},
        {"ab", "", 10, "ab"},
    };
    for (const auto& c : cases) {
        std::array<char, 32> buffer{};
        buffer.fill('#');
        std::strcpy(buffer.data(), c.destination);
        text_append_max(buffer.data(), c.source, c.size);
        EXPECT_STREQ(buffer.data(), c.expected) << c.destination << " + " << c.source << " size " << c.size;
        EXPECT_EQ(buffer[std::strlen(c.expected) + 1], '#') << "wrote past the NUL";
    }
}

TEST(TextCopyMax, EmptiesFirstThenAppends) {
    std::array<char, 16> buffer{};
    std::strcpy(buffer.data(), "old text");
    text_copy_max(buffer.data(), "new", 3);
    EXPECT_STREQ(buffer.data(), "ne");
    text_copy_max(buffer.data(), "new", 0);
    EXPECT_STREQ(buffer.data(), "");
}

TEST(TextFind, ExactCaseSensitiveFirstOccurrence) {
    const char* text = "KEYWORD value KEY";
    EXPECT_EQ(text_find(text, "KEY"), text);
    EXPECT_EQ(text_find(text, "value"), text + 8);
    EXPECT_EQ(text_find(text, "Value"), nullptr);
    EXPECT_EQ(text_find(text, text), text);            // the whole text
    const char* tail = "abcXY";
    EXPECT_EQ(text_find(tail, "XY"), tail + 3);         // only at the very end
    EXPECT_EQ(text_find(tail, "abcXYZ"), nullptr);      // longer than the text
    const char* repeated = "aaab";
    EXPECT_EQ(text_find(repeated, "aab"), repeated + 1);  // the exact search does back up
    for (const char* pattern : {"a", "", "\r\n"}) EXPECT_EQ(text_find("", pattern), nullptr);
}

TEST(TextFind, MutableOverloadPointsIntoTheText) {
    char text[] = "ab\r\nCD ";
    char* found = text_find(text, "\r\nCD ");
    ASSERT_EQ(found, text + 2);
    *found = 'x';
    EXPECT_EQ(text[2], 'x');
}

TEST(TextFindChar, FindsTheByteOrTheTerminator) {
    const char* text = "a;b;";
    EXPECT_EQ(text_find_char(text, ';'), text + 1);
    EXPECT_EQ(text_find_char(text, '\0'), text + 4);
    EXPECT_EQ(text_find_char(text, 'z'), nullptr);
    EXPECT_EQ(text_find_char("", 'a'), nullptr);
}

TEST(CharUpper, OnlyAsciiLettersChange) {
    EXPECT_EQ(char_upper('z'), 'Z');
    EXPECT_EQ(char_upper('a'), 'A');
    EXPECT_EQ(char_upper('Q'), 'Q');
    for (char unchanged : {'{', '[', '`', '@', '0', '\0', static_cast<char>(224), static_cast<char>(0x81)})
        EXPECT_EQ(char_upper(unchanged), unchanged);
    char text[] = "abc{z}\xE0 Mixed";
    text_upper(text);
    EXPECT_STREQ(text, "ABC{Z}\xE0 MIXED");
}

TEST(TextToInt, BlanksSignDigitsAndWrap) {
    const struct {
        const char* text;
        std::uint16_t value;
    } cases[] = {
        {"  \t42", 42},
        {"-17", static_cast<std::uint16_t>(-17)},
        {"+5", 5},
        {"+-5", 0},
        {"-", 0},
        {"x5", 0},
        {"4 2", 4},
        {"99999", 34463},
        {"65536", 0},
        {"", 0},
        {"   ", 0},
        {"\n5", 0},  // only blanks and tabs are skipped
        {"12abc", 12},
        {"-32768", 32768},
        {"007", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(text_to_int(c.text), c.value) << '"' << c.text << '"';
}

TEST(IntToText, SignedDecimalWithoutFill) {
    const struct {
        std::int16_t value;
        int base;
        const char* text;
    } cases[] = {
        {0, 10, "0"},
        {-1, 10, "-1"},
        {32767, 10, "32767"},
        {static_cast<std::int16_t>(40000), 10, "-25536"},
        {static_cast<std::int16_t>(32768), 10, "-32768"},
        {1234, 0, "1234"},  // base 0 and 1 mean 10
        {1234, 1, "1234"},
        {255, 16, "FF"},
        {-255, 16, "-FF"},
        {5, 2, "101"},
        {35, 36, "Z"},
    };
    for (const auto& c : cases) {
        std::array<char, 20> buffer{};
        buffer.fill('#');
        int_to_text(c.value, buffer.data(), c.base);
        EXPECT_STREQ(buffer.data(), c.text) << c.value << " base " << c.base;
    }
}

}  // namespace
