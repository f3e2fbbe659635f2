#include "assembler/record_store.h"

#include <cstddef>
#include <span>

#include "record/prm_image.h"
#include "support/text.h"

void store_text(std::uint16_t offset, const char* text, std::uint16_t size) {
    if (offset >= prm_size || size == 0) return;
    // The field bounds the text; the block bounds the field, so even a
    // field that runs past the image end stays inside the slack.
    const std::span<std::uint8_t> block = prm_block_bytes();
    if (offset >= block.size()) return;
    std::size_t limit = std::size_t{size} - 1;
    if (limit > block.size() - 1 - offset) limit = block.size() - 1 - offset;

    std::size_t count = 0;
    for (; count < limit && text[count] != '\0'; ++count)
        block[offset + count] = static_cast<std::uint8_t>(text[count]);
    block[offset + count] = 0;
}

namespace {
constexpr int trigger_limit = 19;  // characters kept by translate_carets
}

void translate_carets(char* text) {
    const char* read = text;
    char* write = text;
    for (int written = 0; written < trigger_limit; ++written) {
        char byte = *read++;
        if (byte == '\0') break;
        if (byte == '^') {
            byte = *read++;
            if (byte == '\0') break;
            auto code = static_cast<unsigned char>(char_upper(byte));
            if (code >= 0x40) code = static_cast<unsigned char>(code - 0x40);
            byte = static_cast<char>(code);
        }
        *write++ = byte;
    }
    *write = '\0';
}
