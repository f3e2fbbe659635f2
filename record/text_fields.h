// The text fields of the parameter record: handshake data, passwords, boss
// records, mail macros and list files, dial translations and modifiers,
// directories, external protocols and modem strings. Every field is a
// text(N), stored as written (no caret translation) and written back as it
// stands.
//
// Each group is in record order. The assembler reads every row with a cfgc
// keyword as its `reading` says; the disassembler writes every row with a
// cfgd keyword, fetched with the row's limit. Where a program's order
// differs from record order, an order table follows the group.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "record/field_row.h"

// IEMSI data: fifteen text(36) slots. The assembler reads the ten keyed
// slots up to IEMSI_Capabilities, then builds the request word and stores
// the software name, then reads IEMSI_XLATTABL.
inline constexpr std::uint16_t iemsi_base = 5173;
inline constexpr std::array<field_row, 15> iemsi_fields{{
    text_row(iemsi_base + 36 * 0, 36, "IEMSI_Name"),
    text_row(iemsi_base + 36 * 1, 36, "IEMSI_Alias"),
    text_row(iemsi_base + 36 * 2, 36, "IEMSI_Location"),
    text_row(iemsi_base + 36 * 3, 36, "IEMSI_Data_Pnum"),
    text_row(iemsi_base + 36 * 4, 36, "IEMSI_Voice_Pnum"),
    text_row(iemsi_base + 36 * 5, 36, "IEMSI_Password"),
    text_row(iemsi_base + 36 * 6, 36, "", "IEMSI_BIRTHDATE"),
    text_row(iemsi_base + 36 * 7, 36, "IEMSI_CRTDEF"),
    text_row(iemsi_base + 36 * 8, 36, "IEMSI_Protocols"),
    text_row(iemsi_base + 36 * 9, 36, "IEMSI_Capabilities"),
    text_row(iemsi_base + 36 * 10, 36, "IEMSI_Requests", ""),  // cfgc: into the request word; stays zero
    text_row(iemsi_base + 36 * 11, 36, ""),  // zero
    text_row(iemsi_base + 36 * 12, 36, ""),  // the software name, iemsi_software_name
    text_row(iemsi_base + 36 * 13, 36, "", "IEMSI_XLATTABL"),
    text_row(iemsi_base + 36 * 14, 36, ""),  // zero
}};

inline constexpr fixed_text iemsi_software_name{iemsi_fields[12].offset, iemsi_fields[12].width, "Kestrel"};

// EMSI data: nine text(36) fields.
inline constexpr std::uint16_t emsi_base = 5713;
inline constexpr std::array<field_row, 9> emsi_fields{{
    text_row(emsi_base + 36 * 0, 36, "EMSI_System_Address"),
    text_row(emsi_base + 36 * 1, 36, "EMSI_Acka_A"),
    text_row(emsi_base + 36 * 2, 36, "EMSI_Acka_B"),
    text_row(emsi_base + 36 * 3, 36, "EMSI_System_Name"),
    text_row(emsi_base + 36 * 4, 36, "EMSI_Sysop_Name"),
    text_row(emsi_base + 36 * 5, 36, "EMSI_City"),
    text_row(emsi_base + 36 * 6, 36, "EMSI_Phone_Number"),
    text_row(emsi_base + 36 * 7, 36, "EMSI_Baud_Rate"),
    text_row(emsi_base + 36 * 8, 36, "EMSI_Flags"),
}};

// Passwords: five text(26) fields.
inline constexpr std::uint16_t password_base = 6063;
inline constexpr std::array<field_row, 5> password_fields{{
    text_row(password_base + 26 * 0, 26, "PassWord_A"),
    text_row(password_base + 26 * 1, 26, "PassWord_B"),
    text_row(password_base + 26 * 2, 26, "PassWord_C"),
    text_row(password_base + 26 * 3, 26, "PassWord_D"),
    text_row(password_base + 26 * 4, 26, "PassWord_E"),
}};

