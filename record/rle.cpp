/*
 * Feeds the image bytes from an offset to rle_expand; an offset past the image gives an empty
 * text.
 */
#include "record/rle.h"

bool rle_unpack(const prm_record& record, std::uint16_t offset, std::span<char> area) {
    const auto image = record.image();
    if (image.empty() || area.empty()) return false;
    const auto packed = offset < image.size() ? image.subspan(offset) : std::span<const std::uint8_t>{};
    return rle_expand(packed, area).has_value();
}
