// The three lookup disciplines and the value extraction.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <cctype>
#include <optional>
#include <random>
#include <string>

#include "assembler/control_value.h"
#include "assembler/keyword_automaton.h"
#include "record/field_catalogue.h"
#include "record/window_record.h"
#include "record/automation_fields.h"
#include "control_text_fixture.h"
#include "support/text.h"

namespace {

using kes_test::set_control_text;

// Each case fills the shared control text and looks one keyword up; the lookup ignores case
// ("Port" finds PORT) but needs the keyword right after a CR LF and followed by a blank, so "PORT
// 2" as the first line, with no CR LF before it, yields an empty value.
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
    // set_control_text overwrites the one static text, so each case sees only its own text; the
    // value is compared as a view, so trailing blanks count.
    for (const auto& c : cases) EXPECT_EQ(set_control_text(c.text).find_line_value(c.keyword).view(), c.value) << c.what;
}

// The second lookup, which finds nothing, must not disturb the first value: each control_value
// holds its own characters.
TEST(FindLineValue, EachLookupReturnsItsOwnValue) {
    const control_text& text = set_control_text("\r\nA one\r\n");
    const control_value first = text.find_line_value("A");
    const control_value missing = text.find_line_value("B");
    EXPECT_STREQ(first.c_str(), "one");
    EXPECT_STREQ(missing.c_str(), "");
}

// A 250-character value keeps its first 199 characters and drops the rest.
TEST(FindLineValue, LongValueIsCutAt199) {
    const control_text& text = set_control_text("\r\nNAME " + std::string(250, 'v') + "\r\n");
    EXPECT_EQ(text.find_line_value("NAME").view(), std::string(199, 'v'));
}

// The scan never backs up: a failed partial match consumes its characters.
TEST(FindTextNocase, NoBackUpScanQuirk) {
    // Traced for "AXAB" / "AB": A matches, X fails and is consumed with it, then A at 2 and B
    // match, so 2; for "AAB" / "AB" the second A is consumed by the failed match and never retried
    // as a start, so -1.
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
    // The answer is the offset of the returned pointer into the copy, or -1 when the scan returns
    // null.
    for (const auto& c : cases) {
        std::string text = c.text;
        const char* found = find_text_nocase(text.data(), c.word);
        const int position = found == nullptr ? -1 : static_cast<int>(found - text.data());
        EXPECT_EQ(position, c.position) << '"' << c.text << "\" / \"" << c.word << '"';
    }
}