inline constexpr std::uint16_t boss_stride = 192;
// Boss records A..E (stride 192), each Address, Name, Phone, Pwd, Baud; the
// last 36 bytes of records A..D are reserved.
inline constexpr std::uint16_t boss_base = 6421;
inline constexpr std::array<field_row, 25> boss_fields{{
    text_row(boss_base + boss_stride * 0 + 0, 36, "BossAddress_A"),
    text_row(boss_base + boss_stride * 0 + 36, 36, "BossName_A"),
    text_row(boss_base + boss_stride * 0 + 72, 36, "BossPhone_A"),
    text_row(boss_base + boss_stride * 0 + 108, 36, "BossPwd_A"),
    text_row(boss_base + boss_stride * 0 + 144, 12, "BossBaud_A"),
    text_row(boss_base + boss_stride * 1 + 0, 36, "BossAddress_B"),
    text_row(boss_base + boss_stride * 1 + 36, 36, "BossName_B"),
    text_row(boss_base + boss_stride * 1 + 72, 36, "BossPhone_B"),
    text_row(boss_base + boss_stride * 1 + 108, 36, "BossPwd_B"),
    text_row(boss_base + boss_stride * 1 + 144, 12, "BossBaud_B"),
    text_row(boss_base + boss_stride * 2 + 0, 36, "BossAddress_C"),
    text_row(boss_base + boss_stride * 2 + 36, 36, "BossName_C"),
    text_row(boss_base + boss_stride * 2 + 72, 36, "BossPhone_C"),
    text_row(boss_base + boss_stride * 2 + 108, 36, "BossPwd_C"),
    text_row(boss_base + boss_stride * 2 + 144, 12, "BossBaud_C"),
    text_row(boss_base + boss_stride * 3 + 0, 36, "BossAddress_D"),
    text_row(boss_base + boss_stride * 3 + 36, 36, "BossName_D"),
    text_row(boss_base + boss_stride * 3 + 72, 36, "BossPhone_D"),
    text_row(boss_base + boss_stride * 3 + 108, 36, "BossPwd_D"),
    text_row(boss_base + boss_stride * 3 + 144, 12, "BossBaud_D"),
    text_row(boss_base + boss_stride * 4 + 0, 36, "BossAddress_E"),
    text_row(boss_base + boss_stride * 4 + 36, 36, "BossName_E"),
    text_row(boss_base + boss_stride * 4 + 72, 36, "BossPhone_E"),
    text_row(boss_base + boss_stride * 4 + 108, 36, "BossPwd_E"),
    text_row(boss_base + boss_stride * 4 + 144, 12, "BossBaud_E"),
}};

// Mail macro stacks: the disassembler fetches them with a limit of 80.
inline constexpr std::uint16_t mail_macro_base = 7345;
inline constexpr std::array<field_row, 3> mail_macro_fields{{
    text_row(mail_macro_base + 80 * 0, 80, "AfterMailMacro", "AfterMailMacro", 80),
    text_row(mail_macro_base + 80 * 1, 80, "ProgramStartMacro", "ProgramStartMacro", 80),
    text_row(mail_macro_base + 80 * 2, 80, "MailOnlyMacro", "MailOnlyMacro", 80),
}};

// Mail list file names, text(13) each.
inline constexpr std::uint16_t list_file_base = 7585;
inline constexpr std::array<field_row, 3> list_file_fields{{
    text_row(list_file_base + 13 * 0, 13, "Request_file"),
    text_row(list_file_base + 13 * 1, 13, "Files_file"),
    text_row(list_file_base + 13 * 2, 13, "About_file"),
}};

// Dial translations: a number prefix and its replacement, one text.
inline constexpr std::uint16_t dial_translation_base = 7624;
inline constexpr std::array<field_row, 5> dial_translation_fields{{
    text_row(dial_translation_base + 40 * 0, 40, "DialTrans_A"),
    text_row(dial_translation_base + 40 * 1, 40, "DialTrans_B"),
    text_row(dial_translation_base + 40 * 2, 40, "DialTrans_C"),
    text_row(dial_translation_base + 40 * 3, 40, "DialTrans_D"),
    text_row(dial_translation_base + 40 * 4, 40, "DialTrans_E"),
}};

// Long-distance definitions: five text(10) slots; only the first has a
// keyword (fetch limit 10), the other four stay zero.
inline constexpr std::uint16_t long_distance_base = 7824;
inline constexpr std::array<field_row, 1> long_distance_fields{{
    text_row(long_distance_base, 10, "LongDistanceDef_A", "LongDistanceDef_A", 10),
}};

inline constexpr std::uint16_t long_distance_slots = 5;

