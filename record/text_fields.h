// The text fields of the parameter record: handshake data, passwords, boss
// records, mail macros and list files, dial translations and modifiers,
// directories, external protocols and modem strings. Every field is a
// text(N), stored as written (no caret translation) and written back as it
// stands.
//
// Each group is in record order. The assembler walks a group and, for every
// row with a cfgc keyword, does find_line_value and store_text with the
// row's width; the disassembler walks it and writes every row with a cfgd
// keyword as a text line, fetched with the row's limit. Where a program's
// order differs from record order, an order table follows the group.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "record/field_format.h"

// IEMSI data: fifteen text(36) slots. The assembler reads the ten keyed
// slots up to IEMSI_Capabilities, then builds the request word and stores
// the software name, then reads IEMSI_XLATTABL.
inline constexpr std::uint16_t iemsi_base = 5173;
inline constexpr std::array<text_field, 15> iemsi_fields{{
    {iemsi_base + 36 * 0, 36, "IEMSI_Name", "IEMSI_Name"},
    {iemsi_base + 36 * 1, 36, "IEMSI_Alias", "IEMSI_Alias"},
    {iemsi_base + 36 * 2, 36, "IEMSI_Location", "IEMSI_Location"},
    {iemsi_base + 36 * 3, 36, "IEMSI_Data_Pnum", "IEMSI_Data_Pnum"},
    {iemsi_base + 36 * 4, 36, "IEMSI_Voice_Pnum", "IEMSI_Voice_Pnum"},
    {iemsi_base + 36 * 5, 36, "IEMSI_Password", "IEMSI_Password"},
    {iemsi_base + 36 * 6, 36, "IEMSI_BIRTHDATE", ""},
    {iemsi_base + 36 * 7, 36, "IEMSI_CRTDEF", "IEMSI_CRTDEF"},
    {iemsi_base + 36 * 8, 36, "IEMSI_Protocols", "IEMSI_Protocols"},
    {iemsi_base + 36 * 9, 36, "IEMSI_Capabilities", "IEMSI_Capabilities"},
    {iemsi_base + 36 * 10, 36, "", "IEMSI_Requests"},  // cfgc: into the request word; stays zero
    {iemsi_base + 36 * 11, 36, "", ""},  // zero
    {iemsi_base + 36 * 12, 36, "", ""},  // the software name, iemsi_software_name
    {iemsi_base + 36 * 13, 36, "IEMSI_XLATTABL", ""},
    {iemsi_base + 36 * 14, 36, "", ""},  // zero
}};

inline constexpr fixed_text iemsi_software_name{iemsi_fields[12].offset, iemsi_fields[12].width, "Kestrel"};

// EMSI data: nine text(36) fields.
inline constexpr std::uint16_t emsi_base = 5713;
inline constexpr std::array<text_field, 9> emsi_fields{{
    {emsi_base + 36 * 0, 36, "EMSI_System_Address", "EMSI_System_Address"},
    {emsi_base + 36 * 1, 36, "EMSI_Acka_A", "EMSI_Acka_A"},
    {emsi_base + 36 * 2, 36, "EMSI_Acka_B", "EMSI_Acka_B"},
    {emsi_base + 36 * 3, 36, "EMSI_System_Name", "EMSI_System_Name"},
    {emsi_base + 36 * 4, 36, "EMSI_Sysop_Name", "EMSI_Sysop_Name"},
    {emsi_base + 36 * 5, 36, "EMSI_City", "EMSI_City"},
    {emsi_base + 36 * 6, 36, "EMSI_Phone_Number", "EMSI_Phone_Number"},
    {emsi_base + 36 * 7, 36, "EMSI_Baud_Rate", "EMSI_Baud_Rate"},
    {emsi_base + 36 * 8, 36, "EMSI_Flags", "EMSI_Flags"},
}};

// Passwords: five text(26) fields.
inline constexpr std::uint16_t password_base = 6063;
inline constexpr std::array<text_field, 5> password_fields{{
    {password_base + 26 * 0, 26, "PassWord_A", "PassWord_A"},
    {password_base + 26 * 1, 26, "PassWord_B", "PassWord_B"},
    {password_base + 26 * 2, 26, "PassWord_C", "PassWord_C"},
    {password_base + 26 * 3, 26, "PassWord_D", "PassWord_D"},
    {password_base + 26 * 4, 26, "PassWord_E", "PassWord_E"},
}};

