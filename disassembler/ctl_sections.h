// The control file cfgd writes, as data: the prologue, then its sections in
// the order of the file, each a title, its banner and comment blocks, and
// its groups of rows in the order they are written. cfgd's writer walks it;
// the companion reads sections and titles from it.
#pragma once

#include <span>
#include <string_view>

#include "record/field_row.h"

// One piece of a section: a banner or comment block written whole (its
// lines each begin with CR LF), or a group of rows, each written as its
// field's line (rows without a cfgd keyword give none).
struct ctl_part {
    std::string_view block;
    std::span<const field_row> rows;
};

struct ctl_section {
    std::string_view title;           // as its banner gives it, without the blanks around it
    std::span<const ctl_part> parts;  // the banner first
};

// The comment block the file begins with.
extern const std::string_view ctl_prologue;

// Every section, in the order of the file.
std::span<const ctl_section> ctl_sections();
