// A field's value in the form cfgd writes it ("19200", "on", a text as it
// stands), taken from the record through cfgd's own line writers.
#pragma once

#include <string>

#include "record/field_catalogue.h"
#include "record/prm_record.h"

// The value as cfgd would write it; for a switch "on" or "off"; for a
// field cfgd does not write, the number or text as it stands. Texts come
// without quotes; `quoted` puts them in double quotes.
std::string field_value(const catalogue_field& field, const prm_record& record, bool quoted = false);

// The name cfgi gives a field: its keyword. A field that only cfgc reads
// and whose keyword cfgd writes for another field (the IEMSI request word
// beside the text slot) says what it is: "IEMSI_Requests (word at 5118)".
std::string field_label(const catalogue_field& field);

// field_value, with the words of the IEMSI request word spelled out
// ("3 (NEWS MAIL)").
std::string shown_value(const catalogue_field& field, const prm_record& record, bool quoted = false);
