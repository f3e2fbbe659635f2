// The record view: reads and stores by width, each bounded to the block or
// the image, and the assembler's bounded text store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "record/prm_record.h"

namespace {

// A block the size cfgc allocates: the image and 4096 bytes of slack.
struct record_block : ::testing::Test {
    // All zeros, so a byte that a test does not write reads as 0.
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(prm_assembler_block, 0);
    // bytes is declared before record, so it is built before the view over it is made.
    prm_record record{bytes};

    // Copies raw bytes, NULs included, into a string so that they can be compared with literals.
    std::string bytes_at(std::size_t offset, std::size_t count) const {
        return std::string(reinterpret_cast<const char*>(bytes.data() + offset), count);
    }
    // True when every byte from prm_size to the end of the block equals value.
    bool slack_is(std::uint8_t value) const {
        return std::all_of(bytes.begin() + prm_size, bytes.end(), [value](std::uint8_t b) { return b == value; });
    }
};

// 0x1234 is stored as 0x34 then 0x12, so the byte at 11 is the high byte.
TEST_F(record_block, WordsAreLowByteFirst) {
    record.put_word(10, 0x1234);
    EXPECT_EQ(bytes_at(10, 2), "\x34\x12");
    EXPECT_EQ(record.word(10), 0x1234);
    EXPECT_EQ(record.byte(11), 0x12);
}

// A list of words, as the window layer reads item lists: low byte first
// whatever the host's order.
TEST(u16le_list, KeepsItsWordsLowByteFirst) {
    // set(2, 0x00A0) stores 0xA0 then 0x00, giving the last two expected bytes.
    u16le_list<3> list{0x1234, 0xFF01};
    list.set(2, 0x00A0);
    const std::vector<std::uint8_t> expected{0x34, 0x12, 0x01, 0xFF, 0xA0, 0x00};
    EXPECT_EQ(std::vector<std::uint8_t>(list.bytes().begin(), list.bytes().end()), expected);
    EXPECT_EQ(list.get(1), 0xFF01);
    std::array<std::uint8_t, 3> bytes{};
    put_u16le(bytes, 1, 0xBEEF);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0x00, 0xEF, 0xBE}));
    EXPECT_EQ(get_u16le(bytes, 1), 0xBEEF);
}

// put_bytes keeps only 1 and 2, and fill then writes 9 over the last image byte, leaving 01 09 at
// the end; the slack stays 0xEE.
TEST_F(record_block, StoresOutsideTheImageStoreNothing) {
    std::fill(bytes.begin() + prm_size, bytes.end(), std::uint8_t{0xEE});
    record.put_byte(prm_size, 1);
    record.put_word(prm_size - 1, 0x0101);  // would end in the slack
    const std::array<std::uint8_t, 4> run{1, 2, 3, 4};
    record.put_bytes(prm_size - 2, run);  // cut at the end of the image
    record.fill(prm_size - 1, 10, 9);
    EXPECT_TRUE(slack_is(0xEE));
    EXPECT_EQ(bytes_at(prm_size - 2, 2), "\x01\x09");
    EXPECT_EQ(record.byte(prm_size - 3), 0);
}

// A word in the last two image bytes fits entirely, so it is stored.
TEST_F(record_block, AWordThatEndsTheImageIsStored) {
    record.put_word(prm_size - 2, 0xBEEF);
    EXPECT_EQ(bytes_at(prm_size - 2, 2), "\xEF\xBE");
    EXPECT_TRUE(slack_is(0));
}

// Reads are bounded by the block, not the image: the word at the last byte takes 'Q' as its low
// byte and 0 as its high byte.
TEST_F(record_block, ReadsOutsideTheBlockGiveNothing) {
    bytes.back() = 'Q';
    EXPECT_EQ(record.byte(bytes.size()), 0);
    EXPECT_EQ(record.word(bytes.size() - 1), 'Q');
    EXPECT_EQ(record.text(bytes.size() - 1, 200), "Q");
    EXPECT_EQ(record.text(bytes.size() + 5, 200), "");
    EXPECT_TRUE(record.bytes(bytes.size(), 4).empty());
    EXPECT_EQ(prm_record{}.byte(0), 0);
    EXPECT_TRUE(prm_record{}.image().empty());
}

// The limit cuts the read text, here to three characters.
TEST_F(record_block, TextStopsAtItsNulOrItsLimit) {
    record.store_text(100, "KES.FON", 13);
    EXPECT_EQ(record.text(100, 70), "KES.FON");
    EXPECT_EQ(record.text(100, 3), "KES");
}

// With width 4 only three characters and a NUL are stored; the zeros after them are the block's
// own.
TEST_F(record_block, StoredTextIsCutToTheField) {
    record.store_text(100, "ABCDEF", 4);
    EXPECT_EQ(bytes_at(100, 6), std::string("ABC\0\0\0", 6));
    record.store_text(200, std::string_view("AB\0CD", 5), 10);  // a NUL ends the text
    EXPECT_EQ(bytes_at(200, 4), std::string("AB\0\0", 4));
}

// Only the new text and its NUL are written, so ".FON" from the earlier text stays behind it.
TEST_F(record_block, BytesBehindTheNewTerminatorStay) {
    record.store_text(300, "KES.FON", 13);
    record.store_text(300, "AB", 13);
    EXPECT_EQ(bytes_at(300, 9), std::string("AB\0.FON\0\0", 9));
}

// The starting offset decides: past the image, even at 65535, nothing is written.
TEST_F(record_block, TextAtAnOffsetPastTheImageStoresNothing) {
    std::fill(bytes.begin() + prm_size, bytes.end(), std::uint8_t{0xEE});
    record.store_text(prm_size, "X", 10);
    record.store_text(65535, "X", 10);
    EXPECT_TRUE(slack_is(0xEE));
}

// A text that starts inside the image may run into the slack; the long one is cut so that the
// block's last byte is its NUL.
TEST_F(record_block, TextThatStartsInsideRunsIntoTheSlackButNotPastTheBlock) {
    record.store_text(43742, "WXYZ", 10);
    EXPECT_EQ(bytes_at(43742, 5), std::string("WXYZ\0", 5));
    const std::string huge(6000, 'h');
    record.store_text(43700, huge, 65535);
    EXPECT_EQ(bytes.back(), 0);
    EXPECT_EQ(bytes[bytes.size() - 2], 'h');
}

}  // namespace
