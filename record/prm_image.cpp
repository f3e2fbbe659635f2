/*
 * Views the block prm_segment names and its first prm_size bytes, empty when the block is shorter.
 */
#include "record/prm_image.h"

mem_block prm_segment = 0;

std::span<std::uint8_t> prm_block_bytes() { return mem_bytes(prm_segment); }

std::span<std::uint8_t> prm_image() {
    auto block = prm_block_bytes();
    if (block.size() < prm_size) return {};
    return block.first(prm_size);
}
