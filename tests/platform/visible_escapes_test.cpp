// Bytes from files and file names as they are shown on a terminal or in a
// line of text: every byte a terminal acts on is a visible escape.
#include <gtest/gtest.h>

#include <string>

#include "platform/visible_escapes.h"

namespace {

using namespace std::string_literals;

TEST(visible_escapes, EveryByteATerminalActsOnBecomesAVisibleEscape) {
    const struct {
        std::string bytes;
        std::string shown;
    } rows[] = {
        {"C:\\KES\\DOWN", "C:\\\\KES\\\\DOWN"},              // a backslash is escaped itself
        {"Z:\\A\x1b[31m", "Z:\\\\A\\e[31m"},                  // ESC
        {"\x1b[2K\x1b[1A", "\\e[2K\\e[1A"},                   // what would erase a line above
        {"a\nb\rc", "a\\nb\\rc"},                             // line ends
        {"\a\b\t\v\f", "\\a\\b\\t\\v\\f"},
        {"\0\x01\x1f"s, "\\x00\\x01\\x1f"},                   // the rest of the control bytes
        {"\x7f", "\\x7f"},                                    // DEL
        {"\x80\x9b\x9f", "\\x80\\x9b\\x9f"},                  // C1, 0x9B a one-byte CSI
        {"\xa0\xe9\xff", "\xa0\xe9\xff"},                     // other high bytes pass
        {"caf\xc3\xa9 KES.CTL ~!\"#", "caf\xc3\xa9 KES.CTL ~!\"#"},  // UTF-8 and printable ASCII pass
        {"", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(visible_escapes(row.bytes), row.shown) << row.shown;
}

TEST(visible_escapes, NoByteAboveTheSpaceOrItsEscapeIsLeftForATerminal) {
    std::string every;
    for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
    const std::string shown = visible_escapes(every);
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_FALSE(byte < 0x20 || byte == 0x7f || (byte >= 0x80 && byte <= 0x9f)) << int(byte);
    }
}

}  // namespace
