// Fields in JSON, one naming for every command that gives them: keyword,
// offset, width and value, the value as a number for numbers, ports and
// speeds, a boolean for a switch, and a string for a text and for request
// words; beside a "schema" version at the top of the output.
#pragma once

#include <nlohmann/json.hpp>

#include "record/field_row.h"
#include "record/prm_record.h"

inline constexpr int json_schema = 1;

// The value as cfgd writes it, in JSON's types: null for a baud code
// without a speed (cfgd writes no line for it).
nlohmann::json field_json_value(const field_row& field, const prm_record& record);

// {"keyword", "offset", "width", "value"}.
nlohmann::json field_json(const field_row& field, const prm_record& record);
