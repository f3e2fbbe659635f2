#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "record/text_fields.h"

// The modem set-up and command strings, then the responses; caret notation
// stays as written, Kestrel reads it when it sends them.
void modem_string_stage() {
    store_keyword_fields(modem_command_fields);
    store_keyword_fields(modem_response_fields);
}
