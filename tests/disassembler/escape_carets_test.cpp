// Caret escaping of the auto engage and auto log on fields.
#include <gtest/gtest.h>

#include <string>

#include "disassembler/ctl_emitter.h"

namespace {

// The cases show each byte 1 to 31 becoming a caret and the byte plus 64: 0x01 gives A, 0x1B gives
// [, 0x1F gives _.
TEST(escape_carets, ControlBytesBecomeCaretAndLetter) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"\x01", "^A"},
        {"\x0d", "^M"},
        {"\x18", "^X"},
        {"\x1b", "^["},
        {"\x1c\x1d\x1e\x1f", "^\\^]^^^_"},
        {"a^b", "a^b"},                  // a caret character is copied as it is
        {" \x7f\x80\xff", " \x7f\x80\xff"},  // only 1..31 are escaped
        {"ATZ\x0d\x0a", "ATZ^M^J"},
    };
    // The result is compared up to its first NUL.
    for (const auto& c : cases) EXPECT_EQ(std::string(escape_carets(c.in.c_str()).data()), c.out) << c.in;
}

// When a control byte's two-character escape would take places 79 and 80, only the caret is kept,
// and anything after it is dropped.
TEST(escape_carets, OutputStopsAfter79CharactersWithALoneCaretWhenItFallsThere) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {std::string(79, 'a'), std::string(79, 'a')},
        {std::string(129, 'a'), std::string(79, 'a')},
        {std::string(77, 'a') + "\x01", std::string(77, 'a') + "^A"},
        {std::string(78, 'a') + "\x01", std::string(78, 'a') + "^"},
        {std::string(78, 'a') + "\x01" + "zz", std::string(78, 'a') + "^"},
        {std::string(78, 'a') + "^b", std::string(78, 'a') + "^"},
    };
    for (const auto& c : cases) {
        const std::string out = escape_carets(c.in.c_str()).data();
        EXPECT_EQ(out, c.out) << c.in.size();
        // The length bound is checked on its own, apart from the exact text.
        EXPECT_LE(out.size(), 79u);
    }
}

}  // namespace
