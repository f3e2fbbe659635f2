// The control file cfgd writes for a record, as a listing: its sections,
// named by the titles of their banners, and its keyword lines, in cfgd's
// order. Taken by watching cfgd's own writer, so the order, the sections
// and the values are cfgd's.
#pragma once

#include <string>
#include <vector>

#include "record/field_catalogue.h"
#include "record/prm_record.h"

struct listed_line {
    const catalogue_field* field;  // the field of the keyword (nullptr for a word no table knows)
    std::string keyword;           // as written, without the ";" of a switch that is off
    std::string value;             // as written; "on" or "off" for a switch
};

struct listed_section {
    std::string title;  // as the banner gives it, without the blanks around it
    std::vector<listed_line> lines;
};

// Runs cfgd's writer over the record (no file is written).
std::vector<listed_section> list_control_file(const prm_record& record);
