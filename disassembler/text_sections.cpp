// Sub Directories, Modem Setup and the handshake sections: text fields
// written as they stand.
#include <span>
#include <string_view>

#include "disassembler/ctl_emitter.h"
#include "disassembler/section_writers.h"
#include "record/text_fields.h"

namespace {

// Each banner and comment block starts with CR LF, so it opens a new line of the control file
// after whatever was written last, and its text goes into every control file byte for byte.
constexpr std::string_view directories_banner =
    "\r\n;;; ================="
    "\r\n;;;  Sub Directories "
    "\r\n;;; =================";

constexpr std::string_view modem_banner =
    "\r\n;;; ============="
    "\r\n;;;  Modem Setup "
    "\r\n;;; =============";

// Written between the Modem Setup banner and the command strings; every one of its lines starts
// with ';', so cfgc takes them as comments.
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

// Stands alone before the last command field, which write_modem_setup writes apart from the others
// so that this note sits directly above it.
constexpr std::string_view terminator_comment =
    "\r\n;"
    "\r\n; Mdm_Cmd_Line_Terminator is automaticaly appended to all modem commands";

constexpr std::string_view response_comment =
    "\r\n;"
    "\r\n;"
    "\r\n; - Modem Responce Strings"
    "\r\n;   Note: The following strings are probably case sensitive"
    "\r\n;                                   (see your modem manual)";

// Introduces the last three response fields, the connect strings that write_modem_setup splits off
// with connect_strings.
constexpr std::string_view connect_comment =
    "\r\n;"
    "\r\n; - The following connect strings may be tailored any way you wish."
    "\r\n;   No particular order, refer to your modem manual for case and format."
    "\r\n; Note: KESTREL will detect a carrier anyway, the connect strings"
    "\r\n;       may speed things up, and will also allow automatic baud adjustments"
    "\r\n;       when connecting at a speed not dialed out on, and port not locked."
    "\r\n;       With Lockbaud SET, the UART baud rate remains fixed, translation"
    "\r\n;       is made by your modem.";

// Unlike the directory and modem banners, the two handshake banners carry their explanation and a
// closing ';' line themselves, with no separate comment block after them.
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

// Written between the dial modifier fields and the dial translation fields; the list file fields
// follow under it with no banner of their own.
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

}  // namespace

// The banner first, then one line per field of directory_fields, in the table's order.
void write_sub_directories(const prm_record& record, ctl_output& out) {
    write_block(out, directories_banner);
    write_text_fields(out, record, directory_fields);  // the start directory has no line
}

void write_modem_setup(const prm_record& record, ctl_output& out) {
    // The split below depends on the tables' order: the last command field is
    // Mdm_Cmd_Line_Terminator and the last three responses are the connect strings. For a response
    // table of 10 fields, 7 go under response_comment and 3 under connect_comment. The command
    // table needs at least one field and the response table at least three, or the sizes passed to
    // first() wrap around.
    const std::span<const text_field> commands = modem_command_fields;
    const std::span<const text_field> responses = modem_response_fields;
    constexpr std::size_t connect_strings = 3;

    write_block(out, modem_banner);
    write_block(out, modem_command_comment);
    write_text_fields(out, record, commands.first(commands.size() - 1));  // the set-up string has no line
    write_block(out, terminator_comment);
    write_text_fields(out, record, commands.last(1));  // Mdm_Cmd_Line_Terminator
    write_block(out, response_comment);
    write_text_fields(out, record, responses.first(responses.size() - connect_strings));
    write_block(out, connect_comment);
    write_text_fields(out, record, responses.last(connect_strings));
}

// Two banners cover ten tables: everything from emsi_fields to dial_modifier_fields shares the
// EMSI banner, and list_file_fields follows the dial translation fields under theirs.
void write_handshake_setup(const prm_record& record, ctl_output& out) {
    write_block(out, iemsi_banner);
    write_text_fields(out, record, iemsi_fields);  // the ten slots with a line
    write_block(out, emsi_banner);
    write_text_fields(out, record, emsi_fields);
    write_text_fields(out, record, password_fields);
    write_text_fields(out, record, boss_fields);
    write_text_fields(out, record, mail_macro_fields);
    write_text_fields(out, record, long_distance_fields);
    write_text_fields(out, record, dial_modifier_fields);
    write_block(out, dial_translation_banner);
    write_text_fields(out, record, dial_translation_fields);
    write_text_fields(out, record, list_file_fields);
}
