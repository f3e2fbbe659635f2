#include "support/near_ref.h"

#include <array>

namespace {

struct registered_area {
    const std::uint8_t* bytes;
    std::size_t size;
};

// Entry i is reference i + 1.
std::array<registered_area, 64> areas{};
std::size_t area_count = 0;

}  // namespace

near_ref near_ref_of(const void* area, std::size_t size) {
    if (area == nullptr) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(area);
    for (std::size_t i = 0; i < area_count; ++i) {
        if (areas[i].bytes == bytes && areas[i].size == size) return static_cast<near_ref>(i + 1);
    }
    if (area_count == areas.size()) return 0;
    areas[area_count] = {bytes, size};
    return static_cast<near_ref>(++area_count);
}

std::span<const std::uint8_t> near_ref_bytes(near_ref reference) {
    if (reference == 0 || reference > area_count) return {};
    return {areas[reference - 1].bytes, areas[reference - 1].size};
}
