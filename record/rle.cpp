#include "record/rle.h"

#include <algorithm>

#include "support/dos.h"

std::array<char, rle_output_size> rle_output{};

std::string_view rle_pack(std::string_view text) {
    return {rle_output.data(), rle_pack_into(text, rle_output)};
}

bool rle_unpack(const prm_record& record, std::uint16_t offset, std::span<char> destination) {
    const mem_block work = mem_alloc(static_cast<std::uint16_t>(rle_work_size));
    if (work == 0) return false;
    const auto block = mem_bytes(work);
    const auto image = record.image();
    if (block.size() < rle_work_size || image.empty()) {
        mem_free(work);
        return false;
    }
    const auto area = block.first(rle_work_size);
    const auto packed = offset < image.size() ? image.subspan(offset) : std::span<const std::uint8_t>{};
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
