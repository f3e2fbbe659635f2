/*
 * Builds cfgd's listing of a record by walking cfgd's section table in order and formatting each
 * keyword row through the field codec.
 */
#include "inspector/ctl_listing.h"

#include "disassembler/ctl_sections.h"
#include "record/field_codec.h"

std::vector<listed_section> list_control_file(const prm_record& record) {
    std::vector<listed_section> sections;
    for (const ctl_section& section : ctl_sections()) {
        listed_section listed{std::string(section.title), {}};
        for (const ctl_part& part : section.parts) {
            for (const field_row& row : part.rows) {
                // Rows with no cfgd keyword are left out, as are rows for which format_field gives
                // no line; a section whose rows all drop still appears, with no lines.
                if (row.cfgd_keyword.empty()) continue;
                const field_text value = format_field(row, record);
                if (!value.line()) continue;
                // The field is looked up in the catalogue by its keyword, not taken from the
                // section table's row.
                listed.lines.push_back({field_by_cfgd_keyword(row.cfgd_keyword), std::string(row.cfgd_keyword),
                                        std::string(value.view())});
            }
        }
        sections.push_back(std::move(listed));
    }
    return sections;
}
