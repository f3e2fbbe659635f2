#include <cstdint>
#include <span>

#include "assembler/field_stores.h"
#include "assembler/parse_pass.h"
#include "assembler/working_blocks.h"
#include "record/options_block.h"
#include "record/text_fields.h"

namespace {

// The IEMSI_Requests value holds any of the request words; each one found
// as an upper-case substring sets its bit (FILES sets FILE, "news" nothing).
// The word starts from 0, whatever the options block's default holds.
void store_iemsi_requests() {
    char* const value = line_value(options_cfgc_only_fields[1].cfgc_keyword);
    std::uint16_t requests = 0;
    for (const iemsi_request_word& request : iemsi_request_words)
        if (text_contains(value, request.word)) requests |= request.bit;
    options_put_word(iemsi_request_word_offset, requests);
}

// IEMSI_Capabilities is the last keyed slot before the request set.
constexpr std::size_t iemsi_before_requests = 10;
static_assert(iemsi_fields[iemsi_before_requests - 1].cfgc_keyword == "IEMSI_Capabilities");

}  // namespace

void iemsi_stage() {
    const std::span<const text_field> iemsi(iemsi_fields);
    store_keyword_fields(iemsi.first(iemsi_before_requests));
    store_iemsi_requests();
    store_fixed_text(iemsi_software_name.offset, iemsi_software_name.text, iemsi_software_name.width);
    store_keyword_fields(iemsi.subspan(iemsi_before_requests));
    store_keyword_fields(emsi_fields);
}
