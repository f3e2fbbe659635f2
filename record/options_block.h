// The options block (468 bytes at 4705): its built-in default, every field
// that carries a keyword, the baud codes, the serial-port table, the IEMSI
// request bits and the fixed file names.
//
// Disassembler: each of its option sections walks one of the *_fields tables
// below in table order and writes every row with a cfgd keyword in the row's
// format (the Port Setup comment block goes between its first two rows).
// Assembler: the options stage walks options_stage_order and reads each row
// as its `read` column says; rows whose `read` is none keep the default.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "record/field_format.h"

inline constexpr std::uint16_t options_base = 4705;
inline constexpr std::uint16_t options_size = 468;

constexpr std::uint16_t options_index(std::uint16_t record_offset) {
    return static_cast<std::uint16_t>(record_offset - options_base);
}

// How the assembler's options stage (and the IEMSI stage, for the request
// word) fills a field. "nocase" is find_text_nocase over the control text,
// "exact" is text_find of the upper-case keyword, "line" is find_line_value.
enum class option_read : std::uint8_t {
    none,              // no keyword: the default stays
    nocase_byte,       // found: copy_value after the keyword, text_to_int, low byte
    nocase_flag,       // found: 1; the value is not read
    nocase_baud,       // found: the line from the match on is searched for baud_speeds
    exact_flag,        // found anywhere: 1 (presence flag)
    exact_byte,        // found: text_to_int at keyword length + 1 from the match, low byte
    exact_word_max_64, // the same, as a word; above 64 (unsigned) becomes 64
    line_port,         // first character '1'..'4' gives 0..3, else the default stays
    line_word,         // text_to_int of the value; a missing keyword gives 0
    line_text,         // a non-empty value is stored over the field (store_text)
    line_word_set,     // the request word: bits of iemsi_request_words found in the value
};

struct option_field {
    std::uint16_t offset;  // record offset
    std::uint8_t width;    // 1 or 2 (word, low byte first); text fields their width
    value_format format;   // as the disassembler writes it
    std::string_view cfgd_keyword;  // empty: no line in the control file written
    std::string_view cfgc_keyword;  // empty: the assembler has no keyword
    option_read read;
    std::uint16_t default_value;    // in the block the assembler starts from (0 for a text)
};

// Disassembler sections, each in its line order. The assembler keyword is
// given where the assembler reads the field; presence flags are upper case,
// since they are found by an exact search.
inline constexpr std::array<option_field, 12> port_setup_fields{{
    {4823, 1, value_format::port, "Port", "Port", option_read::line_port, 0},
    {4824, 1, value_format::baud, "Baud", "BAUD", option_read::nocase_baud, 3},
    {4826, 1, value_format::toggle, "LockBaud", "LockBaud", option_read::nocase_flag, 0},
    {4859, 2, value_format::number, "RBuff", "", option_read::none, 8192},
    {4861, 2, value_format::number, "TBuff", "", option_read::none, 256},
    {4865, 1, value_format::number, "FIFO_Trigger", "", option_read::none, 8},
    {4863, 1, value_format::toggle, "TX", "", option_read::none, 0},
    {4866, 1, value_format::toggle, "Chain_IRQ", "", option_read::none, 0},
    {4867, 1, value_format::toggle, "CTS/RTS", "", option_read::none, 1},
    {4868, 1, value_format::toggle, "XON/XOFF", "", option_read::none, 0},
    {4869, 1, value_format::toggle, "Strip_HighBIT", "", option_read::none, 0},
    {4870, 1, value_format::toggle, "DropDTR", "", option_read::none, 1},
}};

inline constexpr std::array<option_field, 6> dialing_fields{{
    {5140, 1, value_format::number, "InterByteDelay", "SLOWMODEM", option_read::exact_flag, 1},
    {5141, 1, value_format::number, "DialTimeout", "", option_read::none, 70},
    {5142, 1, value_format::number, "TimeBetweenRedial", "", option_read::none, 1},
    {5143, 1, value_format::toggle, "DTR_BetweenRedial", "", option_read::none, 0},
    {5105, 1, value_format::number, "DialConnectBell", "", option_read::none, 1},
    {5144, 1, value_format::toggle, "DCD_VerifyConnect", "", option_read::none, 0},
}};

inline constexpr std::array<option_field, 4> protocol_fields{{
    {4873, 1, value_format::toggle, "AutoEngage", "AUTODNLD", option_read::exact_flag, 1},
    {4874, 1, value_format::toggle, "FileResume", "", option_read::none, 1},
    {4903, 1, value_format::toggle, "XfrTimeSlice", "", option_read::none, 0},
    {5107, 1, value_format::toggle, "XfrBell", "", option_read::none, 3},  // a byte, 0 = off
}};