// Dial modifiers: fetch limit 16.
inline constexpr std::uint16_t dial_modifier_base = 7874;
inline constexpr std::array<field_row, 4> dial_modifier_fields{{
    text_row(dial_modifier_base + 16 * 0, 16, "DialModifier_A", "DialModifier_A", 16),
    text_row(dial_modifier_base + 16 * 1, 16, "DialModifier_B", "DialModifier_B", 16),
    text_row(dial_modifier_base + 16 * 2, 16, "DialModifier_C", "DialModifier_C", 16),
    text_row(dial_modifier_base + 16 * 3, 16, "DialModifier_D", "DialModifier_D", 16),
}};

// Directories: nine text(70) paths. Slot 0, the start directory, has no
// keyword; the assembler fills the others in directory_stage_order (a path
// of at most 67 characters; a plain name lies in the start directory, which
// is also what no line gives), then tests and makes the first 68 characters
// of all nine in record order.
inline constexpr std::uint16_t directory_kept_characters = 67;
inline constexpr std::uint16_t directory_made_characters = 68;
constexpr field_row directory_row(std::uint16_t offset, std::string_view cfgd_keyword, std::string_view cfgc_keyword) {
    field_row row = text_row(offset, 70, cfgd_keyword, cfgc_keyword);
    if (!cfgc_keyword.empty()) {
        row.reading = cfgc_reading::line_directory;
        row.read_limit = directory_kept_characters;
    }
    row.make_limit = directory_made_characters;
    return row;
}
inline constexpr std::uint16_t directory_base = 19074;
inline constexpr std::array<field_row, 9> directory_fields{{
    directory_row(directory_base + 70 * 0, "", ""),  // the start directory
    directory_row(directory_base + 70 * 1, "FonDir", "FONDIR"),
    directory_row(directory_base + 70 * 2, "Captures", "CAPTURES"),
    directory_row(directory_base + 70 * 3, "Scripts", "SCRIPTS"),
    directory_row(directory_base + 70 * 4, "TermKey", "TERMKEY"),
    directory_row(directory_base + 70 * 5, "DnldDir", "DNLDDIR"),
    directory_row(directory_base + 70 * 6, "Nodelist", "NODELIST"),
    directory_row(directory_base + 70 * 7, "MailIn", "MAILIN"),
    directory_row(directory_base + 70 * 8, "MailOut", "MAILOUT"),
}};

// The assembler's order: FONDIR, CAPTURES, TERMKEY, NODELIST, MAILIN,
// MAILOUT, DNLDDIR, SCRIPTS (indexes into directory_fields).
inline constexpr std::array<std::uint8_t, 8> directory_stage_order{1, 2, 4, 6, 7, 8, 5, 3};

// External download protocol command lines A..J.
inline constexpr std::uint16_t external_download_base = 20504;
inline constexpr std::array<field_row, 10> external_download_fields{{
    text_row(external_download_base + 80 * 0, 80, "ExtrnDn_A"),
    text_row(external_download_base + 80 * 1, 80, "ExtrnDn_B"),
    text_row(external_download_base + 80 * 2, 80, "ExtrnDn_C"),
    text_row(external_download_base + 80 * 3, 80, "ExtrnDn_D"),
    text_row(external_download_base + 80 * 4, 80, "ExtrnDn_E"),
    text_row(external_download_base + 80 * 5, 80, "ExtrnDn_F"),
    text_row(external_download_base + 80 * 6, 80, "ExtrnDn_G"),
    text_row(external_download_base + 80 * 7, 80, "ExtrnDn_H"),
    text_row(external_download_base + 80 * 8, 80, "ExtrnDn_I"),
    text_row(external_download_base + 80 * 9, 80, "ExtrnDn_J"),
}};

// External upload protocol command lines A..J.
inline constexpr std::uint16_t external_upload_base = 21304;
inline constexpr std::array<field_row, 10> external_upload_fields{{
    text_row(external_upload_base + 80 * 0, 80, "ExtrnUp_A"),
    text_row(external_upload_base + 80 * 1, 80, "ExtrnUp_B"),
    text_row(external_upload_base + 80 * 2, 80, "ExtrnUp_C"),
    text_row(external_upload_base + 80 * 3, 80, "ExtrnUp_D"),
    text_row(external_upload_base + 80 * 4, 80, "ExtrnUp_E"),
    text_row(external_upload_base + 80 * 5, 80, "ExtrnUp_F"),
    text_row(external_upload_base + 80 * 6, 80, "ExtrnUp_G"),
    text_row(external_upload_base + 80 * 7, 80, "ExtrnUp_H"),
    text_row(external_upload_base + 80 * 8, 80, "ExtrnUp_I"),
    text_row(external_upload_base + 80 * 9, 80, "ExtrnUp_J"),
}};

