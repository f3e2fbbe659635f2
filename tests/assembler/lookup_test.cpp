// The three lookup disciplines and the value extraction.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <cctype>
#include <random>
#include <string>

#include "assembler/control_value.h"
#include "control_text_fixture.h"
#include "support/text.h"

namespace {

using kes_test::set_control_text;

TEST(FindLineValue, LineAnchoredBlankSeparatedFirstWins) {
    const struct {
        const char* what;
        std::string text;
        const char* keyword;
        std::string value;
    } cases[] = {
        {"plain line", "; head\r\nPORT 2\r\n", "Port", "2"},
        {"keyword on the first line is never found", "PORT 2\r\nBAUD 3\r\n", "port", ""},
        {"no blank after the keyword", "\r\nALT-A\r\nALT-B x\r\n", "ALT-A", ""},
        {"a tab after the keyword does not match", "\r\nALT-A\t<RUNPROG> x\r\n", "ALT-A", ""},
        {"a line that begins with a blank is not found", "\r\n ALT-A x\r\n", "ALT-A", ""},
        {"the first of two lines counts", "\r\nPORT 1\r\nPORT 2\r\n", "PORT", "1"},
        {"ALT-F1 does not match ALT-F10", "\r\nALT-F10 ten\r\nALT-F1 one\r\n", "ALT-F1", "one"},
        {"F1 does not match inside CTRL-F1", "\r\nCTRL-F1 c\r\nF1 plain\r\n", "F1", "plain"},
        {"leading blanks go, trailing blanks stay", "\r\nNAME    two words  \r\n", "NAME", "two words  "},
        {"a value of three blanks keeps them", "\r\nNAME    \r\n", "NAME", "   "},
        {"value at the very end of the text", "\r\nNAME last", "NAME", "last"},
        {"missing keyword", "\r\nOTHER x\r\n", "NAME", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(set_control_text(c.text).find_line_value(c.keyword).view(), c.value) << c.what;
}

TEST(FindLineValue, EachLookupReturnsItsOwnValue) {
    const control_text& text = set_control_text("\r\nA one\r\n");
    const control_value first = text.find_line_value("A");
    const control_value missing = text.find_line_value("B");
    EXPECT_STREQ(first.c_str(), "one");
    EXPECT_STREQ(missing.c_str(), "");
}

TEST(FindLineValue, LongValueIsCutAt199) {
    const control_text& text = set_control_text("\r\nNAME " + std::string(250, 'v') + "\r\n");
    EXPECT_EQ(text.find_line_value("NAME").view(), std::string(199, 'v'));
}

// The scan never backs up: a failed partial match consumes its characters.
TEST(FindTextNocase, NoBackUpScanQuirk) {
    const struct {
        const char* text;
        const char* word;
        int position;  // -1: not found
    } cases[] = {
        {"AAB", "AB", -1},
        {"AAAB", "AAB", -1},
        {"AAB AB", "AB", 4},
        {"AXAB", "AB", 2},
        {"xab", "AB", 1},
        {"XAB", "ab", 1},
        {"ABXAB", "AB", 0},
        {"ABCD", "ABCDE", -1},  // the partial match runs into the end
        {"ABC", "", -1},
        {"", "A", -1},
        {"\r\nFONBORDERATTR 3\r\nBORDERATTR 5\r\n", "BorderAttr", 5},  // found inside a longer keyword
        {"\r\nBAUD 9600\r\nLOCKBAUD 1\r\n", "Baud", 2},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        const char* found = find_text_nocase(text.data(), c.word);
        const int position = found == nullptr ? -1 : static_cast<int>(found - text.data());
        EXPECT_EQ(position, c.position) << '"' << c.text << "\" / \"" << c.word << '"';
    }
}

// The control text looks up through its folded copy and line index; the
// answers are those of the plain scans over the text: find_text_nocase, and
// the first CR LF, keyword, blank found by a byte search.
TEST(ControlTextLookups, SameAnswersAsThePlainScansOnRandomTexts) {
    std::mt19937 random(7);
    const std::string alphabet = "AaBbC \r\n";
    const auto pick = [&](std::size_t size, const std::string& from) {
        std::string text;
        for (std::size_t i = 0; i < size; ++i) text += from[random() % from.size()];
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        const control_text& text = set_control_text(pick(random() % 300, alphabet));
        const std::string word = pick(1 + random() % 4, "AaBbC");
        const char* const plain = find_text_nocase(text.c_str(), word);
        const auto found = text.find_nocase(word);
        ASSERT_EQ(found.has_value(), plain != nullptr) << text.c_str() << " / " << word;
        if (plain != nullptr) {
            ASSERT_EQ(*found, static_cast<std::size_t>(plain - text.c_str()));
        }

        std::string upper = word;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char* const line = std::strstr(text.c_str(), ("\r\n" + upper + " ").c_str());
        control_value expected;
        if (line != nullptr) copy_value(expected, line + upper.size() + 3);
        ASSERT_EQ(text.find_line_value(word).view(), expected.view()) << text.c_str() << " / " << word;
    }
}

TEST(CopyValue, StopsAtLineEndCutsAt199AndStripsLeadingBlanks) {
    control_value destination;
    copy_value(destination, "  value x\r\nNEXT y");
    EXPECT_STREQ(destination.c_str(), "value x");
    copy_value(destination, "tail");
    EXPECT_STREQ(destination.c_str(), "tail");
    const std::string long_value = " " + std::string(300, 'w');
    copy_value(destination, long_value.c_str());
    EXPECT_EQ(destination.view(), std::string(198, 'w'));  // cut first, then stripped
    copy_value(destination, "\r\nx");
    EXPECT_STREQ(destination.c_str(), "");
}

TEST(StripLeadingBlanks, OnlyBlanksAndOnlyBeforeText) {
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"  x y ", "x y "}, {"   ", "   "}, {"  \r\nz", "  \r\nz"}, {"", ""}, {"\tx", "\tx"}, {"x", "x"},
    };
    for (const auto& c : cases) {
        std::array<char, 16> text{};
        std::strcpy(text.data(), c.text);
        strip_leading_blanks(text.data());
        EXPECT_STREQ(text.data(), c.result) << '"' << c.text << '"';
    }
}

TEST(TranslateCarets, ControlBytesAndThe19CharacterCut) {
    const struct {
        std::string text;
        std::string result;
    } cases[] = {
        {"**^XB00", "**\x18" "B00"},
        {"^M", "\r"},
        {"^a", "\x01"},
        {"^[", "\x1B"},
        {"^^", "\x1E"},
        {"^1", "1"},
        {"ab^@cd", std::string("ab")},  // ^@ is NUL and ends the text
        {"abc^", "abc"},
        {std::string(25, 'p'), std::string(19, 'p')},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        translate_carets(text.data());
        EXPECT_EQ(std::string(text.c_str()), c.result) << c.text;
    }
    std::string twenty_crs;
    for (int i = 0; i < 20; ++i) twenty_crs += "^M";
    translate_carets(twenty_crs.data());
    EXPECT_EQ(std::string(twenty_crs.c_str()), std::string(19, '\r'));
}

}  // namespace
