// The stages that store text fields as the control file writes them, each
// read by its keyword's line and cut to its field: the IEMSI and EMSI data
// (with the IEMSI request set, the one text turned into bits), the other
// handshake texts, the key macros, the external protocols and the modem
// strings.
#include <cstdint>
#include <span>

#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "record/builtin_texts.h"
#include "record/key_table.h"
#include "record/options_block.h"
#include "record/text_fields.h"

namespace {

// The IEMSI_Requests value holds any of the request words; each one found
// as an upper-case substring sets its bit (FILES sets FILE, "news" nothing).
// The word starts from 0, whatever the options block's default holds.
void store_iemsi_requests(const control_text& text, prm_record& record) {
    const control_value value = text.find_line_value(options_cfgc_only_fields[1].cfgc_keyword);
    std::uint16_t requests = 0;
    for (const iemsi_request_word& request : iemsi_request_words)
        if (value.contains_exact(request.word)) requests |= request.bit;
    record.put_word(iemsi_request_word_offset, requests);
}

// IEMSI_Capabilities is the last keyed slot before the request set.
constexpr std::size_t iemsi_before_requests = 10;
static_assert(iemsi_fields[iemsi_before_requests - 1].cfgc_keyword == "IEMSI_Capabilities");

}  // namespace

void iemsi_stage(const control_text& text, prm_record& record) {
    const std::span<const text_field> iemsi(iemsi_fields);
    store_keyword_fields(text, record, iemsi.first(iemsi_before_requests));
    store_iemsi_requests(text, record);
    record.store_text(iemsi_software_name.offset, iemsi_software_name.text, iemsi_software_name.width);
    store_keyword_fields(text, record, iemsi.subspan(iemsi_before_requests));
    store_keyword_fields(text, record, emsi_fields);
}

// Passwords, dial translations, the boss records (every field of A, then
// B, ..), mail macro stacks, list file names, the long-distance prefix and
// the dial modifiers.
void handshake_text_stage(const control_text& text, prm_record& record) {
    store_keyword_fields(text, record, password_fields);
    store_keyword_fields(text, record, dial_translation_fields);
    store_keyword_fields(text, record, boss_fields);
    store_keyword_fields(text, record, mail_macro_fields);
    store_keyword_fields(text, record, list_file_fields);
    store_keyword_fields(text, record, long_distance_fields);
    store_keyword_fields(text, record, dial_modifier_fields);
}

// Every key reads its own line into its own slot, in the stage's order of
// key families. The line-anchored lookup keeps F1 from matching CTRL-F1 or
// F10; a key without a line gets an empty slot. Four keys are read under
// their assembler names only (CTRL-MINUS, CTRL-LBRKT, CTRL-RBRKT,
// CTRL-SLASH).
void key_macro_stage(const control_text& text, prm_record& record) {
    for (const key_slot_range& range : key_stage_order)
        for (std::uint16_t slot = range.first; slot <= range.last; ++slot)
            record.store_text(key_slot_offset(slot), text.find_line_value(key_slots[slot].cfgc).view(), key_slot_size);
}

// The external download and upload command lines, then the built-in
// utility commands (slot 32 receives the empty text; unnamed slots are not
// written).
void external_protocol_stage(const control_text& text, prm_record& record) {
    store_keyword_fields(text, record, external_download_fields);
    store_keyword_fields(text, record, external_upload_fields);
    store_builtin_area(record, utility_commands);
}

// The modem set-up and command strings, then the responses; caret notation
// stays as written, Kestrel reads it when it sends them.
void modem_string_stage(const control_text& text, prm_record& record) {
    store_keyword_fields(text, record, modem_command_fields);
    store_keyword_fields(text, record, modem_response_fields);
}
