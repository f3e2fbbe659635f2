// Auto Engage, Auto Log On, Event Schedules, Auto Answer with the External
// Protocols, and User Menus. The auto engage and auto log on fields go out
// caret-escaped, all others as they stand (the row format says which).
#include <string_view>

#include "disassembler/ctl_emitter.h"
#include "disassembler/section_writers.h"
#include "record/automation_fields.h"
#include "record/text_fields.h"

namespace {

// Every banner line opens with CR LF, so a banner starts on a fresh line after whatever came
// before it and ends without a line break of its own; the auto log on banner below follows the
// same layout.
constexpr std::string_view auto_engage_banner =
    "\r\n;;; ========================================================"
    "\r\n;;;  Auto Engage Sequence Triggers, Associated Macro Stacks "
    "\r\n;;; ========================================================";

constexpr std::string_view auto_log_on_banner =
    "\r\n;;; ========================================================"
    "\r\n;;;  Auto Log On Sequence Triggers, Associated Macro Stacks "
    "\r\n;;; ========================================================";

// The sample lines keep a leading semicolon like the rest of the block; the doubled backslash is
// the C++ escape, so the file gets a single one in c:\mail.
constexpr std::string_view event_schedules_banner =
    "\r\n;;; ========================================================"
    "\r\n;;;  Event Schedules, Associated Macro Stacks "
    "\r\n;;; ========================================================"
    "\r\n;;    Sample Event an associated macro stack:"
    "\r\n;; (Allow a mail event from midnight to 3am)"
    "\r\n; Schedule_A    0:0-3:0,MAIL"
    "\r\n;; (The macro stack will be run at beginning of event)"
    "\r\n; SchedMacro_A  <ChgDir>c:\\mail <RunProg>QM <ChgDir>[DIR_START]";

// The two samples show the numbered pairing: sub-string _1 goes with macro _1, and _2 with _2.
constexpr std::string_view auto_answer_banner =
    "\r\n;;; ========================================================="
    "\r\n;;;  Auto Answer Connect Sub-string, Associated Macro Stacks "
    "\r\n;;; ========================================================="
    "\r\n;;    Sub_string  - String to match in modem Answer/Connect string"
    "\r\n;;    Macro stack - Macro stack to process on Answer/Connect"
    "\r\n;;    Sample Sub-string and associated macro stack:"
    "\r\n;AutoAnsSub-str_1 CONNECT"
    "\r\n;AutoAnsMac_1 <RunProg>TRIBBS port %P baud %B"
    "\r\n;;    Sample Sub-string and associated macro stack:"
    "\r\n;AutoAnsSub-str_2 FAX"
    "\r\n;AutoAnsMac_2 <RunProg>BGFAX /FAX %P Q";

// No section writer of its own uses this banner: write_auto_answer writes it between the answer
// rows and the protocol rows, so both sections always come out together.
constexpr std::string_view external_protocols_banner =
    "\r\n;;;"
    "\r\n;;; ===================="
    "\r\n;;;  External Protocols "
    "\r\n;;; ====================";

constexpr std::string_view user_menus_banner =
    "\r\n;;; ============="
    "\r\n;;;  User Menus  "
    "\r\n;;; =============";

}  // namespace

// The rows are grouped by kind: pre/post rows first, then every trigger, then every macro stack. A
// trigger is not followed by its own macro.
void write_auto_engage(const prm_record& record, ctl_output& out) {
    write_block(out, auto_engage_banner);
    write_text_fields(out, record, auto_engage_pre_post_fields);
    write_text_fields(out, record, auto_engage_trigger_fields);
    write_text_fields(out, record, auto_engage_macro_fields);
}

void write_auto_log_on(const prm_record& record, ctl_output& out) {
    write_block(out, auto_log_on_banner);
    write_text_fields(out, record, auto_log_on_trigger_fields);
    write_text_fields(out, record, auto_log_on_macro_fields);
}

// All schedule rows come before any macro row, so the file does not interleave Schedule_A with
// SchedMacro_A the way the banner's sample does.
void write_event_schedules(const prm_record& record, ctl_output& out) {
    write_block(out, event_schedules_banner);
    write_text_fields(out, record, schedule_fields);
    write_text_fields(out, record, schedule_macro_fields);
}

// The answer rows come first, then the protocols banner, then download rows before upload rows;
// changing these calls changes the section order of the written file.
void write_auto_answer(const prm_record& record, ctl_output& out) {
    write_block(out, auto_answer_banner);
    write_text_fields(out, record, auto_answer_fields);
    write_block(out, external_protocols_banner);
    write_text_fields(out, record, external_download_fields);
    write_text_fields(out, record, external_upload_fields);
}

// A single table with no sub-groups.
void write_user_menus(const prm_record& record, ctl_output& out) {
    write_block(out, user_menus_banner);
    write_text_fields(out, record, user_menu_fields);
}
