// Normalisation of the control file into the control text.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/control_loader.h"
#include "control_text_fixture.h"

namespace {

using namespace std::string_literals;

constexpr std::size_t capacity = control_text::capacity;

// The whole buffer of the control text: the load area and the two bytes
// behind it.
std::string_view whole_buffer(const control_text& text) { return {text.c_str(), capacity + 2}; }

// Loads raw file bytes as the loader does and returns the kept text, after
// checking the two terminating NUL bytes.
std::string normalise(const std::string& raw) {
    control_text& text = kes_test::test_control_text();
    const std::span<char> area = text.load_area();
    std::fill(area.begin(), area.end(), '?');
    std::copy(raw.begin(), raw.end(), area.begin());
    normalise_control_text(text, raw.size());
    const std::string kept(text.view());
    EXPECT_EQ(kept, std::string(text.c_str())) << "no NUL inside the text";
    EXPECT_EQ(whole_buffer(text)[kept.size()], '\0');
    EXPECT_EQ(whole_buffer(text)[kept.size() + 1], '\0');
    return kept;
}

TEST(ControlTextNormalisation, CasesOfTheFileFormat) {
    const struct {
        const char* what;
        std::string raw;
        std::string kept;
    } cases[] = {
        {"comment line and trailing comment, the blank before it stays",
         "; first line\r\nPort 2 ; second port\r\n", "\r\nPORT 2 \r\n"},
        {"keyword folded, value keeps its case",
         "x\r\nProgramStartMacro <RunProg> ScanIt\r\n", "X\r\nPROGRAMSTARTMACRO <RunProg> ScanIt\r\n"},
        {"a tab does not set the literal flag, the later blank does",
         "x\r\nalt-a\t<RunProg> x\r\n", "X\r\nALT-A\t<RUNPROG> x\r\n"},
        {"a line that begins with a blank keeps its first word",
         "x\r\n  lead Word\r\n", "X\r\n  lead Word\r\n"},
        {"the literal flag ends with the line", "a B\r\nc D\r\n", "A B\r\nC D\r\n"},
        {"LF-only lines: only the first word of the file is folded",
         "first line\nsecond Line\n", "FIRST line\nsecond Line\n"},
        {"CR-only lines: each CR swallows the following line",
         "a b\rKEEP dropped\rc d\r", "A b\r\r\r"},
        {"CR CR LF: the second CR is the swallowed byte", "a\r\r\nb c\r\nd e\r\n", "A\r\r\nD e\r\n"},
        {"CR as the last byte", "a\r", "A\r"},
        {"NUL bytes vanish", "a\0b c\0d\r\n"s, "AB cd\r\n"},
        {"a semicolon inside a value starts a comment", "\r\nKEY a;b\r\nNEXT x\r\n", "\r\nKEY a\r\nNEXT x\r\n"},
        {"an end marker in a comment is gone", "\r\n; <EndKestrel>\r\nA x\r\n", "\r\n\r\nA x\r\n"},
        {"bytes above 127 pass unchanged", "\xE0x \xE0x\r\n", "\xE0X \xE0x\r\n"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(normalise(c.raw), c.kept) << c.what;
}

TEST(ControlTextNormalisation, FullBufferGetsItsTerminator) {
    const std::string raw(capacity, 'a');
    EXPECT_EQ(normalise(raw), std::string(capacity, 'A'));
}

TEST(ControlTextNormalisation, NothingOfTheRawFileStaysBehindTheText) {
    normalise("; a long comment line that is dropped entirely\r\nA b\r\n");
    const std::string_view after_text = whole_buffer(kes_test::test_control_text()).substr(7);
    EXPECT_TRUE(std::all_of(after_text.begin(), after_text.end(), [](char c) { return c == '\0' || c == '?'; }));
    const std::string raw = "; comment\r\n";
    normalise(raw);
    const std::string_view cleared = whole_buffer(kes_test::test_control_text()).substr(2, raw.size());
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](char c) { return c == '\0'; }));
}

TEST(ControlFileReader, ALoneLineFeedIsReadAsCarriageReturnAndLineFeed) {
    const struct {
        const char* what;
        std::vector<std::string> pieces;
        std::size_t room;
        std::string area;
        bool more;  // whether the reader would take more
    } cases[] = {
        {"LF lines", {"a\nb\n"}, 16, "a\r\nb\r\n", true},
        {"CR LF stays as it is", {"a\r\nb"}, 16, "a\r\nb", true},
        {"a lone CR stays as it is", {"a\rb\n"}, 16, "a\rb\r\n", true},
        {"a CR at the end of a piece, its LF in the next", {"a\r", "\nb"}, 16, "a\r\nb", true},
        {"the bound applies after the reading", {"ab\ncd"}, 5, "ab\r\nc", false},
        {"a LF at the bound: only its CR fits", {"abc\n"}, 4, "abc\r", false},
    };
    for (const auto& c : cases) {
        std::string area(c.room, '?');
        control_file_reader reader{std::span<char>(area)};
        bool more = true;
        for (const auto& piece : c.pieces) more = reader.take(piece);
        EXPECT_EQ(area.substr(0, reader.length), c.area) << c.what;
        EXPECT_EQ(more, c.more) << c.what;
    }
}

}  // namespace
