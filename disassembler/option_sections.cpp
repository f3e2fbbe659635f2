// Port Setup, Dialing Options, Internal Protocol Options, General Options,
// Pointer Options and Colors, Menu Options: the options block and the three
// keyed window records.
#include <span>
#include <string_view>

#include "disassembler/ctl_emitter.h"
#include "disassembler/section_writers.h"
#include "record/options_block.h"
#include "record/window_record.h"

namespace {

constexpr std::string_view port_setup_banner =
    "\r\n;;; ============"
    "\r\n;;;  Port Setup "
    "\r\n;;; ============";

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

// One field of the options block in its format.
void write_option_field(const prm_record& record, ctl_output& out, const option_field& field) {
    // The byte at the field's offset is read once for every format. A two-byte number reads its
    // word again from the same offset.
    const std::uint8_t byte = record.byte(field.offset);
    switch (field.format) {
        case value_format::port: write_port_line(out, field.cfgd_keyword, byte); break;
        case value_format::baud: write_baud_line(out, field.cfgd_keyword, byte); break;
        // The raw byte is the switch: 0 writes the keyword commented out, and any non-zero byte
        // writes it plainly.
        case value_format::toggle: write_toggle_line(out, field.cfgd_keyword, byte); break;
        case value_format::number:
            // A width of 2 reads the word and casts it to signed, so 0xFFFF is passed as -1. Any
            // other width uses the single byte.
            if (field.width == 2)
                write_number_line(out, field.cfgd_keyword, static_cast<std::int16_t>(record.word(field.offset)));
            else
                write_number_line(out, field.cfgd_keyword, byte);
            break;
        // Any other format writes no line for the field.
        default: break;  // the options sections hold no text fields
    }
}

void write_option_fields(const prm_record& record, ctl_output& out, std::span<const option_field> fields) {
    for (const auto& field : fields) write_option_field(record, out, field);
}

// The keyed bytes of one window record under that record's keywords.
void write_window_fields(const prm_record& record, ctl_output& out, std::uint16_t window) {
    // Each window field gets a keyword chosen for this window and the byte at window_offset plus
    // the field's byte. It is written as a toggle line or, for every other format, as a number
    // line.
    for (const auto& field : window_fields) {
        const std::string_view keyword = window_keyword(field, window);
        const std::uint8_t byte = record.byte(window_offset(window) + field.byte);
        if (field.format == value_format::toggle)
            write_toggle_line(out, keyword, byte);
        else
            write_number_line(out, keyword, byte);
    }
}

}  // namespace

void write_port_setup(const prm_record& record, ctl_output& out) {
    // Taken as a span so the Port field can be split from the rest.
    const std::span<const option_field> fields = port_setup_fields;
    write_block(out, port_setup_banner);
    // Only the first field, Port, comes before the comment. The split needs at least one port
    // setup field.
    write_option_fields(record, out, fields.first(1));  // Port
    write_block(out, port_setup_comment);
    write_option_fields(record, out, fields.subspan(1));
}

// The dialing, protocol, general and pointer sections each write their banner, then their field
// table in table order.
void write_dialing_options(const prm_record& record, ctl_output& out) {
    write_block(out, dialing_banner);
    write_option_fields(record, out, dialing_fields);
}

void write_protocol_options(const prm_record& record, ctl_output& out) {
    write_block(out, protocol_banner);
    write_option_fields(record, out, protocol_fields);
}

void write_general_options(const prm_record& record, ctl_output& out) {
    write_block(out, general_banner);
    write_option_fields(record, out, general_fields);
}

void write_pointer_options(const prm_record& record, ctl_output& out) {
    write_block(out, pointer_banner);
    write_option_fields(record, out, pointer_fields);
}

// The order is fixed: the general window, the colour fields of the options block, the Fon window,
// then the Dial window.
void write_colour_options(const prm_record& record, ctl_output& out) {
    write_block(out, colour_banner);
    write_window_fields(record, out, window_general);
    write_option_fields(record, out, colour_option_fields);
    write_window_fields(record, out, window_fon);
    write_window_fields(record, out, window_dial);
}
