// The options block (468 bytes at 4705): its built-in default, every field
// that carries a keyword, the baud codes, the serial-port table, the IEMSI
// request bits and the fixed file names.
//
// Disassembler: its option sections write the *_fields tables below in table
// order. Assembler: the options stage reads the rows of options_stage_order
// as their `reading` says; a row cfgc does not read keeps its default.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/field_row.h"
#include "base/little_endian.h"

inline constexpr std::uint16_t options_base = 4705;
// The highest port cfgc reads, and the largest scroll-back size it stores.
inline constexpr std::uint16_t port_count = 4;
inline constexpr std::uint16_t scroll_back_limit = 64;
inline constexpr std::uint16_t options_size = 468;

constexpr std::uint16_t options_index(std::uint16_t record_offset) {
    return static_cast<std::uint16_t>(record_offset - options_base);
}

// Disassembler sections, each in its line order. The assembler keyword is
// given where the assembler reads the field; presence flags are upper case,
// since they are found by an exact search.
inline constexpr std::array<field_row, 12> port_setup_fields{{
    number_row(4823, 1, value_format::port, "Port", "Port", cfgc_reading::line_port, 0, port_count),
    number_row(4824, 1, value_format::baud, "Baud", "BAUD", cfgc_reading::nocase_baud, 3),
    number_row(4826, 1, value_format::toggle, "LockBaud", "LockBaud", cfgc_reading::nocase_flag, 0),
    number_row(4859, 2, value_format::number, "RBuff", "", cfgc_reading::none, 8192),
    number_row(4861, 2, value_format::number, "TBuff", "", cfgc_reading::none, 256),
    number_row(4865, 1, value_format::number, "FIFO_Trigger", "", cfgc_reading::none, 8),
    number_row(4863, 1, value_format::toggle, "TX", "", cfgc_reading::none, 0),
    number_row(4866, 1, value_format::toggle, "Chain_IRQ", "", cfgc_reading::none, 0),
    number_row(4867, 1, value_format::toggle, "CTS/RTS", "", cfgc_reading::none, 1),
    number_row(4868, 1, value_format::toggle, "XON/XOFF", "", cfgc_reading::none, 0),
    number_row(4869, 1, value_format::toggle, "Strip_HighBIT", "", cfgc_reading::none, 0),
    number_row(4870, 1, value_format::toggle, "DropDTR", "", cfgc_reading::none, 1),
}};

inline constexpr std::array<field_row, 6> dialing_fields{{
    number_row(5140, 1, value_format::number, "InterByteDelay", "SLOWMODEM", cfgc_reading::exact_flag, 1),
    number_row(5141, 1, value_format::number, "DialTimeout", "", cfgc_reading::none, 70),
    number_row(5142, 1, value_format::number, "TimeBetweenRedial", "", cfgc_reading::none, 1),
    number_row(5143, 1, value_format::toggle, "DTR_BetweenRedial", "", cfgc_reading::none, 0),
    number_row(5105, 1, value_format::number, "DialConnectBell", "", cfgc_reading::none, 1),
    number_row(5144, 1, value_format::toggle, "DCD_VerifyConnect", "", cfgc_reading::none, 0),
}};

inline constexpr std::array<field_row, 4> protocol_fields{{
    number_row(4873, 1, value_format::toggle, "AutoEngage", "AUTODNLD", cfgc_reading::exact_flag, 1),
    number_row(4874, 1, value_format::toggle, "FileResume", "", cfgc_reading::none, 1),
    number_row(4903, 1, value_format::toggle, "XfrTimeSlice", "", cfgc_reading::none, 0),
    number_row(5107, 1, value_format::toggle, "XfrBell", "", cfgc_reading::none, 3),  // a byte, 0 = off
}};

inline constexpr std::array<field_row, 12> general_fields{{
    number_row(4881, 1, value_format::toggle, "StatusLine", "STATUSLINE", cfgc_reading::exact_flag, 0),
    number_row(4877, 1, value_format::toggle, "LogFile", "LOGFILE", cfgc_reading::exact_flag, 1),
    number_row(4878, 1, value_format::toggle, "LogModemRes", "", cfgc_reading::none, 0),
    number_row(4889, 1, value_format::toggle, "AutoSave", "AUTOSAVE", cfgc_reading::exact_flag, 0),
    number_row(4890, 1, value_format::toggle, "SnowCheck", "", cfgc_reading::none, 0),
    number_row(4891, 1, value_format::number, "ScrnBlank", "SCRNBLANK", cfgc_reading::exact_byte, 0),
    number_row(4895, 1, value_format::toggle, "SwapSpawn", "", cfgc_reading::none, 1),
    number_row(4896, 1, value_format::toggle, "SwapShell", "", cfgc_reading::none, 1),
    number_row(4897, 1, value_format::toggle, "EnhancedKBD", "", cfgc_reading::none, 2),
    number_row(5102, 2, value_format::number, "KeyRef", "KeyRef", cfgc_reading::line_word, 0),
    number_row(4893, 2, value_format::number, "ScrlBakBuf", "SCRLBAKBUF", cfgc_reading::exact_word, 0, scroll_back_limit),
    number_row(4900, 1, value_format::number, "VideoRows", "", cfgc_reading::none, 0),
}};

