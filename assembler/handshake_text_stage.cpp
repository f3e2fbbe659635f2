#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "record/text_fields.h"

// Passwords, dial translations, the boss records (every field of A, then
// B, ..), mail macro stacks, list file names, the long-distance prefix and
// the dial modifiers, each stored as written and cut to its field.
void handshake_text_stage() {
    store_keyword_fields(password_fields);
    store_keyword_fields(dial_translation_fields);
    store_keyword_fields(boss_fields);
    store_keyword_fields(mail_macro_fields);
    store_keyword_fields(list_file_fields);
    store_keyword_fields(long_distance_fields);
    store_keyword_fields(dial_modifier_fields);
}
