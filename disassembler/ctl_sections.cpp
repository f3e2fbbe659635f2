/*
 * The control file as constant data: one banner or comment block per part, plus row groups taken
 * from the record's field tables, assembled into 21 sections in the order they are written. Row
 * groups are cut with span first, subspan and last at compile time, so the split points (the Port
 * row, the last modem command, the three connect strings) are fixed by the tables' ordering.
 * key_parts builds the four key sections from their slot ranges. A static_assert checks that each
 * section's title reads exactly as the title line of its banner, so titles and banners must be
 * changed together.
 */
#include "disassembler/ctl_sections.h"

#include <array>

#include "record/automation_fields.h"
#include "record/key_table.h"
#include "record/options_block.h"
#include "record/text_fields.h"
#include "record/window_record.h"

namespace {

using row_group = std::span<const field_row>;

// The middle line is the title line: CR LF, ";;;", two blanks, the title, one blank. The check at
// the end of this file needs exactly that form to match the section's title.
constexpr std::string_view port_setup_banner =
    "\r\n;;; ============"
    "\r\n;;;  Port Setup "
    "\r\n;;; ============";

// Written between the Port row and the remaining port setup rows. Because it is not a section's
// first part, its text is never checked against a title.
constexpr std::string_view port_setup_comment =
    "\r\n;   o Connect speeds such as 12000, 14400 etc. are not actual"
    "\r\n;     data rates that the UART (serial port)  can be set to."
    "\r\n;   o Setting the Baud rate to 19200 for a 9600 baud modem will"
    "\r\n;     allow better performance when down loading data."
    "\r\n;   o Locking the port means selecting a baud rate higher than the"
    "\r\n;     highest connect speed the modem is capable of, and telling the"
    "\r\n;     communications software to lock it there."
    "\r\n;   o Modems capable of connecting at 9600 and above can usually be"
    "\r\n;     used with a \"Locked port\""
    "\r\n;   o Using a locked port requires your modem be in full handshake"
    "\r\n;     mode.";

// Each banner's lines begin with CR LF, like every other block, so the block follows the previous
// line without a line break at its end.
constexpr std::string_view dialing_banner =
    "\r\n;;; ================="
    "\r\n;;;  Dialing Options "
    "\r\n;;; =================";

constexpr std::string_view protocol_banner =
    "\r\n;;; ==========================="
    "\r\n;;;  Internal Protocol Options "
    "\r\n;;; ===========================";

constexpr std::string_view general_banner =
    "\r\n;;; ================="
    "\r\n;;;  General Options "
    "\r\n;;; =================";

constexpr std::string_view pointer_banner =
    "\r\n;;; ================="
    "\r\n;;;  Pointer Options "
    "\r\n;;; =================";

constexpr std::string_view colour_banner =
    "\r\n;;; ======================"
    "\r\n;;;  Colors, Menu Options "
    "\r\n;;; ======================";

constexpr std::string_view directories_banner =
    "\r\n;;; ================="
    "\r\n;;;  Sub Directories "
    "\r\n;;; =================";

constexpr std::string_view modem_banner =
    "\r\n;;; ============="
    "\r\n;;;  Modem Setup "
    "\r\n;;; =============";

// Stands before every modem command row except the last one.
constexpr std::string_view modem_command_comment =
    "\r\n;"
    "\r\n; - Modem command strings"
    "\r\n;   Note: Mdm commands are automaticaly appended with"
    "\r\n;         Mdm_Cmd_Line_Terminator at time the command string"
    "\r\n;         is sent to the modem."
    "\r\n;         The `^` character is recognized as a Control character."
    "\r\n;         The byte following a `^` will become (byte - 64d)"
    "\r\n;   Examples:"
    "\r\n;             ^M translates to CR"
    "\r\n;             ^A translates to 1, ^M translates to 13 (CR_CHAR)"
    "\r\n;             ~ translates to  1 second delay"
    "\r\n;             ` translates to  5 second delay"
    "\r\n;             !, @, #, and $ are dial strin modifiers.";

// Stands before only the last modem command row.
constexpr std::string_view terminator_comment =
    "\r\n;"
    "\r\n; Mdm_Cmd_Line_Terminator is automaticaly appended to all modem commands";

// Stands before every modem response row except the last connect_strings rows.
constexpr std::string_view response_comment =
    "\r\n;"
    "\r\n;"
    "\r\n; - Modem Responce Strings"
    "\r\n;   Note: The following strings are probably case sensitive"
    "\r\n;                                   (see your modem manual)";

// Stands before the last three modem response rows.
constexpr std::string_view connect_comment =
    "\r\n;"
    "\r\n; - The following connect strings may be tailored any way you wish."
    "\r\n;   No particular order, refer to your modem manual for case and format."
    "\r\n; Note: KESTREL will detect a carrier anyway, the connect strings"
    "\r\n;       may speed things up, and will also allow automatic baud adjustments"
    "\r\n;       when connecting at a speed not dialed out on, and port not locked."
    "\r\n;       With Lockbaud SET, the UART baud rate remains fixed, translation"
    "\r\n;       is made by your modem.";

// The banner and its explanation form one block. The title check still passes because it finds the
// title on the second line.
constexpr std::string_view iemsi_banner =
    "\r\n;;; ========================"
    "\r\n;;;  Interactive EMSI Setup "
    "\r\n;;; ========================"
    "\r\n;"
    "\r\n; IEMSI handshake data is an Auto Log-In standard used with BBS"
    "\r\n; software."
    "\r\n;";

constexpr std::string_view emsi_banner =
    "\r\n;;; ============"
    "\r\n;;;  EMSI Setup "
    "\r\n;;; ============"
    "\r\n;"
    "\r\n; EMSI handshake data is the current mailer session protocol."
    "\r\n;"
    "\r\n;";

// The example lines keep their trailing blanks; the block is written byte for byte.
constexpr std::string_view dial_translation_banner =
    "\r\n;;; =================="
    "\r\n;;;  Dial Translation "
    "\r\n;;; =================="
    "\r\n;"
    "\r\n; Kestrel can filter or translate phone numbers "
    "\r\n; To strip  1-612-  from  numbers:"
    "\r\n; 1-612-        "
    "\r\n; To modify  1-612-  into 1-     :"
    "\r\n; 1-612-  1-    "
    "\r\n; To modify  1-555-232-4000  into 1-555-232-4111  :"
    "\r\n; 1-555-232-4000  1-555-232-4111    "
    "\r\n;";

constexpr std::string_view auto_engage_banner =
    "\r\n;;; ========================================================"
    "\r\n;;;  Auto Engage Sequence Triggers, Associated Macro Stacks "
    "\r\n;;; ========================================================";

constexpr std::string_view auto_log_on_banner =
    "\r\n;;; ========================================================"
    "\r\n;;;  Auto Log On Sequence Triggers, Associated Macro Stacks "
    "\r\n;;; ========================================================";

// The sample schedule lines start with ';', so they stay comments in the written file.
constexpr std::string_view event_schedules_banner =
    "\r\n;;; ========================================================"
    "\r\n;;;  Event Schedules, Associated Macro Stacks "
    "\r\n;;; ========================================================"
    "\r\n;;    Sample Event an associated macro stack:"
    "\r\n;; (Allow a mail event from midnight to 3am)"
    "\r\n; Schedule_A    0:0-3:0,MAIL"
    "\r\n;; (The macro stack will be run at beginning of event)"
    "\r\n; SchedMacro_A  <ChgDir>c:\\mail <RunProg>QM <ChgDir>[DIR_START]";

// The sample sub-string and macro lines are also prefixed with ';' and are not read back as
// settings.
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

// Opens with an extra ";;;" line before the rule. The title check searches for the title, so the
// extra line does not affect it.
constexpr std::string_view external_protocols_banner =
    "\r\n;;;"
    "\r\n;;; ===================="
    "\r\n;;;  External Protocols "
    "\r\n;;; ====================";

constexpr std::string_view user_menus_banner =
    "\r\n;;; ============="
    "\r\n;;;  User Menus  "
    "\r\n;;; =============";

// Banner and keyboard notes in one block, written before the first ALT slot range.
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

// The CTRL, Other and Fn banners carry no comment text; each is followed directly by its key rows.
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

// Wrapping the field tables as spans lets first, subspan and last split them in constant
// expressions.
constexpr row_group port_setup_rows(port_setup_fields);
constexpr row_group modem_commands(modem_command_fields);
constexpr row_group modem_responses(modem_response_fields);
// The last three response rows are the connect strings. For example, with 10 response rows, rows 0
// to 6 follow response_comment and rows 7 to 9 follow connect_comment. This split needs at least
// three response rows.
constexpr std::size_t connect_strings = 3;

// The split needs at least one port setup row: the first row is Port, and the rest follow the
// comment.
constexpr std::array<ctl_part, 4> port_setup_parts{{
    {port_setup_banner, {}},
    {{}, port_setup_rows.first(1)},  // Port
    {port_setup_comment, {}},
    {{}, port_setup_rows.subspan(1)},
}};
// A single-group section: its banner, then one group of rows.
constexpr std::array<ctl_part, 2> dialing_parts{{{dialing_banner, {}}, {{}, dialing_fields}}};
constexpr std::array<ctl_part, 2> protocol_parts{{{protocol_banner, {}}, {{}, protocol_fields}}};
constexpr std::array<ctl_part, 2> general_parts{{{general_banner, {}}, {{}, general_fields}}};
constexpr std::array<ctl_part, 2> pointer_parts{{{pointer_banner, {}}, {{}, pointer_fields}}};
// The general window, the colours of the options block, the Fon window,
// the Dial window.
constexpr std::array<ctl_part, 5> colour_parts{{
    {colour_banner, {}},
    {{}, window_rows(window_general)},
    {{}, colour_option_fields},
    {{}, window_rows(window_fon)},
    {{}, window_rows(window_dial)},
}};
// The start directory has no line.
constexpr std::array<ctl_part, 2> directories_parts{{{directories_banner, {}}, {{}, directory_fields}}};
// The set-up string has no line; Mdm_Cmd_Line_Terminator and the three
// connect strings stand after comments of their own.
constexpr std::array<ctl_part, 9> modem_parts{{
    {modem_banner, {}},
    {modem_command_comment, {}},
    {{}, modem_commands.first(modem_commands.size() - 1)},
    {terminator_comment, {}},
    {{}, modem_commands.last(1)},
    {response_comment, {}},
    {{}, modem_responses.first(modem_responses.size() - connect_strings)},
    {connect_comment, {}},
    {{}, modem_responses.last(connect_strings)},
}};
// The ten IEMSI slots with a line.
constexpr std::array<ctl_part, 2> iemsi_parts{{{iemsi_banner, {}}, {{}, iemsi_fields}}};
// EMSI, then without a banner of their own the passwords, boss records,
// mail macro stacks, the long-distance prefix and the dial modifiers.
constexpr std::array<ctl_part, 7> emsi_parts{{
    {emsi_banner, {}},
    {{}, emsi_fields},
    {{}, password_fields},
    {{}, boss_fields},
    {{}, mail_macro_fields},
    {{}, long_distance_fields},
    {{}, dial_modifier_fields},
}};
// Two row groups under one banner. Their lines follow each other with nothing written between
// them.
constexpr std::array<ctl_part, 3> dial_translation_parts{{
    {dial_translation_banner, {}},
    {{}, dial_translation_fields},
    {{}, list_file_fields},
}};
// Three groups in this order: pre/post rows, then trigger rows, then macro rows.
constexpr std::array<ctl_part, 4> auto_engage_parts{{
    {auto_engage_banner, {}},
    {{}, auto_engage_pre_post_fields},
    {{}, auto_engage_trigger_fields},
    {{}, auto_engage_macro_fields},
}};
constexpr std::array<ctl_part, 3> auto_log_on_parts{{
    {auto_log_on_banner, {}},
    {{}, auto_log_on_trigger_fields},
    {{}, auto_log_on_macro_fields},
}};
constexpr std::array<ctl_part, 3> event_schedules_parts{{
    {event_schedules_banner, {}},
    {{}, schedule_fields},
    {{}, schedule_macro_fields},
}};
constexpr std::array<ctl_part, 2> auto_answer_parts{{{auto_answer_banner, {}}, {{}, auto_answer_fields}}};
constexpr std::array<ctl_part, 3> external_protocols_parts{{
    {external_protocols_banner, {}},
    {{}, external_download_fields},
    {{}, external_upload_fields},
}};
constexpr std::array<ctl_part, 2> user_menus_parts{{{user_menus_banner, {}}, {{}, user_menu_fields}}};

// A key section: its banner, then the slots of its ranges.
template <std::size_t N>
constexpr std::array<ctl_part, N + 1> key_parts(std::string_view banner, const std::array<key_slot_range, N>& ranges) {
    // Value-initialised, so each part starts with an empty block and an empty span before it is
    // assigned, as a constant expression requires.
    std::array<ctl_part, N + 1> parts{};
    parts[0] = {banner, {}};
    // One part per range, in the order of the ranges; part i + 1 holds range i. For example, two
    // ranges give three parts.
    for (std::size_t i = 0; i < N; ++i) parts[i + 1] = {{}, key_rows(ranges[i])};
    return parts;
}
// N is deduced from the size of each key section's range array.
constexpr auto alt_keys_parts = key_parts(alt_keys_banner, alt_key_section);
constexpr auto ctrl_keys_parts = key_parts(ctrl_keys_banner, ctrl_key_section);
constexpr auto other_keys_parts = key_parts(other_keys_banner, other_key_section);
constexpr auto function_keys_parts = key_parts(function_keys_banner, function_key_section);

// Array order is file order; the writer and the title check both walk this table as it stands.
constexpr std::array<ctl_section, 21> sections{{
    {"Port Setup", port_setup_parts},
    {"Dialing Options", dialing_parts},
    {"Internal Protocol Options", protocol_parts},
    {"General Options", general_parts},
    {"Pointer Options", pointer_parts},
    {"Colors, Menu Options", colour_parts},
    {"Sub Directories", directories_parts},
    {"Modem Setup", modem_parts},
    {"Interactive EMSI Setup", iemsi_parts},
    {"EMSI Setup", emsi_parts},
    {"Dial Translation", dial_translation_parts},
    {"Auto Engage Sequence Triggers, Associated Macro Stacks", auto_engage_parts},
    {"Auto Log On Sequence Triggers, Associated Macro Stacks", auto_log_on_parts},
    {"Event Schedules, Associated Macro Stacks", event_schedules_parts},
    {"Auto Answer Connect Sub-string, Associated Macro Stacks", auto_answer_parts},
    {"External Protocols", external_protocols_parts},
    {"User Menus", user_menus_parts},
    {"ALT A-Z, 1-0", alt_keys_parts},
    {"CTRL A-Z", ctrl_keys_parts},
    {"Other Keys", other_keys_parts},
    {"Fn Keys", function_keys_parts},
}};

// Each section begins with its banner, whose title line is ";;;  ", the
// title and a blank.
constexpr bool banner_gives_title(const ctl_section& section) {
    // Guards the access to parts[0]: a section with no parts, or whose first part is a row group,
    // fails the check.
    if (section.parts.empty() || section.parts[0].block.empty()) return false;
    const std::string_view banner = section.parts[0].block;
    constexpr std::string_view lead = "\r\n;;;  ";
    // Only the title's first occurrence is checked. For "Port Setup" that occurrence follows
    // "\r\n;;;  " and is followed by " ", so the check passes.
    const std::size_t at = banner.find(section.title);
    // The at >= lead.size() test comes first so that at - lead.size() cannot wrap around.
    return at != std::string_view::npos && at >= lead.size() && banner.substr(at - lead.size(), lead.size()) == lead &&
           banner.substr(at + section.title.size(), 1) == " ";
}
// Evaluated at compile time, so a mismatched title and banner stops the build instead of producing
// a file with the wrong title line.
static_assert([] {
    for (const ctl_section& section : sections)
        if (!banner_gives_title(section)) return false;
    return true;
}(), "every section's banner gives its title");

}  // namespace

// Written before the first section; its leading CR LF makes the file start with CR LF.
const std::string_view ctl_prologue =
    "\r\n;                         Kestrel & Utilities (Tm)"
    "\r\n;                              1.86"
    "\r\n;"
    "\r\n;                       Kestrel Ascii Control File"
    "\r\n;                  Use CFGC.EXE to compile into KES.PRM"
    "\r\n;"
    "\r\n; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *"
    "\r\n;              KES.CTL is"
    "\r\n;                          A  Plain  Ascii  Text  File..."
    "\r\n;                          Use  a  Plain  Ascii  Text  Editor..."
    "\r\n; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";

// A view of the static array, valid for the whole run.
std::span<const ctl_section> ctl_sections() { return sections; }
