/*
 * Implements the bounded record view: reads stop at the end of the block and stores at the end of
 * the 43744-byte image, so a block shorter than the image makes image() empty and every store
 * except store_text does nothing.
 */
#include "record/prm_record.h"

#include <algorithm>
#include <array>

std::span<const std::uint8_t> prm_record::image() const {
    if (bytes_.size() < prm_size) return {};
    return bytes_.first(prm_size);
}

std::span<std::uint8_t> prm_record::image() {
    if (bytes_.size() < prm_size) return {};
    return bytes_.first(prm_size);
}

std::span<const std::uint8_t> prm_record::bytes(std::size_t offset, std::size_t count) const {
    if (offset >= bytes_.size()) return {};
    // The count is clipped to what remains, so offset 47830 with count 20 in a 47840-byte block
    // gives 10 bytes.
    return std::span<const std::uint8_t>(bytes_).subspan(offset, std::min(count, bytes_.size() - offset));
}

std::uint8_t prm_record::byte(std::size_t offset) const { return offset < bytes_.size() ? bytes_[offset] : 0; }

std::uint16_t prm_record::word(std::size_t offset) const {
    // Each byte goes through byte(), so a word straddling the block end reads its missing high
    // byte as 0.
    const std::array<std::uint8_t, 2> pair{byte(offset), byte(offset + 1)};
    return get_u16le(pair, 0);
}

std::string_view prm_record::text(std::size_t offset, std::size_t limit) const {
    const std::span<const std::uint8_t> area = bytes(offset, limit);
    const auto end = std::find(area.begin(), area.end(), std::uint8_t{0});
    // The view points into the block and holds no NUL; when none lies within the limit, it is the
    // whole area.
    return {reinterpret_cast<const char*>(area.data()), static_cast<std::size_t>(end - area.begin())};
}

void prm_record::put_byte(std::size_t offset, std::uint8_t value) {
    if (offset < image().size()) bytes_[offset] = value;
}

void prm_record::put_word(std::size_t offset, std::uint16_t value) {
    // Both bytes must lie in the image, so offset 43743 stores nothing.
    if (offset + 1 < image().size()) put_u16le(bytes_, offset, value);
}

void prm_record::put_bytes(std::size_t offset, std::span<const std::uint8_t> values) {
    const std::span<std::uint8_t> target = image();
    if (offset >= target.size()) return;
    const std::size_t count = std::min(values.size(), target.size() - offset);
    std::copy_n(values.begin(), count, target.begin() + static_cast<std::ptrdiff_t>(offset));
}

void prm_record::fill(std::size_t offset, std::size_t count, std::uint8_t value) {
    const std::span<std::uint8_t> target = image();
    if (offset >= target.size()) return;
    std::fill_n(target.begin() + static_cast<std::ptrdiff_t>(offset), std::min(count, target.size() - offset), value);
}

void prm_record::store_text(std::uint16_t offset, std::string_view text, std::uint16_t size) {
    if (offset >= prm_size || size == 0 || offset >= bytes_.size()) return;
    // The field bounds the text; the block bounds the field, so even a
    // field that runs past the image end stays inside the slack.
    const std::size_t limit = std::min<std::size_t>({std::size_t{size} - 1, bytes_.size() - 1 - offset, text.size()});
    // For offset 43730 and size 36 in a 47840-byte block, up to 35 characters reach into the
    // slack.
    std::size_t count = 0;
    for (; count < limit && text[count] != '\0'; ++count) bytes_[offset + count] = static_cast<std::uint8_t>(text[count]);
    bytes_[offset + count] = 0;
}
