// The four key sections: every slot of the key macro table as a text line
// under its keyword, by key family.
#include <span>
#include <string_view>

#include "disassembler/ctl_emitter.h"
#include "disassembler/section_writers.h"
#include "record/field_format.h"
#include "record/key_table.h"

namespace {

// Written once, ahead of every ALT slot range.
constexpr std::string_view alt_keys_banner =
    "\r\n;;; =============="
    "\r\n;;;  ALT A-Z, 1-0 "
    "\r\n;;; =============="
    "\r\n;"
    "\r\n; Kestrel`s MACRO driven keyboard provides for easy key re-def"
    "\r\n;"
    "\r\n; You may define the keys any way you like, should you forget to"
    "\r\n; assign an exit key, CTRL-BREAK from terminal mode will force the"
    "\r\n; <EndKESTrel> MACRO to be executed, CTRL-BREAK is an acceptable"
    "\r\n; key-combo permanantly assigned to the <EndKESTrel> MACRO"
    "\r\n;"
    "\r\n; Functions which end with `_` are not suited for scripts as they"
    "\r\n; require local keyboard input.";

constexpr std::string_view ctrl_keys_banner =
    "\r\n;;; =========="
    "\r\n;;;  CTRL A-Z "
    "\r\n;;; ==========";

constexpr std::string_view other_keys_banner =
    "\r\n;;; ============"
    "\r\n;;;  Other Keys "
    "\r\n;;; ============";

constexpr std::string_view function_keys_banner =
    "\r\n;;; ========="
    "\r\n;;;  Fn Keys "
    "\r\n;;; =========";

// Writes the banner, then every slot from first to last inclusive in each range, in range order.
// Each slot is a text line under the keyword in key_slots for that slot, with its text read at
// key_slot_offset and fetched up to default_fetch_limit. For example, a range with first 3 and
// last 5 writes slots 3, 4 and 5. A range whose first is greater than its last writes nothing.
// Each slot must index key_slots.
void write_key_ranges(const prm_record& record, ctl_output& out, std::string_view banner,
                      std::span<const key_slot_range> ranges) {
    write_block(out, banner);
    for (const auto& range : ranges)
        for (unsigned slot = range.first; slot <= range.last; ++slot)
            write_text_line(out, record, key_slots[slot].cfgd, key_slot_offset(static_cast<std::uint16_t>(slot)),
                            default_fetch_limit);
}

}  // namespace

// Each key writer pairs one banner with one range table; the ranges decide which slots appear and
// in what order.
void write_alt_keys(const prm_record& record, ctl_output& out) {
    write_key_ranges(record, out, alt_keys_banner, alt_key_section);
}
void write_ctrl_keys(const prm_record& record, ctl_output& out) {
    write_key_ranges(record, out, ctrl_keys_banner, ctrl_key_section);
}
void write_other_keys(const prm_record& record, ctl_output& out) {
    write_key_ranges(record, out, other_keys_banner, other_key_section);
}
void write_function_keys(const prm_record& record, ctl_output& out) {
    write_key_ranges(record, out, function_keys_banner, function_key_section);
}
