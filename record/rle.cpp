#include "record/rle.h"

#include <algorithm>

#include "record/prm_image.h"
#include "support/dos.h"

std::array<char, rle_output_size> rle_output{};

const char* rle_pack(const char* text) {
    rle_pack_into(text, rle_output);
    return rle_output.data();
}

bool rle_unpack(std::uint16_t offset, std::span<char> destination) {
    const mem_block work = mem_alloc(static_cast<std::uint16_t>(rle_work_size));
    if (work == 0) return false;
    const auto block = mem_bytes(work);
    const auto image = prm_image();
    if (block.size() < rle_work_size || image.empty()) {
        mem_free(work);
        return false;
    }
    const auto area = block.first(rle_work_size);
    const auto packed = offset < image.size() ? image.subspan(offset) : std::span<std::uint8_t>{};
    const std::span<char> text{reinterpret_cast<char*>(area.data()), area.size()};

    const auto length = rle_expand(packed, text);
    if (length && !destination.empty()) {
        const std::size_t kept = std::min(*length, destination.size() - 1);
        std::copy_n(text.begin(), kept, destination.begin());
        destination[kept] = '\0';
    }
    mem_free(work);
    return length.has_value() && !destination.empty();
}
