// The memory arena: block numbers, paragraphs, exhaustion, strategies.
#include <algorithm>
#include <vector>

#include "platform/dos_host.h"
#include "platform/host_fixture.h"

namespace {

using dos_memory = host_fixture;

TEST_F(dos_memory, BlocksAreNonZeroSegmentsOfWholeParagraphs) {
    auto first = dos_alloc(2990);
    auto second = dos_alloc(3072);
    ASSERT_EQ(first.error, 0);
    ASSERT_EQ(second.error, 0);
    EXPECT_NE(first.value, 0);
    EXPECT_GE(second.value, first.value + 2990);  // no overlap
    EXPECT_EQ(dos_block_bytes(first.value).size(), 47840u);
    EXPECT_EQ(dos_block_bytes(second.value).size(), 49152u);
    EXPECT_TRUE(dos_block_bytes(0).empty());
    EXPECT_TRUE(dos_block_bytes(first.value + 1).empty());
    EXPECT_EQ(dos_free(first.value), 0);
    EXPECT_TRUE(dos_block_bytes(first.value).empty());
    EXPECT_EQ(dos_free(first.value), 9);  // freed twice
    EXPECT_EQ(dos_free(0), 9);
}

TEST_F(dos_memory, TheArenaHoldsAbout560KiBThenRefusesWithCode8) {
    std::vector<std::uint16_t> blocks;
    for (;;) {
        auto block = dos_alloc(4096);  // 64 KiB
        if (block.error) {
            EXPECT_EQ(block.error, 8);
            EXPECT_EQ(dos_extended_error(), 8);
            EXPECT_LT(block.value, 4096);  // the largest block still available
            auto rest = dos_alloc(block.value);
            EXPECT_EQ(rest.error, 0);
            break;
        }
        blocks.push_back(block.value);
        ASSERT_LT(blocks.size(), 20u);
    }
    EXPECT_EQ(blocks.size(), 8u);  // 8 x 64 KiB fit, a ninth does not
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), 0), 0);
    for (auto block : blocks) EXPECT_EQ(dos_free(block), 0);
    EXPECT_EQ(dos_alloc(4096).error, 0);
}

TEST_F(dos_memory, TheStrategyChoosesTheGap) {
    // Blocks a | gap of 100 | b | gap of 10 | c | rest
    auto a = dos_alloc(10).value;
    auto big = dos_alloc(100).value;
    auto b = dos_alloc(10).value;
    auto small = dos_alloc(10).value;
    auto c = dos_alloc(10).value;
    dos_free(big);
    dos_free(small);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(dos_get_strategy().value, 0);
    EXPECT_EQ(dos_alloc(5).value, big);  // first fit
    dos_free(big);
    EXPECT_EQ(dos_set_strategy(1), 0);
    EXPECT_EQ(dos_get_strategy().value, 1);
    EXPECT_EQ(dos_alloc(5).value, small);  // best fit
    dos_free(small);
    EXPECT_EQ(dos_set_strategy(2), 0);
    EXPECT_GT(dos_alloc(5).value, c);  // last fit: the top of the arena
    EXPECT_EQ(dos_set_strategy(3), 1);
    EXPECT_EQ(dos_get_strategy().value, 2);
}

}  // namespace
