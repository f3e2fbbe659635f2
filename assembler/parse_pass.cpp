/*
 * Finds a stage by its table name and runs the whole table in order.
 */
#include "assembler/parse_pass.h"

const parse_stage* parse_stage_named(std::string_view name) {
    for (const parse_stage& stage : parse_stages)
        if (stage.name == name) return &stage;
    return nullptr;
}

void parse_control_text(const control_text& text, prm_record& record) {
    for (const parse_stage& stage : parse_stages) stage.run(text, record);
}
