// Port Setup, Dialing Options, Internal Protocol Options, General Options,
// Pointer Options and Colors, Menu Options: the options block and the three
// keyed window records, from the loader's working copies.
#include <span>
#include <string_view>

#include "disassembler/ctl_emitter.h"
#include "disassembler/prm_loader.h"
#include "disassembler/section_writers.h"
#include "record/prm_image.h"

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

// One field of the options block in its format, from the working copy.
void write_option_field(const option_field& field) {
    const std::size_t at = options_index(field.offset);
    const std::uint8_t byte = loaded_options[at];
    switch (field.format) {
        case value_format::port: write_port_line(field.cfgd_keyword, byte); break;
        case value_format::baud: write_baud_line(field.cfgd_keyword, byte); break;
        case value_format::toggle: write_toggle_line(field.cfgd_keyword, byte); break;
        case value_format::number:
            if (field.width == 2)
                write_number_line(field.cfgd_keyword, static_cast<std::int16_t>(get_u16le(loaded_options, at)));
            else
                write_number_line(field.cfgd_keyword, byte);
            break;
        default: break;  // the options sections hold no text fields
    }
}

void write_option_fields(std::span<const option_field> fields) {
    for (const auto& field : fields) write_option_field(field);
}

// The keyed bytes of one window record under that record's keywords.
void write_window_fields(std::size_t copy) {
    const std::uint16_t record = loaded_window_records[copy];
    for (const auto& field : window_fields) {
        const std::string_view keyword = window_keyword(field, record);
        const std::uint8_t byte = loaded_windows[copy][field.byte];
        if (field.format == value_format::toggle)
            write_toggle_line(keyword, byte);
        else
            write_number_line(keyword, byte);
    }
}

}  // namespace

void write_port_setup() {
    const std::span<const option_field> fields = port_setup_fields;
    write_block(port_setup_banner);
    write_option_fields(fields.first(1));  // Port
    write_block(port_setup_comment);
    write_option_fields(fields.subspan(1));
}

void write_dialing_options() {
    write_block(dialing_banner);
    write_option_fields(dialing_fields);
}

void write_protocol_options() {
    write_block(protocol_banner);
    write_option_fields(protocol_fields);
}

void write_general_options() {
    write_block(general_banner);
    write_option_fields(general_fields);
}

void write_pointer_options() {
    write_block(pointer_banner);
    write_option_fields(pointer_fields);
}

void write_colour_options() {
    write_block(colour_banner);
    write_window_fields(0);
    write_option_fields(colour_option_fields);
    write_window_fields(1);
    write_window_fields(2);
}