// Modem set-up and command strings, text(40). The set-up string has only an
// assembler keyword; the disassembler writes a comment before the last row,
// Mdm_Cmd_Line_Terminator.
inline constexpr std::uint16_t modem_command_base = 25304;
inline constexpr std::array<field_row, 16> modem_command_fields{{
    text_row(modem_command_base + 40 * 0, 40, "", "MDM_SETUP"),
    text_row(modem_command_base + 40 * 1, 40, "Mdm_Init_A"),
    text_row(modem_command_base + 40 * 2, 40, "Mdm_Init_B"),
    text_row(modem_command_base + 40 * 3, 40, "Mdm_Init_C"),
    text_row(modem_command_base + 40 * 4, 40, "Mdm_Dial_Prefix"),
    text_row(modem_command_base + 40 * 5, 40, "Mdm_Dial_Sufix"),
    text_row(modem_command_base + 40 * 6, 40, "Mdm_Answer"),
    text_row(modem_command_base + 40 * 7, 40, "Mdm_Hangup"),
    text_row(modem_command_base + 40 * 8, 40, "Mdm_OffHook"),
    text_row(modem_command_base + 40 * 9, 40, "Mdm_Abort"),
    text_row(modem_command_base + 40 * 10, 40, "Mdm_Reset"),
    text_row(modem_command_base + 40 * 11, 40, "Mdm_Echo"),
    text_row(modem_command_base + 40 * 12, 40, "Mdm_Host_Init_A"),
    text_row(modem_command_base + 40 * 13, 40, "Mdm_Host_Init_B"),
    text_row(modem_command_base + 40 * 14, 40, "Mdm_Host_Init_C"),
    text_row(modem_command_base + 40 * 15, 40, "Mdm_Cmd_Line_Terminator"),
}};

// Modem response strings, text(20). The disassembler writes a comment block
// before the three connect strings (the last three rows).
inline constexpr std::uint16_t modem_response_base = 25944;
inline constexpr std::array<field_row, 12> modem_response_fields{{
    text_row(modem_response_base + 20 * 0, 20, "Mdm_Res_OK"),
    text_row(modem_response_base + 20 * 1, 20, "Mdm_Res_Ring"),
    text_row(modem_response_base + 20 * 2, 20, "Mdm_Res_NoCarrier"),
    text_row(modem_response_base + 20 * 3, 20, "Mdm_Res_Error"),
    text_row(modem_response_base + 20 * 4, 20, "Mdm_Res_NoDialTone"),
    text_row(modem_response_base + 20 * 5, 20, "Mdm_Res_Busy"),
    text_row(modem_response_base + 20 * 6, 20, "Mdm_Res_NoAnswer"),
    text_row(modem_response_base + 20 * 7, 20, "Mdm_Res_Ringing"),
    text_row(modem_response_base + 20 * 8, 20, "Mdm_Res_Voice"),
    text_row(modem_response_base + 20 * 9, 20, "Mdm_Res_Connect_A"),
    text_row(modem_response_base + 20 * 10, 20, "Mdm_Res_Connect_B"),
    text_row(modem_response_base + 20 * 11, 20, "Mdm_Res_Connect_C"),
}};

static_assert(rows_complete(iemsi_fields));
static_assert(rows_complete(emsi_fields));
static_assert(rows_complete(password_fields));
static_assert(rows_complete(boss_fields));
static_assert(rows_complete(mail_macro_fields));
static_assert(rows_complete(list_file_fields));
static_assert(rows_complete(dial_translation_fields));
static_assert(rows_complete(long_distance_fields));
static_assert(rows_complete(dial_modifier_fields));
static_assert(rows_complete(directory_fields));
static_assert(rows_complete(external_download_fields));
static_assert(rows_complete(external_upload_fields));
static_assert(rows_complete(modem_command_fields));
static_assert(rows_complete(modem_response_fields));