inline constexpr std::uint16_t boss_stride = 192;
// Boss records A..E (stride 192), each Address, Name, Phone, Pwd, Baud; the
// last 36 bytes of records A..D are reserved.
inline constexpr std::uint16_t boss_base = 6421;
inline constexpr std::array<text_field, 25> boss_fields{{
    {boss_base + boss_stride * 0 + 0, 36, "BossAddress_A", "BossAddress_A"},
    {boss_base + boss_stride * 0 + 36, 36, "BossName_A", "BossName_A"},
    {boss_base + boss_stride * 0 + 72, 36, "BossPhone_A", "BossPhone_A"},
    {boss_base + boss_stride * 0 + 108, 36, "BossPwd_A", "BossPwd_A"},
    {boss_base + boss_stride * 0 + 144, 12, "BossBaud_A", "BossBaud_A"},
    {boss_base + boss_stride * 1 + 0, 36, "BossAddress_B", "BossAddress_B"},
    {boss_base + boss_stride * 1 + 36, 36, "BossName_B", "BossName_B"},
    {boss_base + boss_stride * 1 + 72, 36, "BossPhone_B", "BossPhone_B"},
    {boss_base + boss_stride * 1 + 108, 36, "BossPwd_B", "BossPwd_B"},
    {boss_base + boss_stride * 1 + 144, 12, "BossBaud_B", "BossBaud_B"},
    {boss_base + boss_stride * 2 + 0, 36, "BossAddress_C", "BossAddress_C"},
    {boss_base + boss_stride * 2 + 36, 36, "BossName_C", "BossName_C"},
    {boss_base + boss_stride * 2 + 72, 36, "BossPhone_C", "BossPhone_C"},
    {boss_base + boss_stride * 2 + 108, 36, "BossPwd_C", "BossPwd_C"},
    {boss_base + boss_stride * 2 + 144, 12, "BossBaud_C", "BossBaud_C"},
    {boss_base + boss_stride * 3 + 0, 36, "BossAddress_D", "BossAddress_D"},
    {boss_base + boss_stride * 3 + 36, 36, "BossName_D", "BossName_D"},
    {boss_base + boss_stride * 3 + 72, 36, "BossPhone_D", "BossPhone_D"},
    {boss_base + boss_stride * 3 + 108, 36, "BossPwd_D", "BossPwd_D"},
    {boss_base + boss_stride * 3 + 144, 12, "BossBaud_D", "BossBaud_D"},
    {boss_base + boss_stride * 4 + 0, 36, "BossAddress_E", "BossAddress_E"},
    {boss_base + boss_stride * 4 + 36, 36, "BossName_E", "BossName_E"},
    {boss_base + boss_stride * 4 + 72, 36, "BossPhone_E", "BossPhone_E"},
    {boss_base + boss_stride * 4 + 108, 36, "BossPwd_E", "BossPwd_E"},
    {boss_base + boss_stride * 4 + 144, 12, "BossBaud_E", "BossBaud_E"},
}};

// Mail macro stacks: the disassembler fetches them with a limit of 80.
inline constexpr std::uint16_t mail_macro_base = 7345;
inline constexpr std::array<text_field, 3> mail_macro_fields{{
    {mail_macro_base + 80 * 0, 80, "AfterMailMacro", "AfterMailMacro", 80},
    {mail_macro_base + 80 * 1, 80, "ProgramStartMacro", "ProgramStartMacro", 80},
    {mail_macro_base + 80 * 2, 80, "MailOnlyMacro", "MailOnlyMacro", 80},
}};

// Mail list file names, text(13) each.
inline constexpr std::uint16_t list_file_base = 7585;
inline constexpr std::array<text_field, 3> list_file_fields{{
    {list_file_base + 13 * 0, 13, "Request_file", "Request_file"},
    {list_file_base + 13 * 1, 13, "Files_file", "Files_file"},
    {list_file_base + 13 * 2, 13, "About_file", "About_file"},
}};

// Dial translations: a number prefix and its replacement, one text.
inline constexpr std::uint16_t dial_translation_base = 7624;
inline constexpr std::array<text_field, 5> dial_translation_fields{{
    {dial_translation_base + 40 * 0, 40, "DialTrans_A", "DialTrans_A"},
    {dial_translation_base + 40 * 1, 40, "DialTrans_B", "DialTrans_B"},
    {dial_translation_base + 40 * 2, 40, "DialTrans_C", "DialTrans_C"},
    {dial_translation_base + 40 * 3, 40, "DialTrans_D", "DialTrans_D"},
    {dial_translation_base + 40 * 4, 40, "DialTrans_E", "DialTrans_E"},
}};

