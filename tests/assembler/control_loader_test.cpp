// Normalisation of the control file into the control text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assembler/control_loader.h"
#include "assembler/control_text.h"

namespace {

using namespace std::string_literals;

// Loads raw file bytes as the loader does and returns the kept text, after
// checking the two terminating NUL bytes.
std::string normalise(const std::string& raw) {
    control_text.fill('?');
    std::copy(raw.begin(), raw.end(), control_text.begin());
    normalise_control_text(raw.size());
    const std::string kept(control_text.data());
    EXPECT_EQ(control_text[kept.size()], '\0');
    EXPECT_EQ(control_text[kept.size() + 1], '\0');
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
    const std::string raw(control_text_capacity, 'a');
    EXPECT_EQ(normalise(raw), std::string(control_text_capacity, 'A'));
}

TEST(ControlTextNormalisation, NothingOfTheRawFileStaysBehindTheText) {
    normalise("; a long comment line that is dropped entirely\r\nA b\r\n");
    EXPECT_TRUE(std::all_of(control_text.begin() + 7, control_text.end(), [](char c) { return c == '\0' || c == '?'; }));
    const std::string raw = "; comment\r\n";
    normalise(raw);
    EXPECT_TRUE(std::all_of(control_text.begin() + 2, control_text.begin() + raw.size() + 2,
                            [](char c) { return c == '\0'; }));
}

}  // namespace
