#include <algorithm>
#include <cstdint>

#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "assembler/record_store.h"
#include "record/builtin_texts.h"
#include "record/logo.h"
#include "support/text.h"

// The help lines, then the logo picture packed and stored whole with its
// terminator (length + 1 bytes), never more than its area holds.
void builtin_fill() {
    store_builtin_area(help_lines);

    const char* const packed = rle_pack(logo_text.data());
    const auto stored = static_cast<std::uint16_t>(std::min<unsigned>(text_length(packed) + 1u, logo_area_size));
    store_text(logo_offset, packed, stored);
}