// Long-distance definitions: five text(10) slots; only the first has a
// keyword (fetch limit 10), the other four stay zero.
inline constexpr std::uint16_t long_distance_base = 7824;
inline constexpr std::array<text_field, 1> long_distance_fields{{
    {long_distance_base, 10, "LongDistanceDef_A", "LongDistanceDef_A", 10},
}};

inline constexpr std::uint16_t long_distance_slots = 5;

// Dial modifiers: fetch limit 16.
inline constexpr std::uint16_t dial_modifier_base = 7874;
inline constexpr std::array<text_field, 4> dial_modifier_fields{{
    {dial_modifier_base + 16 * 0, 16, "DialModifier_A", "DialModifier_A", 16},
    {dial_modifier_base + 16 * 1, 16, "DialModifier_B", "DialModifier_B", 16},
    {dial_modifier_base + 16 * 2, 16, "DialModifier_C", "DialModifier_C", 16},
    {dial_modifier_base + 16 * 3, 16, "DialModifier_D", "DialModifier_D", 16},
}};

// Directories: nine text(70) paths. Slot 0, the start directory, has no
// keyword; the assembler fills the others in directory_stage_order, then
// checks all nine in record order.
inline constexpr std::uint16_t directory_base = 19074;
inline constexpr std::array<text_field, 9> directory_fields{{
    {directory_base + 70 * 0, 70, "", ""},  // start directory
    {directory_base + 70 * 1, 70, "FONDIR", "FonDir"},
    {directory_base + 70 * 2, 70, "CAPTURES", "Captures"},
    {directory_base + 70 * 3, 70, "SCRIPTS", "Scripts"},
    {directory_base + 70 * 4, 70, "TERMKEY", "TermKey"},
    {directory_base + 70 * 5, 70, "DNLDDIR", "DnldDir"},
    {directory_base + 70 * 6, 70, "NODELIST", "Nodelist"},
    {directory_base + 70 * 7, 70, "MAILIN", "MailIn"},
    {directory_base + 70 * 8, 70, "MAILOUT", "MailOut"},
}};

// The assembler's order: FONDIR, CAPTURES, TERMKEY, NODELIST, MAILIN,
// MAILOUT, DNLDDIR, SCRIPTS (indexes into directory_fields).
inline constexpr std::array<std::uint8_t, 8> directory_stage_order{1, 2, 4, 6, 7, 8, 5, 3};

// External download protocol command lines A..J.
inline constexpr std::uint16_t external_download_base = 20504;
inline constexpr std::array<text_field, 10> external_download_fields{{
    {external_download_base + 80 * 0, 80, "ExtrnDn_A", "ExtrnDn_A"},
    {external_download_base + 80 * 1, 80, "ExtrnDn_B", "ExtrnDn_B"},
    {external_download_base + 80 * 2, 80, "ExtrnDn_C", "ExtrnDn_C"},
    {external_download_base + 80 * 3, 80, "ExtrnDn_D", "ExtrnDn_D"},
    {external_download_base + 80 * 4, 80, "ExtrnDn_E", "ExtrnDn_E"},
    {external_download_base + 80 * 5, 80, "ExtrnDn_F", "ExtrnDn_F"},
    {external_download_base + 80 * 6, 80, "ExtrnDn_G", "ExtrnDn_G"},
    {external_download_base + 80 * 7, 80, "ExtrnDn_H", "ExtrnDn_H"},
    {external_download_base + 80 * 8, 80, "ExtrnDn_I", "ExtrnDn_I"},
    {external_download_base + 80 * 9, 80, "ExtrnDn_J", "ExtrnDn_J"},
}};

// External upload protocol command lines A..J.
inline constexpr std::uint16_t external_upload_base = 21304;
inline constexpr std::array<text_field, 10> external_upload_fields{{
    {external_upload_base + 80 * 0, 80, "ExtrnUp_A", "ExtrnUp_A"},
    {external_upload_base + 80 * 1, 80, "ExtrnUp_B", "ExtrnUp_B"},
    {external_upload_base + 80 * 2, 80, "ExtrnUp_C", "ExtrnUp_C"},
    {external_upload_base + 80 * 3, 80, "ExtrnUp_D", "ExtrnUp_D"},
    {external_upload_base + 80 * 4, 80, "ExtrnUp_E", "ExtrnUp_E"},
    {external_upload_base + 80 * 5, 80, "ExtrnUp_F", "ExtrnUp_F"},
    {external_upload_base + 80 * 6, 80, "ExtrnUp_G", "ExtrnUp_G"},
    {external_upload_base + 80 * 7, 80, "ExtrnUp_H", "ExtrnUp_H"},
    {external_upload_base + 80 * 8, 80, "ExtrnUp_I", "ExtrnUp_I"},
    {external_upload_base + 80 * 9, 80, "ExtrnUp_J", "ExtrnUp_J"},
}};

