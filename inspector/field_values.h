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
