// Bounded stores into the image and caret translation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "assembler/prm_writer.h"
#include "assembler/record_store.h"
#include "record/prm_image.h"
#include "support/dos.h"

namespace {

// Each test gets a fresh block from prm_alloc, 47840 bytes, which is more than the 43744-byte
// image, so the bytes past the image form a slack area that the tests fill and then check.
// TearDown frees prm_segment and resets it to 0, so the next SetUp allocates again.
struct image_block : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(prm_alloc(), 47840);
        block = prm_block_bytes();
        ASSERT_EQ(block.size(), 47840u);
    }
    void TearDown() override {
        mem_free(prm_segment);
        prm_segment = 0;
    }
    std::string bytes_at(std::size_t offset, std::size_t count) const {
        return std::string(reinterpret_cast<const char*>(block.data() + offset), count);
    }
    std::span<std::uint8_t> block;
};

TEST_F(image_block, AllocZeroesTheImage) {
    EXPECT_TRUE(std::all_of(block.begin(), block.begin() + 43744, [](std::uint8_t b) { return b == 0; }));
}

// A width counts the terminator: width 4 keeps "ABC" and a NUL, and the bytes after it keep the
// zeroes from the allocation. An empty text still writes its NUL.
TEST_F(image_block, TextIsCutToTheField) {
    store_text(100, "ABCDEF", 4);
    EXPECT_EQ(bytes_at(100, 6), std::string("ABC\0\0\0", 6));
    store_text(200, "", 10);
    EXPECT_EQ(block[200], 0);
}

// Only the text and its NUL are written, so "AB\0" over "KES.FON\0" leaves ".FON\0" behind the new
// terminator.
TEST_F(image_block, BytesBehindTheNewTerminatorStay) {
    store_text(300, "KES.FON", 13);
    store_text(300, "AB", 13);
    EXPECT_EQ(bytes_at(300, 9), std::string("AB\0.FON\0\0", 9));
}

// Any offset at or past 43744 writes nothing, whatever the width; the 0xEE fill shows no byte
// moved.
TEST_F(image_block, OffsetPastTheImageStoresNothing) {
    std::fill(block.begin() + 43744, block.end(), std::uint8_t{0xEE});
    store_text(43744, "X", 10);
    store_text(65535, "X", 10);
    EXPECT_TRUE(std::all_of(block.begin() + 43744, block.end(), [](std::uint8_t b) { return b == 0xEE; }));
}

// A store that starts inside the image is bounded by the block, not the image: "WXYZ\0" from 43742
// crosses 43744. 6000 characters from 43700 are cut so that the NUL lands on the block's last
// byte.
TEST_F(image_block, StoreThatStartsInsideRunsIntoTheSlackButNotPastTheBlock) {
    store_text(43742, "WXYZ", 10);
    EXPECT_EQ(bytes_at(43742, 5), std::string("WXYZ\0", 5));
    const std::string huge(6000, 'h');
    store_text(43700, huge.c_str(), 65535);
    EXPECT_EQ(block[block.size() - 1], 0);
    EXPECT_EQ(block[block.size() - 2], 'h');
}

// As the cases show, a caret before a letter, "[" or "^" gives a control byte (^X is 0x18, ^a is
// 0x01), a caret before a digit is dropped, and a trailing caret goes. The 19-character cut
// applies to the result: twenty ^M pairs give nineteen CRs.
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
