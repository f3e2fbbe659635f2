// Run-length packing: the token rules, the limits of both buffers, and
// unpacking from the record into the caller's area.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "record/prm_layout.h"

namespace {

std::vector<int> packed_bytes(const std::string& text) {
    std::array<char, rle_output_size> out{};
    const auto length = rle_pack_into(text, out);
    std::vector<int> bytes;
    for (std::size_t i = 0; i <= length; ++i) bytes.push_back(static_cast<std::uint8_t>(out[i]));
    return bytes;
}

std::optional<std::string> expanded(const std::vector<std::uint8_t>& packed, std::size_t area_size = rle_work_size) {
    std::vector<char> area(area_size);
    const auto length = rle_expand(packed, area);
    if (!length) return std::nullopt;
    EXPECT_EQ(area[*length], '\0');
    return std::string(area.data(), *length);
}

}  // namespace

TEST(RlePack, TokensOfTheBasicCases) {
    struct pack_case {
        std::string text;
        std::vector<int> packed;
    };
    const std::vector<pack_case> cases{
        {"", {0x00}},
        {"AB", {0x41, 0x42, 0x00}},
        {"AA", {0xFF, 0x41, 0x02, 0x00}},  // two equal bytes already make a run
        {"AAB", {0xFF, 0x41, 0x02, 0x42, 0x00}},
        {std::string(24, ' '), {0xFF, 0x20, 0x18, 0x00}},
        {std::string(255, 'A'), {0xFF, 0x41, 0xFF, 0x00}},
        {std::string(256, 'A'), {0xFF, 0x41, 0xFF, 0x41, 0x00}},
        {std::string(600, 'A'), {0xFF, 0x41, 0xFF, 0xFF, 0x41, 0xFF, 0xFF, 0x41, 90, 0x00}},
        {std::string("ab\0cd", 5), {0x61, 0x62, 0x00}},  // the text ends at its NUL
    };
    for (const auto& c : cases) {
        EXPECT_EQ(packed_bytes(c.text), c.packed) << "text of " << c.text.size() << " bytes";
        // Everything packs back to what it was, up to its NUL.
        std::vector<std::uint8_t> packed(c.packed.begin(), c.packed.end());
        EXPECT_EQ(expanded(packed), c.text.substr(0, c.text.find('\0')));
    }
}

TEST(RlePack, StopsAtTheEndOfItsOutputAndTerminates) {
    std::array<char, 5> out;
    out.fill('x');
    // "AB" and the run token for "CCC" take five bytes, six with the terminator.
    EXPECT_EQ(rle_pack_into("ABCCC", out), 2u);
    EXPECT_EQ(std::string(out.data()), "AB");
    std::array<char, 6> room{};
    EXPECT_EQ(rle_pack_into("ABCCC", room), 5u);
    EXPECT_EQ(rle_pack_into("AB", std::span<char>{}), 0u);
}

TEST(RleExpand, ZeroCountAbandonsTheWholeExpansion) {
    EXPECT_EQ(expanded({0x41, 0xFF, 0x42, 0x00, 0x43, 0x00}), std::nullopt);
    // A run token cut off by the end of the input counts as a zero count.
    EXPECT_EQ(expanded({0x41, 0xFF, 0x42}), std::nullopt);
}

TEST(RleExpand, InputWithoutTerminatorEndsAtItsEnd) {
    EXPECT_EQ(expanded({0x41, 0x42}), "AB");
    EXPECT_EQ(expanded({}), "");
}

TEST(RleExpand, AnExpansionTooLargeForTheAreaStopsAtItsEnd) {
    std::vector<std::uint8_t> packed;
    for (int i = 0; i < 13; ++i) packed.insert(packed.end(), {0xFF, 0x41, 0xFF});  // 3315 bytes
    packed.push_back(0);
    const auto text = expanded(packed);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, std::string(rle_work_size - 1, 'A'));
    EXPECT_EQ(expanded({0x41, 0x42, 0x43, 0x00}, 3), "AB");
}

class RleUnpack : public ::testing::Test {
protected:
    void store_packed(std::uint16_t offset, std::span<const std::uint8_t> packed) { record.put_bytes(offset, packed); }
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(prm_loader_block, 0);
    prm_record record{bytes};
};

TEST_F(RleUnpack, HandsOnTheLogoStoredInTheImage) {
    std::array<char, rle_output_size> packed{};
    const auto length = rle_pack_into(logo_view, packed);
    store_packed(logo_offset, std::span(reinterpret_cast<const std::uint8_t*>(packed.data()), length + 1));
    std::array<char, rle_work_size> screen{};
    ASSERT_TRUE(rle_unpack(record, logo_offset, screen));
    EXPECT_EQ(std::string_view(screen.data()), logo_view);
}

TEST_F(RleUnpack, NothingIsHandedOnForAZeroCount) {
    const std::array<std::uint8_t, 5> packed{0x41, 0xFF, 0x41, 0x00, 0x00};
    store_packed(100, packed);
    std::array<char, rle_work_size> screen{};
    EXPECT_FALSE(rle_unpack(record, 100, screen));
}

TEST_F(RleUnpack, StopsAtTheEndOfTheCallersAreaAndOfTheImage) {
    const std::array<std::uint8_t, 3> run{0xFF, 'Z', 50};
    store_packed(10, run);
    std::array<char, 8> small{};
    ASSERT_TRUE(rle_unpack(record, 10, small));
    EXPECT_EQ(std::string(small.data()), "ZZZZZZZ");
    // A packed text that runs into the end of the image ends there.
    record.put_byte(prm_size - 1, 'Q');
    std::array<char, 8> tail{};
    ASSERT_TRUE(rle_unpack(record, prm_size - 1, tail));
    EXPECT_EQ(std::string(tail.data()), "Q");
    EXPECT_TRUE(rle_unpack(record, prm_size, tail));
    EXPECT_EQ(std::string(tail.data()), "");
    EXPECT_FALSE(rle_unpack(prm_record{}, logo_offset, tail)) << "no image";
}
