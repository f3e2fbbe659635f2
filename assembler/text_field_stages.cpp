// The stages that read text fields by their keyword's line, each cut to its
// field: the IEMSI and EMSI data (with the IEMSI request set, the one text
// turned into bits), the other handshake texts, the key macros, the
// external protocols and the modem strings. Each stage reads its groups of
// rows in the order of its table.
#include <array>
#include <cstdint>
#include <span>

#include "assembler/field_reader.h"
#include "assembler/parse_pass.h"
#include "record/builtin_texts.h"
#include "record/key_table.h"
#include "record/options_block.h"
#include "record/text_fields.h"

namespace {

using row_group = std::span<const field_row>;

// IEMSI_Capabilities is the last keyed slot before the request set.
constexpr std::size_t iemsi_before_requests = 10;
static_assert(iemsi_fields[iemsi_before_requests - 1].cfgc_keyword == "IEMSI_Capabilities");
constexpr row_group iemsi_rows(iemsi_fields);
constexpr row_group request_word_row = row_group(options_cfgc_only_fields).subspan(1, 1);
static_assert(request_word_row[0].reading == cfgc_reading::line_request_words);

// The IEMSI slots up to IEMSI_Capabilities, the request word, the rest of
// the slots (IEMSI_XLATTABL), the EMSI data.
constexpr std::array<row_group, 4> iemsi_stage_groups{{
    iemsi_rows.first(iemsi_before_requests),
    request_word_row,
    iemsi_rows.subspan(iemsi_before_requests),
    emsi_fields,
}};

// Passwords, dial translations, the boss records (every field of A, then
// B, ..), mail macro stacks, list file names, the long-distance prefix and
// the dial modifiers.
constexpr std::array<row_group, 7> handshake_stage_groups{{
    password_fields, dial_translation_fields, boss_fields, mail_macro_fields, list_file_fields,
    long_distance_fields, dial_modifier_fields,
}};

// The key families in the stage's order: ALT letters, ALT digits, CTRL
// letters, the other CTRL keys, cursor keys, F, ALT-F, CTRL-F, SHIFT-F.
constexpr std::array<row_group, key_stage_order.size()> key_stage_groups = [] {
    std::array<row_group, key_stage_order.size()> groups{};
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = key_rows(key_stage_order[i]);
    return groups;
}();

constexpr std::array<row_group, 2> external_protocol_stage_groups{{external_download_fields, external_upload_fields}};
constexpr std::array<row_group, 2> modem_stage_groups{{modem_command_fields, modem_response_fields}};

template <std::size_t N>
void read_groups(const control_text& text, prm_record& record, const std::array<row_group, N>& groups) {
    for (const row_group rows : groups) read_fields(text, record, rows);
}

}  // namespace

// The software name is stored whatever the control text says.
void iemsi_stage(const control_text& text, prm_record& record) {
    record.store_text(iemsi_software_name.offset, iemsi_software_name.text, iemsi_software_name.width);
    read_groups(text, record, iemsi_stage_groups);
}

void handshake_text_stage(const control_text& text, prm_record& record) {
    read_groups(text, record, handshake_stage_groups);
}

// Every key reads its own line into its own slot. The line-anchored lookup
// keeps F1 from matching CTRL-F1 or F10; a key without a line gets an empty
// slot. Four keys are read under their assembler names only (CTRL-MINUS,
// CTRL-LBRKT, CTRL-RBRKT, CTRL-SLASH).
void key_macro_stage(const control_text& text, prm_record& record) { read_groups(text, record, key_stage_groups); }

// The external download and upload command lines, then the built-in
// utility commands (slot 32 receives the empty text; unnamed slots are not
// written).
void external_protocol_stage(const control_text& text, prm_record& record) {
    read_groups(text, record, external_protocol_stage_groups);
    store_builtin_area(record, utility_commands);
}

// The modem set-up and command strings, then the responses; caret notation
// stays as written, Kestrel reads it when it sends them.
void modem_string_stage(const control_text& text, prm_record& record) { read_groups(text, record, modem_stage_groups); }
