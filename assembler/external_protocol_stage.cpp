#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "record/builtin_texts.h"
#include "record/text_fields.h"

// The external download and upload command lines, then the built-in
// utility commands (slot 32 receives the empty text; unnamed slots are not
// written).
void external_protocol_stage() {
    store_keyword_fields(external_download_fields);
    store_keyword_fields(external_upload_fields);
    store_builtin_area(utility_commands);
}
