// cfgi's JSON, one schema for every command: each command prints one JSON
// object with "schema" (the version below) at its top, and every field in
// it, whatever the command, is an object with keyword, offset, width and
// value, the value as a number for numbers, ports and speeds, a boolean for
// a switch, and a string for a text and for request words (null where the
// record holds no value cfgd could write: a baud code without a speed).
#pragma once

#include <nlohmann/json.hpp>

#include "record/field_row.h"
#include "record/prm_record.h"

// The version of the schema. It changes when a name or a type of it does.
inline constexpr int json_schema = 1;

// The value as cfgd writes it, in JSON's types: null for a baud code
// without a speed (cfgd writes no line for it).
nlohmann::json field_json_value(const field_row& field, const prm_record& record);

// {"keyword", "offset", "width", "value"}.
nlohmann::json field_json(const field_row& field, const prm_record& record);

// A command's document on standard output: the object `document` with
// "schema" set, indented, texts that are not UTF-8 (a host file name) with
// U+FFFD in place of their broken bytes.
void print_json_document(nlohmann::json document);
