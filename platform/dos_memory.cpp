// The memory arena of the DOS stand-in: the conventional memory free to a
// program, handed out in paragraphs as DOS does. A block is named by the
// segment of its first paragraph; each block is preceded by one paragraph of
// arena bookkeeping, as DOS keeps a control block there, so no block is 0.
#include <algorithm>
#include <array>

#include "platform/dos_failure.h"
#include "platform/dos_host.h"
#include "platform/host_state.h"

namespace {

constexpr std::uint32_t paragraph = 16;
constexpr std::uint16_t arena_start = 0x1000;   // first segment of the arena
constexpr std::uint16_t arena_paragraphs = 0x8C00;  // 560 KiB
constexpr std::uint16_t strategy_first_fit = 0;
constexpr std::uint16_t strategy_best_fit = 1;
constexpr std::uint16_t strategy_last_fit = 2;
// Fresh blocks hold this byte: DOS gives no zeroed memory, and a program that
// relies on zeros should show it.
constexpr std::uint8_t fresh_fill = 0xCC;

struct block_entry {
    std::uint16_t segment;     // 0 = unused entry
    std::uint16_t paragraphs;  // size of the block without its control paragraph
};

alignas(16) std::array<std::uint8_t, std::size_t{arena_paragraphs} * paragraph> arena{};
std::array<block_entry, 64> blocks{};  // sorted by segment, unused entries at the end
std::size_t block_count = 0;
std::uint16_t strategy = strategy_first_fit;

// First paragraph of the control paragraph of a block at `segment`.
std::uint32_t control_of(std::uint16_t segment) { return segment - 1u; }

struct free_gap {
    std::uint32_t start;  // control paragraph of a block placed at its start
    std::uint32_t size;   // paragraphs, control paragraph included
};

// The free gaps of the arena in address order, passed to `visit`.
template <typename Visit>
void for_each_gap(Visit visit) {
    std::uint32_t start = arena_start;
    for (std::size_t i = 0; i < block_count; ++i) {
        std::uint32_t used = control_of(blocks[i].segment);
        if (used > start) visit(free_gap{start, used - start});
        start = blocks[i].segment + std::uint32_t{blocks[i].paragraphs};
    }
    std::uint32_t end = std::uint32_t{arena_start} + arena_paragraphs;
    if (end > start) visit(free_gap{start, end - start});
}

}  // namespace

dos_result<std::uint16_t> dos_alloc(std::uint16_t paragraphs) {
    std::uint32_t need = std::uint32_t{paragraphs} + 1;
    bool found = false;
    free_gap chosen{};
    std::uint32_t largest = 0;
    for_each_gap([&](free_gap gap) {
        largest = std::max(largest, gap.size - 1);
        if (gap.size < need) return;
        bool better = !found || (strategy == strategy_best_fit && gap.size < chosen.size) ||
                      strategy == strategy_last_fit;
        if (better) chosen = gap;
        found = true;
    });
    if (!found || block_count == blocks.size()) {
        return {static_cast<std::uint16_t>(std::min<std::uint32_t>(largest, 0xFFFF)),
                dos_fail(dos_code::insufficient_memory)};
    }
    // Last fit takes the top of the highest gap.
    std::uint32_t control = strategy == strategy_last_fit ? chosen.start + chosen.size - need : chosen.start;
    auto segment = static_cast<std::uint16_t>(control + 1);
    auto position = std::find_if(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(block_count),
                                 [segment](const block_entry& b) { return b.segment > segment; });
    std::move_backward(position, blocks.begin() + static_cast<std::ptrdiff_t>(block_count),
                       blocks.begin() + static_cast<std::ptrdiff_t>(block_count) + 1);
    *position = block_entry{segment, paragraphs};
    ++block_count;
    std::span<std::uint8_t> bytes = dos_block_bytes(segment);
    std::fill(bytes.begin(), bytes.end(), fresh_fill);
    return {segment, dos_code::success};
}

dos_status dos_free(std::uint16_t block) {
    for (std::size_t i = 0; i < block_count; ++i) {
        if (blocks[i].segment != block) continue;
        std::move(blocks.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  blocks.begin() + static_cast<std::ptrdiff_t>(block_count), blocks.begin() + static_cast<std::ptrdiff_t>(i));
        blocks[--block_count] = block_entry{};
        return dos_code::success;
    }
    return dos_fail(dos_code::invalid_memory_block);
}

std::span<std::uint8_t> dos_block_bytes(std::uint16_t block) {
    for (std::size_t i = 0; i < block_count; ++i) {
        if (blocks[i].segment != block) continue;
        std::size_t offset = std::size_t{static_cast<std::uint16_t>(block - arena_start)} * paragraph;
        return std::span<std::uint8_t>(arena).subspan(offset, std::size_t{blocks[i].paragraphs} * paragraph);
    }
    return {};
}

dos_result<std::uint16_t> dos_get_strategy() { return {strategy, dos_code::success}; }

dos_status dos_set_strategy(std::uint16_t value) {
    if (value > strategy_last_fit) return dos_fail(dos_code::invalid_function);
    strategy = value;
    return dos_code::success;
}

void host_memory_reset() {
    blocks = {};
    block_count = 0;
    strategy = strategy_first_fit;
}
