// The parts of the record that no keyword names: every byte that no field
// of the catalogue covers (reserved areas, window bytes 11..90 and records
// 1..47, the separator, the options without a keyword, the built-in texts,
// the logo, the signature and banner), as ranges of the record map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "record/field_catalogue.h"
#include "record/prm_map.h"

struct record_area {
    std::uint16_t first;  // record offsets, both included
    std::uint16_t last;
    std::string name;     // the row of the record map it lies in ("..., record 12" in the window table)
};

// In record order; a range never reaches over two rows of the map, nor
// over two window records.
const std::vector<record_area>& areas_without_keyword();

// The catalogue field that holds an offset of the record; nullptr for a
// byte that no keyword names.
const field_row* field_at(std::uint16_t offset);
