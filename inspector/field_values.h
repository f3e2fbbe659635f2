// A field's value in the form cfgd writes it ("19200", "on", a text as it
// stands), from the field codec, as cfgi shows it.
#pragma once

#include <string>

#include "record/field_catalogue.h"
#include "record/prm_record.h"

// The value as cfgd would write it; for a switch "on" or "off"; a baud code
// without a speed says so; the IEMSI request word as its number. Texts come
// without quotes; `quoted` puts them in double quotes.
std::string field_value(const field_row& field, const prm_record& record, bool quoted = false);

// The name cfgi gives a field: its keyword. A field that only cfgc reads
// and whose keyword cfgd writes for another field (the IEMSI request word
// beside the text slot) says what it is: "IEMSI_Requests (word at 5118)".
std::string field_label(const field_row& field);

// field_value, with the words of the IEMSI request word spelled out
// ("3 (NEWS MAIL)").
std::string shown_value(const field_row& field, const prm_record& record, bool quoted = false);
