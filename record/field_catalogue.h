// Every field of the parameter record that a control file names, as one
// list made from the record's tables, without a row of its own: where it
// lies, how cfgc reads it, how cfgd writes it, its limits and default. The
// companion tools read it; the two programs work from the tables themselves.
#pragma once

#include <span>
#include <string_view>

#include "record/field_row.h"

// Every named row, in the order of its table group: window fields of
// records 0, 48 and 49, the options block, the text fields, the key slots,
// the automation fields and user menus. A row no program names (a slot
// that stays zero, the start directory) is left out.
std::span<const field_row> field_catalogue();

// The field a keyword names as cfgd writes it (exactly) or as cfgc reads it
// (letters compared without case); nullptr when there is none. The two
// differ for IEMSI_Requests: cfgd writes a text slot, cfgc reads the
// request word.
const field_row* field_by_cfgd_keyword(std::string_view keyword);
const field_row* field_by_cfgc_keyword(std::string_view keyword);

// Whether a row is one of the keyed bytes of a window record.
bool is_window_field(const field_row& field);
