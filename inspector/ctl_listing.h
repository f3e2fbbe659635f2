// The control file cfgd writes for a record, as a listing: its sections by
// their titles and its keyword lines, in cfgd's order, from cfgd's own
// section table and the field codec.
#pragma once

#include <string>
#include <vector>

#include "record/field_catalogue.h"
#include "record/prm_record.h"

struct listed_line {
    const field_row* field;  // the catalogue's row of the keyword
    std::string keyword;     // as written, without the ";" of a switch that is off
    std::string value;       // as written; "on" or "off" for a switch
};

struct listed_section {
    std::string title;  // as the banner gives it, without the blanks around it
    std::vector<listed_line> lines;
};

// The lines cfgd writes for the record, section by section.
std::vector<listed_section> list_control_file(const prm_record& record);