inline constexpr std::array<field_row, 1> pointer_fields{{
    number_row(5043, 1, value_format::toggle, "MouseDetect", "", cfgc_reading::none, 1),
}};

// The colours of the block, written in the colour section between the
// general window and the Fon window.
inline constexpr std::array<field_row, 9> colour_option_fields{{
    number_row(4813, 1, value_format::number, "TermColor", "TermColor", cfgc_reading::nocase_byte, 7),
    number_row(4815, 1, value_format::number, "CurtainColor", "CurtainColor", cfgc_reading::nocase_byte, 0x70),
    number_row(4816, 1, value_format::number, "CurtainChar", "CurtainChar", cfgc_reading::nocase_byte, 0xB0),
    number_row(4817, 1, value_format::number, "HelpLineColor", "HelpLineColor", cfgc_reading::nocase_byte, 0x70),
    number_row(4818, 1, value_format::number, "HelpScreenColor", "HelpScreenColor", cfgc_reading::nocase_byte, 0x71),
    number_row(4819, 1, value_format::number, "HelpScreenTitleColor", "HelpScreenTitleColor", cfgc_reading::nocase_byte, 0x73),
    number_row(4820, 1, value_format::number, "HelpScreenKeyWordColor", "HelpScreenKeyWordColor", cfgc_reading::nocase_byte, 0x7A),
    number_row(4821, 1, value_format::number, "HelpScreenSelectorColor", "HelpScreenSelectorColor", cfgc_reading::nocase_byte, 0x7E),
    number_row(4822, 1, value_format::number, "HelpScreenLastErrorColor", "HelpScreenLastErrorColor", cfgc_reading::nocase_byte, 0x74),
}};

// Fields that only the assembler fills from a keyword; the disassembler
// writes no line for them.
inline constexpr std::array<field_row, 2> options_cfgc_only_fields{{
    {4794, 19, field_encoding::text, value_format::text, "", "FONFILE", cfgc_reading::line_file_name, 0, "KES.FON"},
    number_row(5118, 2, value_format::request_words, "", "IEMSI_Requests", cfgc_reading::line_request_words, 0),
}};

inline constexpr std::uint16_t phone_list_name_offset = options_cfgc_only_fields[0].offset;
inline constexpr std::uint16_t iemsi_request_word_offset = options_cfgc_only_fields[1].offset;

// The row with a given assembler keyword; a keyword without a row does not
// compile.
consteval const field_row& option_by_cfgc_keyword(std::string_view keyword) {
    for (const auto& row : port_setup_fields) if (row.cfgc_keyword == keyword) return row;
    for (const auto& row : dialing_fields) if (row.cfgc_keyword == keyword) return row;
    for (const auto& row : protocol_fields) if (row.cfgc_keyword == keyword) return row;
    for (const auto& row : general_fields) if (row.cfgc_keyword == keyword) return row;
    for (const auto& row : pointer_fields) if (row.cfgc_keyword == keyword) return row;
    for (const auto& row : colour_option_fields) if (row.cfgc_keyword == keyword) return row;
    for (const auto& row : options_cfgc_only_fields) if (row.cfgc_keyword == keyword) return row;
    throw "no options row has this assembler keyword";
}

// The options stage, in its order: the nine colours; the presence flags
// STATUSLINE, SLOWMODEM, AUTODNLD, AUTOSAVE, LOGFILE; SCRNBLANK; SCRLBAKBUF;
// Port; BAUD; LockBaud; FONFILE (after the fixed file names); KeyRef last.
inline constexpr std::array<const field_row*, 21> options_stage_order{
    &option_by_cfgc_keyword("TermColor"),
    &option_by_cfgc_keyword("CurtainColor"),
    &option_by_cfgc_keyword("CurtainChar"),
    &option_by_cfgc_keyword("HelpLineColor"),
    &option_by_cfgc_keyword("HelpScreenColor"),
    &option_by_cfgc_keyword("HelpScreenTitleColor"),
    &option_by_cfgc_keyword("HelpScreenKeyWordColor"),
    &option_by_cfgc_keyword("HelpScreenSelectorColor"),
    &option_by_cfgc_keyword("HelpScreenLastErrorColor"),
    &option_by_cfgc_keyword("STATUSLINE"),
    &option_by_cfgc_keyword("SLOWMODEM"),
    &option_by_cfgc_keyword("AUTODNLD"),
    &option_by_cfgc_keyword("AUTOSAVE"),
    &option_by_cfgc_keyword("LOGFILE"),
    &option_by_cfgc_keyword("SCRNBLANK"),
    &option_by_cfgc_keyword("SCRLBAKBUF"),
    &option_by_cfgc_keyword("Port"),
    &option_by_cfgc_keyword("BAUD"),
    &option_by_cfgc_keyword("LockBaud"),
    &option_by_cfgc_keyword("FONFILE"),
    &option_by_cfgc_keyword("KeyRef"),
};