inline constexpr std::array<option_field, 12> general_fields{{
    {4881, 1, value_format::toggle, "StatusLine", "STATUSLINE", option_read::exact_flag, 0},
    {4877, 1, value_format::toggle, "LogFile", "LOGFILE", option_read::exact_flag, 1},
    {4878, 1, value_format::toggle, "LogModemRes", "", option_read::none, 0},
    {4889, 1, value_format::toggle, "AutoSave", "AUTOSAVE", option_read::exact_flag, 0},
    {4890, 1, value_format::toggle, "SnowCheck", "", option_read::none, 0},
    {4891, 1, value_format::number, "ScrnBlank", "SCRNBLANK", option_read::exact_byte, 0},
    {4895, 1, value_format::toggle, "SwapSpawn", "", option_read::none, 1},
    {4896, 1, value_format::toggle, "SwapShell", "", option_read::none, 1},
    {4897, 1, value_format::toggle, "EnhancedKBD", "", option_read::none, 2},
    {5102, 2, value_format::number, "KeyRef", "KeyRef", option_read::line_word, 0},
    {4893, 2, value_format::number, "ScrlBakBuf", "SCRLBAKBUF", option_read::exact_word_max_64, 0},
    {4900, 1, value_format::number, "VideoRows", "", option_read::none, 0},
}};

inline constexpr std::array<option_field, 1> pointer_fields{{
    {5043, 1, value_format::toggle, "MouseDetect", "", option_read::none, 1},
}};

// The colours of the block, written in the colour section between the
// general window and the Fon window.
inline constexpr std::array<option_field, 9> colour_option_fields{{
    {4813, 1, value_format::number, "TermColor", "TermColor", option_read::nocase_byte, 7},
    {4815, 1, value_format::number, "CurtainColor", "CurtainColor", option_read::nocase_byte, 0x70},
    {4816, 1, value_format::number, "CurtainChar", "CurtainChar", option_read::nocase_byte, 0xB0},
    {4817, 1, value_format::number, "HelpLineColor", "HelpLineColor", option_read::nocase_byte, 0x70},
    {4818, 1, value_format::number, "HelpScreenColor", "HelpScreenColor", option_read::nocase_byte, 0x71},
    {4819, 1, value_format::number, "HelpScreenTitleColor", "HelpScreenTitleColor", option_read::nocase_byte, 0x73},
    {4820, 1, value_format::number, "HelpScreenKeyWordColor", "HelpScreenKeyWordColor", option_read::nocase_byte, 0x7A},
    {4821, 1, value_format::number, "HelpScreenSelectorColor", "HelpScreenSelectorColor", option_read::nocase_byte, 0x7E},
    {4822, 1, value_format::number, "HelpScreenLastErrorColor", "HelpScreenLastErrorColor", option_read::nocase_byte, 0x74},
}};

// Fields that only the assembler fills from a keyword; the disassembler
// writes no line for them.
inline constexpr std::array<option_field, 2> options_cfgc_only_fields{{
    {4794, 19, value_format::text, "", "FONFILE", option_read::line_text, 0},
    {5118, 2, value_format::number, "", "IEMSI_Requests", option_read::line_word_set, 0},
}};

inline constexpr std::uint16_t phone_list_name_offset = options_cfgc_only_fields[0].offset;
inline constexpr std::uint16_t iemsi_request_word_offset = options_cfgc_only_fields[1].offset;

// The row with a given assembler keyword; a keyword without a row does not
// compile.
consteval const option_field& option_by_cfgc_keyword(std::string_view keyword) {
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
// Port; BAUD; LockBaud; then (after fixed_file_names are written) FONFILE;
// KeyRef last.
inline constexpr std::array<const option_field*, 21> options_stage_order{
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

// The file names the options stage writes on every run, in this order; the
// last one, the phone list, may then be replaced by a FONFILE value.
inline constexpr std::array<fixed_text, 6> fixed_file_names{{
    {4721, 15, "KES_DEF.CAP"},
    {4736, 15, "KES.LOG"},
    {4751, 15, "KES_DEF.SCR"},
    {4766, 13, "KES_DEF.KBD"},
    {4779, 15, "KES_DEF.KBD"},
    {phone_list_name_offset, options_cfgc_only_fields[0].width, "KES.FON"},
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
        for (const option_field& row : rows) {
            if (row.format == value_format::text) continue;
            const std::size_t at = options_index(row.offset);
            block[at] = static_cast<std::uint8_t>(row.default_value & 0xFF);
            if (row.width == 2) block[at + 1] = static_cast<std::uint8_t>(row.default_value >> 8);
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