// Modem set-up and command strings, text(40). The set-up string has only an
// assembler keyword; the disassembler writes a comment before the last row,
// Mdm_Cmd_Line_Terminator.
inline constexpr std::uint16_t modem_command_base = 25304;
inline constexpr std::array<text_field, 16> modem_command_fields{{
    {modem_command_base + 40 * 0, 40, "MDM_SETUP", ""},
    {modem_command_base + 40 * 1, 40, "Mdm_Init_A", "Mdm_Init_A"},
    {modem_command_base + 40 * 2, 40, "Mdm_Init_B", "Mdm_Init_B"},
    {modem_command_base + 40 * 3, 40, "Mdm_Init_C", "Mdm_Init_C"},
    {modem_command_base + 40 * 4, 40, "Mdm_Dial_Prefix", "Mdm_Dial_Prefix"},
    {modem_command_base + 40 * 5, 40, "Mdm_Dial_Sufix", "Mdm_Dial_Sufix"},
    {modem_command_base + 40 * 6, 40, "Mdm_Answer", "Mdm_Answer"},
    {modem_command_base + 40 * 7, 40, "Mdm_Hangup", "Mdm_Hangup"},
    {modem_command_base + 40 * 8, 40, "Mdm_OffHook", "Mdm_OffHook"},
    {modem_command_base + 40 * 9, 40, "Mdm_Abort", "Mdm_Abort"},
    {modem_command_base + 40 * 10, 40, "Mdm_Reset", "Mdm_Reset"},
    {modem_command_base + 40 * 11, 40, "Mdm_Echo", "Mdm_Echo"},
    {modem_command_base + 40 * 12, 40, "Mdm_Host_Init_A", "Mdm_Host_Init_A"},
    {modem_command_base + 40 * 13, 40, "Mdm_Host_Init_B", "Mdm_Host_Init_B"},
    {modem_command_base + 40 * 14, 40, "Mdm_Host_Init_C", "Mdm_Host_Init_C"},
    {modem_command_base + 40 * 15, 40, "Mdm_Cmd_Line_Terminator", "Mdm_Cmd_Line_Terminator"},
}};

// Modem response strings, text(20). The disassembler writes a comment block
// before the three connect strings (the last three rows).
inline constexpr std::uint16_t modem_response_base = 25944;
inline constexpr std::array<text_field, 12> modem_response_fields{{
    {modem_response_base + 20 * 0, 20, "Mdm_Res_OK", "Mdm_Res_OK"},
    {modem_response_base + 20 * 1, 20, "Mdm_Res_Ring", "Mdm_Res_Ring"},
    {modem_response_base + 20 * 2, 20, "Mdm_Res_NoCarrier", "Mdm_Res_NoCarrier"},
    {modem_response_base + 20 * 3, 20, "Mdm_Res_Error", "Mdm_Res_Error"},
    {modem_response_base + 20 * 4, 20, "Mdm_Res_NoDialTone", "Mdm_Res_NoDialTone"},
    {modem_response_base + 20 * 5, 20, "Mdm_Res_Busy", "Mdm_Res_Busy"},
    {modem_response_base + 20 * 6, 20, "Mdm_Res_NoAnswer", "Mdm_Res_NoAnswer"},
    {modem_response_base + 20 * 7, 20, "Mdm_Res_Ringing", "Mdm_Res_Ringing"},
    {modem_response_base + 20 * 8, 20, "Mdm_Res_Voice", "Mdm_Res_Voice"},
    {modem_response_base + 20 * 9, 20, "Mdm_Res_Connect_A", "Mdm_Res_Connect_A"},
    {modem_response_base + 20 * 10, 20, "Mdm_Res_Connect_B", "Mdm_Res_Connect_B"},
    {modem_response_base + 20 * 11, 20, "Mdm_Res_Connect_C", "Mdm_Res_Connect_C"},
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