// The control text looks up through its folded copy and its indexes; the
// answers are those of the plain scans over the text: find_text_nocase, the
// first CR LF, keyword, blank found by a byte search, and a byte search for
// the exact word. Small alphabets make the traps: words that occur inside
// failed partial matches (the scan passes them), lines that share a first
// word, words of one letter repeated.
std::optional<std::size_t> plain_line_start(std::string_view text, const std::string& word) {
    // Builds the pattern a line lookup searches for: CR LF, then the word upper-cased, stopping at
    // a NUL or when the pattern reaches 69 characters, so at most 67 word characters.
    std::string pattern = "\r\n";
    for (const char c : word) {
        if (c == '\0' || pattern.size() >= 69) break;
        pattern += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The blank is appended only when there is room: a 66-character word gives 2 + 66 + 1 = 69,
    // while a 67- or 70-character word gives 69 characters and no blank.
    if (pattern.size() < 69) pattern += ' ';
    const std::size_t at = text.find(pattern);
    // The offset returned is the keyword's first character, past the CR LF.
    if (at == std::string_view::npos) return std::nullopt;
    return at + 2;
}

// Checks the three indexed lookups of control_text against plain scans of the same characters; a
// mismatch stops the test and prints the text and the word.
void expect_plain_answers(const control_text& text, const std::string& word) {
    const char* const plain = find_text_nocase(text.c_str(), word);
    const auto found = text.find_nocase(word);
    ASSERT_EQ(found.has_value(), plain != nullptr) << text.c_str() << " / " << word;
    if (plain != nullptr) {
        ASSERT_EQ(*found, static_cast<std::size_t>(plain - text.c_str())) << text.c_str() << " / " << word;
    }

    // On an empty text the exact search is expected to report nothing, even for an empty word,
    // where a plain find would answer 0.
    const std::size_t exact = text.length() == 0 ? std::string_view::npos : text.view().find(word);
    const auto found_exact = text.find_exact(word);
    ASSERT_EQ(found_exact.value_or(std::string_view::npos), exact) << text.c_str() << " / " << word;

    const auto line = plain_line_start(text.view(), word);
    control_value expected;
    // The value starts after the keyword and its blank, or straight after a 67-character keyword
    // that had no room for one; for "NAME" at line start 2 it starts at 2 + 4 + 1 = 7.
    if (line) copy_value(expected, text.c_str() + *line + std::min<std::size_t>(word.size(), 67) + (word.size() < 67 ? 1 : 0));
    ASSERT_EQ(text.find_line_value(word).view(), expected.view()) << text.c_str() << " / " << word;
}

// Compares the indexed lookups with the plain scans on many random texts, each checked as assigned
// and again after upper-casing.
TEST(ControlTextLookups, SameAnswersAsThePlainScansOnRandomTexts) {
    // A fixed seed makes every run draw the same texts and words.
    std::mt19937 random(7);
    const auto pick = [&](std::size_t size, const std::string& from) {
        std::string text;
        for (std::size_t i = 0; i < size; ++i) text += from[random() % from.size()];
        return text;
    };
    // Each kind pairs a small text alphabet with a word alphabet, so partial matches, repeated
    // letters and shared line starts come up often.
    const struct {
        std::string text_alphabet;
        std::string word_alphabet;
        std::size_t longest_text;
        std::size_t longest_word;
    } kinds[] = {
        {"AaBbC \r\n", "AaBbC", 300, 4},
        {"AaBbC \r\n", "AaBbC", 300, 9},
        {"AAAAAaB\r\n ", "AaB", 400, 7},
        {"ABAB ABCD\r\n", "ABCD", 2000, 6},
        {"A\r\n ", "A", 200, 8},
        {"AaBb \r\n\t-", "AaBb -\r", 300, 6},
    };
    for (const auto& kind : kinds) {
        for (int round = 0; round < 1500; ++round) {
            // The body is 0 to longest_text - 1 characters long; the word 1 to longest_word
            // characters.
            const std::string body = pick(random() % kind.longest_text, kind.text_alphabet);
            std::string word = pick(1 + random() % kind.longest_word, kind.word_alphabet);
            // Often a piece of the text itself, so that it is there to find.
            if (round % 3 == 0 && body.size() > 8) {
                // The piece starts at most 5 characters before the end and is at least one
                // character long, never past the end of the body.
                const std::size_t from = random() % (body.size() - 4);
                word = body.substr(from, 1 + random() % std::min<std::size_t>(kind.longest_word, body.size() - from));
            }
            control_text& text = kes_test::test_control_text();
            text.assign(body);
            expect_plain_answers(text, word);
            // Upper-cased, as the end-marker check leaves it.
            text.upper_case();
            // Only as much of the body as the text holds is compared, every letter upper-cased.
            std::string upper = body.substr(0, text.length());
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            ASSERT_EQ(text.view(), upper);
            expect_plain_answers(text, word);
        }
    }
}

// The keywords the parse pass looks up are answered from the one pass of
// the keyword automaton; the answers are still those of the plain scans.
// The texts are made of the keywords themselves in mixed case, their
// prefixes, their first letters repeated (the scan that never backs up
// passes an occurrence behind them) and line ends and blanks.
TEST(ControlTextLookups, KeywordsOfTheAutomatonAnswerAsThePlainScans) {
    // Unlike the random test, the texts here are built from the automaton's own keywords, and
    // every keyword is looked up in each text.
    const auto keywords = keyword_automaton::keywords();
    std::mt19937 random(11);
    const auto mixed_case = [&](std::string_view word) {
        std::string mixed(word);
        for (char& c : mixed)
            if (std::isalpha(static_cast<unsigned char>(c)) && random() % 2 == 0)
                c = static_cast<char>(std::islower(static_cast<unsigned char>(c)) ? std::toupper(c) : std::tolower(c));
        return mixed;
    };
    // "=" and a tab are not the blank a line lookup needs, and " 12" gives a value after a
    // keyword.
    const std::string separators[] = {"\r\n", " ", "\r\n", "=", " 12", "\t"};
    for (int round = 0; round < 40; ++round) {
        std::string body;
        while (body.size() < 700) {
            const std::string_view keyword = keywords[random() % keywords.size()];
            switch (random() % 5) {
                case 0: body += keyword; break;
                case 1: body += mixed_case(keyword); break;
                case 2: body += mixed_case(keyword.substr(0, 1 + random() % keyword.size())); break;
                // Repeating the first letter makes the trap: for PORT, "PPORT" is consumed by the
                // failed partial match at the first P, so that occurrence is passed.
                case 3: body += std::string(1 + random() % 3, keyword[0]) + mixed_case(keyword); break;
                default: body += separators[random() % std::size(separators)]; break;
            }
        }
        control_text& text = kes_test::test_control_text();
        text.assign(body);
        // Every keyword is checked against the same text before and after upper-casing.
        for (const std::string_view keyword : keywords) expect_plain_answers(text, std::string(keyword));
        text.upper_case();
        for (const std::string_view keyword : keywords) expect_plain_answers(text, std::string(keyword));
    }
}

// Every field row of the catalogue and of the three windows must name either no keyword, or one
// the automaton knows.
TEST(ControlTextLookups, EveryKeywordCfgcLooksUpIsTheAutomatons) {
    const auto known = [](const field_row& row) {
        return row.cfgc_keyword.empty() || keyword_automaton::keyword_index(row.cfgc_keyword).has_value();
    };
    for (const field_row& row : field_catalogue()) EXPECT_TRUE(known(row)) << row.cfgc_keyword;
    for (const std::uint16_t window : {window_general, window_fon, window_dial})
        for (const field_row& row : window_rows(window)) EXPECT_TRUE(known(row)) << row.cfgc_keyword;
    // The end marker is also one of the automaton's keywords, though no row names it.
    EXPECT_TRUE(keyword_automaton::keyword_index("<ENDKESTREL>"));
    EXPECT_FALSE(keyword_automaton::keyword_index("NOT A KEYWORD"));
}

// Edge cases around the 67-character limit, keywords holding a blank or a line end, an empty word,
// and keywords at the very end of the text or without a CR LF before them.
TEST(ControlTextLookups, LongKeywordsAndWordsAtTheEnds) {
    const std::string long_word(70, 'K');
    const struct {
        std::string text;
        std::string word;
    } cases[] = {
        {"\r\n" + long_word + " v\r\n", long_word},            // the pattern holds no blank
        {"\r\n" + long_word.substr(0, 66) + " v\r\n", long_word.substr(0, 66)},
        {"\r\n" + long_word.substr(0, 67) + " v\r\n", long_word.substr(0, 67)},
        {"\r\nAB CD v\r\n", "AB CD"},                           // a blank inside the keyword
        {"\r\nAB\r\nCD v\r\n", "AB\r\nCD"},
        {"\r\n v\r\n", ""},
        {"\r\nWORD", "WORD"},
        {"\r\nWORD ", "WORD"},
        {"XWORD", "WORD"},
        {"WORD", "WORD"},
        {"WOR", "WORD"},
    };
    // Each case replaces the shared text before the three lookups are compared.
    for (const auto& c : cases) {
        control_text& text = kes_test::test_control_text();
        text.assign(c.text);
        expect_plain_answers(text, c.word);
    }
}

// The same destination is reused, and each copy replaces what it held before.
TEST(CopyValue, StopsAtLineEndCutsAt199AndStripsLeadingBlanks) {
    control_value destination;
    copy_value(destination, "  value x\r\nNEXT y");
    EXPECT_STREQ(destination.c_str(), "value x");
    copy_value(destination, "tail");
    EXPECT_STREQ(destination.c_str(), "tail");
    const std::string long_value = " " + std::string(300, 'w');
    copy_value(destination, long_value.c_str());
    EXPECT_EQ(destination.view(), std::string(198, 'w'));  // cut first, then stripped
    // A value that begins at a line end is empty.
    copy_value(destination, "\r\nx");
    EXPECT_STREQ(destination.c_str(), "");
}

// Blanks go only when ordinary text follows them: all blanks, or blanks running into CR LF, stay,
// and a tab is not treated as a blank.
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

// Examples of the caret translation: ^X gives 0x18, ^M a CR, ^a 0x01, ^1 stays "1", and a lone
// trailing caret is dropped.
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
    // A trigger row's limit (19 characters, as the results below say).
    const std::size_t trigger_kept = auto_engage_trigger_fields[0].read_limit;
    // Each case is translated in place on its own copy, then read up to the first NUL.
    for (const auto& c : cases) {
        std::string text = c.text;
        translate_carets(text.data(), trigger_kept);
        EXPECT_EQ(std::string(text.c_str()), c.result) << c.text;
    }
    // Forty input characters give 19 CRs: the limit counts the translated characters, not the
    // characters read.
    std::string twenty_crs;
    for (int i = 0; i < 20; ++i) twenty_crs += "^M";
    translate_carets(twenty_crs.data(), trigger_kept);
    EXPECT_EQ(std::string(twenty_crs.c_str()), std::string(19, '\r'));
}

}  // namespace
