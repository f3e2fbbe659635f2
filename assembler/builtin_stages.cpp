// The stages that store the built-in tables, whatever the control text
// says: protocol and macro command names and the ANSI sequences, the help
// lines and the packed logo, and last of all the signature and banner.
#include <algorithm>
#include <array>
#include <cstdint>

#include "assembler/field_reader.h"
#include "assembler/parse_pass.h"
#include "record/builtin_texts.h"
#include "record/logo.h"
#include "record/prm_banner.h"

// Protocol menu names, macro command names (slots 32 and 72 stay zero) and
// the ANSI sequences in caret form.
void builtin_tables_stage(const control_text&, prm_record& record) {
    store_builtin_area(record, protocol_menu_names);
    store_builtin_area(record, macro_command_names);
    store_builtin_area(record, ansi_sequences);
}

// The help lines, then the logo picture packed (into this stage's own
// output buffer) and stored whole with its terminator (length + 1 bytes),
// never more than its area holds.
void help_and_logo_stage(const control_text&, prm_record& record) {
    store_builtin_area(record, help_lines);

    std::array<char, rle_output_size> packed{};
    const std::size_t length = rle_pack_into(logo_view, packed);
    const auto stored = static_cast<std::uint16_t>(std::min<std::size_t>(length + 1, logo_area_size));
    record.store_text(logo_offset, std::string_view(packed.data(), length), stored);
}

// The signature byte and the banner, stored whole with the terminator: the
// last store of the parse pass, when everything else is in place.
void banner_stage(const control_text&, prm_record& record) {
    record.store_text(prm_banner_offset, prm_banner, prm_banner_size);
}
