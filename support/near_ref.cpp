/*
 * Keeps a table of up to 32 data areas and hands out each area's 1-based place as a 16-bit
 * reference, finding an area by both its start and its size.
 */
#include "support/near_ref.h"

near_ref near_data::of(const void* start, std::size_t size) {
    if (start == nullptr) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(start);
    for (std::size_t i = 0; i < count_; ++i) {
        if (areas_[i].bytes == bytes && areas_[i].size == size) return static_cast<near_ref>(i + 1);
    }
    if (count_ == areas_.size()) return 0;
    areas_[count_] = {bytes, size};
    return static_cast<near_ref>(++count_);
}

std::span<const std::uint8_t> near_data::bytes(near_ref reference) const {
    if (reference == 0 || reference > count_) return {};
    return {areas_[reference - 1].bytes, areas_[reference - 1].size};
}