// Baud codes 1..9 (byte at 4824) and their speeds; the assembler searches a
// Baud line for these texts in this order, the first one present wins.
inline constexpr std::array<std::string_view, 9> baud_speeds{
    "300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200",
};
// The speed text of a baud code; empty for a code outside 1..9.
constexpr std::string_view baud_speed(std::uint8_t code) {
    return code >= 1 && code <= baud_speeds.size() ? baud_speeds[code - 1] : std::string_view{};
}

// Serial ports 1..8: I/O base address and interrupt line, two words each.
struct serial_port_entry {
    std::uint16_t io_base;
    std::uint16_t irq;
};
inline constexpr std::uint16_t serial_port_table_offset = 4827;
inline constexpr std::array<serial_port_entry, 8> serial_port_table{{
    {0x3F8, 4}, {0x2F8, 3}, {0x3E8, 4}, {0x2E8, 3}, {0x230, 4}, {0x238, 4}, {0x240, 4}, {0x248, 4},
}};

// The IEMSI request words, searched in this order (exact, upper case) in the
// IEMSI_Requests value; each sets its bit of the word at 5118.
struct iemsi_request_word {
    std::string_view word;
    std::uint16_t bit;
};
inline constexpr std::array<iemsi_request_word, 8> iemsi_request_words{{
    {"NEWS", 0x01}, {"MAIL", 0x02}, {"FILE", 0x04}, {"HOT", 0x08},
    {"CLR", 0x10}, {"HUSH", 0x20}, {"MORE", 0x40}, {"FSED", 0x80},
}};

// The file names the options stage writes on every run, in this order,
// right before it reads the phone list's name (FONFILE, whose row gives its
// built-in name).
inline constexpr std::array<fixed_text, 5> fixed_file_names{{
    {4721, 15, "KES_DEF.CAP"},
    {4736, 15, "KES.LOG"},
    {4751, 15, "KES_DEF.SCR"},
    {4766, 13, "KES_DEF.KBD"},
    {4779, 15, "KES_DEF.KBD"},
}};

// The version text at the start of the block.
inline constexpr fixed_text options_version_text{options_base, 16, " Kestrel 1.86"};

// The sound switch of the window layer (1 in every block cfgc builds).
inline constexpr std::uint16_t sound_switch_offset = 5109;

// The bytes of the block that no program has a keyword for, with the value
// the assembler writes; every other byte without a row is 0. (The serial-
// port table and the file names are written by their own stages.)
struct option_byte {
    std::uint16_t offset;
    std::uint8_t value;
};
inline constexpr auto options_unnamed_bytes = std::to_array<option_byte>({
    {4825, 3}, {4864, 1}, {4871, 1}, {4875, 1}, {4876, 26}, {4886, 1}, {4892, 3}, {4901, 1},
    {4910, 255}, {4911, 186}, {4922, 20}, {4924, 30}, {4926, 176}, {4927, 4}, {4937, 1}, {5055, 64},
    {5073, 27}, {5075, 31}, {5076, 26}, {5077, 30}, {5078, 23}, {5079, 1}, {5080, 1}, {5091, 185},
    {5106, 1}, {sound_switch_offset, 1}, {5112, 2}, {5114, 6}, {5116, 7}, {5120, 1}, {5145, 2}, {5150, 60},
    {5151, 48}, {5153, 48}, {5155, 48}, {5157, 48}, {5159, 48}, {5161, 48}, {5163, 48}, {5165, 48},
    {5167, 48}, {5169, 48}, {5171, 186},
});

// The block the assembler starts from, indexed from the start of the block:
// the version text, every row's default, the unnamed bytes.
inline constexpr std::array<std::uint8_t, options_size> options_default = [] {
    std::array<std::uint8_t, options_size> block{};
    for (std::size_t i = 0; i < options_version_text.text.size(); ++i)
        block[options_index(options_version_text.offset) + i] = static_cast<std::uint8_t>(options_version_text.text[i]);
    const auto put_rows = [&block](const auto& rows) {
        for (const field_row& row : rows) {
            const std::size_t at = options_index(row.offset);
            if (row.encoding == field_encoding::byte) block[at] = static_cast<std::uint8_t>(row.default_number);
            if (row.encoding == field_encoding::word) put_u16le(block, at, row.default_number);
        }
    };
    put_rows(port_setup_fields);
    put_rows(dialing_fields);
    put_rows(protocol_fields);
    put_rows(general_fields);
    put_rows(pointer_fields);
    put_rows(colour_option_fields);
    put_rows(options_cfgc_only_fields);
    for (const option_byte& unnamed : options_unnamed_bytes) block[options_index(unnamed.offset)] = unnamed.value;
    return block;
}();

static_assert(rows_complete(port_setup_fields));
static_assert(rows_complete(dialing_fields));
static_assert(rows_complete(protocol_fields));
static_assert(rows_complete(general_fields));
static_assert(rows_complete(pointer_fields));
static_assert(rows_complete(colour_option_fields));
static_assert(rows_complete(options_cfgc_only_fields));
