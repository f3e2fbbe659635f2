// The directory fields: the start directory and the eight keyed directories
// as complete paths; then every missing directory created.
#include <array>
#include <cstdint>

#include "assembler/directory_creation.h"
#include "assembler/directory_paths.h"
#include "assembler/parse_pass.h"
#include "record/text_fields.h"
#include "support/dos.h"
#include "support/text.h"

void directory_field_stage(const control_text& text, prm_record& record) {
    std::array<char, 70> current{};
    if (dir_current(current.data()) == nullptr) current[0] = '\0';
    strip_leading_blanks(current.data());
    record.store_text(directory_fields[0].offset, current.data(), directory_fields[0].width);

    for (const std::uint8_t index : directory_stage_order) {
        const field_row& field = directory_fields[index];
        const control_value found = text.find_line_value(field.cfgc_keyword);
        const char* const value = found.c_str();

        // A plain name (no drive, no backslash) lies in the current
        // directory; anything else is taken as it stands. The path keeps
        // the row's limit of characters.
        std::array<char, 70> path{};
        if (text_find_char(value, ':') == nullptr && text_find_char(value, '\\') == nullptr)
            text_copy_max(path.data(), current.data(), path.size());
        add_trailing_backslash(path);
        text_append_max(path.data(), value, static_cast<std::uint16_t>(field.read_limit + 1));
        drop_trailing_backslash(path);
        record.store_text(field.offset, path.data(), field.width);
    }
}

void directory_creation_stage(const control_text&, prm_record& record) { ensure_directories(record); }
