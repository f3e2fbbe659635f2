// The built-in texts of the parameter record: tables that the assembler
// stores on every run, whatever the control file says, and that the
// disassembler never writes. Every row carries its slot number; slot i of an
// area lies at base + width * i. Slots that no row names stay zero.
//
// Assembler: the automation stage stores key_translation_names; the built-in
// tables stage stores protocol_menu_names, macro_command_names and
// ansi_sequences; the external protocol stage ends with utility_commands;
// the last stage stores help_lines, then the packed logo (logo.h), then the
// banner field (prm_banner.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Each built-in table is a list of rows pairing a slot number with a text, wrapped in a
// builtin_area that gives the byte offset of slot 0, the width of one slot and the number of
// slots. builtin_slot_offset turns a slot into its byte offset from these three values. The rows
// are spans over constant arrays, so every area and its texts exist when the program is compiled.
// builtin_areas gathers the six areas for code that walks them all. builtin_area_is_sound is run
// on each area in a static_assert, and stops the build when a row would not fit its area.
struct builtin_text {
    std::uint16_t slot;
    std::string_view text;
};

// One area of the record. base is the offset of slot 0 and width is the bytes of one slot,
// terminating byte included. slots is the count of slots, so valid slot numbers run from 0 to
// slots - 1. rows views a constant array without owning it, and may name fewer slots than the area
// has.
struct builtin_area {
    std::uint16_t base;
    std::uint16_t width;
    std::uint16_t slots;
    std::span<const builtin_text> rows;
};

// The arithmetic runs in int and is cut to 16 bits by the cast, so an area reaching past 65535
// would wrap. For utility_commands slot 2 the offset is 22104 + 80 * 2 = 22264. The highest slot
// of any shown area, slot 29 of ansi_sequences, lies at 41567 + 7 * 29 = 41770.
constexpr std::uint16_t builtin_slot_offset(const builtin_area& area, std::uint16_t slot) {
    return static_cast<std::uint16_t>(area.base + area.width * slot);
}

// Utility commands (40 x 80). Slot 32 is stored as the empty text; the
// slots no row names are not written.
inline constexpr std::array<builtin_text, 26> utility_command_rows{{
    {0, "<RunProg> ARJ a -s %FN %WK"},
    {1, "<RunProg> ARJ x %FN %WK"},
    {2, "<RunProg> ARJ v %FN %WK"},
    {5, "<RunProg> PKARC %FN %WK"},
    {6, "<RunProg> PKXARC %FN %WK"},
    {7, "<RunProg> PKXARC -v %FN %WK"},
    {10, "<RunProg> LHA a %FN %WK"},
    {11, "<RunProg> LHA x %FN %WK"},
    {12, "<RunProg> LHA v %FN %WK"},
    {15, "<RunProg> ARJ a -s %FN %WK"},
    {16, "<RunProg> ARJ x %FN %WK"},
    {17, "<RunProg> ARJ v %FN %WK"},
    {20, "<RunProg> PKZIP %FN %WK"},
    {21, "<RunProg> PKUNZIP %FN %WK"},
    {22, "<RunProg> PKUNZIP -v %FN %WK"},
    {25, "<RunProg> ZOO a %FN %WK"},
    {26, "<RunProg> ZOO x %FN %WK"},
    {27, "<RunProg> ZOO v %FN %WK"},
    {30, "<RunProg> %FN %WK"},
    {31, "<RunProg> LIST %FN"},
    {32, ""},
    {35, "<RunProg> BB %FN"},
    {36, "<RunProg> LIST %FN"},
    {37, "<RunProg> QEDIT %FN"},
    {38, "<RunProg> GREP %PF %FN %PF"},
    {39, "<ToPRN> %FN"},
}};
// The 40 slots of 80 bytes take 3200 bytes, from 22104 up to 25304, well below the base of
// key_translation_names. A new command can take one of the unnamed slots without moving any other
// area.
inline constexpr builtin_area utility_commands{22104, 80, 40, utility_command_rows};

// Key-translation file names (10 x 12).
inline constexpr std::array<builtin_text, 10> key_translation_name_rows{{
    {0, "TTY.KTS"},
    {1, "ANSI364.KTS"},
    {2, "AVATAR.KTS"},
    {3, "ANSIBBS.KTS"},
    {4, "VT102.KTS"},
    {5, "VT102.KTS"},
    {6, "VT102.KTS"},
    {7, "VT102.KTS"},
    {8, "VT102.KTS"},
    {9, "VT102.KTS"},
}};
// A 12-byte slot holds a name of 11 characters at most, since builtin_area_is_sound keeps one byte
// for the terminator; "ANSI364.KTS" fills it exactly. All ten slots are named, slots 4 to 9 with
// the same file.
inline constexpr builtin_area key_translation_names{29124, 12, 10, key_translation_name_rows};

// Protocol menu names (17 x 30); the runs of blanks belong to the texts.
inline constexpr std::array<builtin_text, 17> protocol_menu_name_rows{{
    {0, "Zmodem 1K"},
    {1, "Zmodem 8K"},
    {2, "Zmodem   1K/8K adoptive"},
    {3, "Ymodem"},
    {4, "Ymodem 1K"},
    {5, "YmodemG"},
    {6, "Ymodem  128/1K adoptive"},
    {7, "Xmodem"},
    {8, "Xmodem 1K"},
    {9, "Xmodem  128/1K adoptive"},
    {10, "Ascii file      XON/CTS"},
    {11, "Setup Menu (Externals)"},
    {12, "Setup Menu (Auto Engage)"},
    {13, "Recv Mail / File Request"},
    {14, "File Request"},
    {15, "Send Mail / File Attach"},
    {16, "File Attach"},
}};
// The area ends at 34449 + 30 * 17 = 34959, which is exactly the base of help_lines. Adding a slot
// or widening this area would therefore overlap the first help line, and builtin_area_is_sound
// does not look across areas.
inline constexpr builtin_area protocol_menu_names{34449, 30, 17, protocol_menu_name_rows};

// Help lines (58 x 80).
inline constexpr std::array<builtin_text, 58> help_line_rows{{
    {0, "Pop Up Keyboard Reference,-displays all keyboard macro assignments"},
    {1, "Wait for character string,-can time out"},
    {2, "Send character string,-uses ^ translation, ^M = <CR>"},
    {3, "Auto Answer,-uses PRM-data MDM_ANSWER, process associated macro stack"},
    {4, "Echo back,-and <CR> = <CR> <LF>"},
    {5, "Local echo,-(see also ATE1 modem command)"},
    {6, "Send ASCII File,-uses all handshaking, great for message uploads"},
    {7, "Hangup Modem,-sends PRM-data MDM_HANGUP, drops DTR for a couple seconds"},
    {8, "Script Learn,-DoziRavuduRir(tm), mode toggle \"On/Off\""},
    {9, "Doorway Mode,-Toggle,`Key-Combo` is the only way back out of DoorWay"},
    {10, "Run Script File,-Pop up File list for PRM-data SCR directory"},
    {11, "End Kestrel,-return to COMMAND processor with error level"},
    {12, "Capture File,-Toggle, prompts for a filename <ESC> aborts"},
    {13, "SPAWN external process,-can search PATH, and detect ext. (.COM/.EXE)"},
    {14, "COMMAND Shell,-with memory SWAP OFF:SIO stays active"},
    {15, "Screen TAG,-first word, or line, link tagged item to SHIFT-Fn key"},
    {16, "Screen SnapShot,-append to file if exist"},
    {17, "Clear Screen"},
    {18, "Scroll Back Buffer, 100 color lines per 16k memory,"},
    {19, "Phone Directory list/Dialer"},
    {20, "Configuration Area,-PRM-data may be changed, edited, Key-Redef"},
    {21, "Upload Protocol Menu,-internals, externals, menus"},
    {22, "Download Protocol Menu,-internals, externals, auto engage menus"},
    {23, "File Lister/Utility"},
    {24, "EMSI File Request,-point mail function"},
    {25, "Terminal Area setup and general performance controls"},
    {26, "Port setup, Modem commands, Modem response strings, Line control"},
    {27, "Keyboard assignments, complete key re-definition is supported"},
    {28, "Directories Kestrel uses for file I/O"},
    {29, "Executable definitions for Kestrel utility section, external protocols"},
    {30, "Auto engaging protocol \"Sequence Trigger\"/ associated \"Macro Stack\""},
    {31, "Auto Log on \"Sequence Trigger\"/ associated \"Macro Stack\""},
    {32, "Other than Terminal Area background color"},
    {33, "Color menus, Toggle sounds, Video rows, Statusline color"},
    {34, "IEMSI handshake data used with BBS software that supports IEMSI"},
    {35, "EMSI handshake data, point mail services setup"},
    {36, "Dialing controls, Dial string modifiers"},
    {37, "Auto Answer Setups menu"},
    {38, "Event Scheduler, Automated task setup area"},
    {39, "User Definable Menus, group internal/external services into custom menus"},
    {40, "Last char in a sequence triggers a scan, a non-frequent char is best"},
    {41, "This macro stack will be run with detection of the `Sequence Trigger`"},
    {42, "This macro stack is executed right before the AutoM macro stack"},
    {43, "This macro stack is executed right after the AutoM macro stack"},
    {44, "Toggle main status line display"},
    {45, "Enable/disable screen blank function during CARRIER detect"},
    {46, "This is your current Terminal Area color. Mostly for start up and TTY."},
    {47, "DTR  state on exit. Most modems will drop carrier with DTR"},
    {48, "RING is time stamped, other responses logged as is, modems with caller ID"},
    {49, "Characters arriving from the modem can be forced into lower ascii"},
    {50, "Default video terminal emulation (see also for individual fon_records)"},
    {51, "Kestrel looks for phone list files here"},
    {52, "Capture file are created in the directory"},
    {53, "Script files are created/opened from this directory"},
    {54, "Kestrel looks for Key Translation Sequence files here"},
    {55, "Kestrel`s internal protocols will receive files to this directory"},
    {56, "NLIST.IDX/NODELIST.nnn or .NOD files here (Kestrel`s mailer/FReq mode)"},
    {57, "LISTFILE for mailer functions (.REQ, .FLO) are created and kept here"},
}};
// The 58 slots of 80 bytes run from 34959 to 39599, 16 bytes short of macro_command_names. Each
// line may hold 79 characters; a longer one stops the build at the static_assert below.
inline constexpr builtin_area help_lines{34959, 80, 58, help_line_rows};

// Macro command names (121 x 16); slots 32 and 72 stay zero.
inline constexpr std::array<builtin_text, 119> macro_command_name_rows{{
    {0, "<ScrollBack_>"},
    {1, "<PhoneList_>"},
    {2, "<FileList_>"},
    {3, "<DOSShell_>"},
    {4, "<PrmData_>"},
    {5, "<ScrnDump_>"},
    {6, "<ScrnTag_>"},
    {7, "<SProtocols_>"},
    {8, "<RProtocols_>"},
    {9, "<RunScript_>"},
    {10, "<CaptureFile_>"},
    {11, "<AutoScrGen_>"},
    {12, "<MdmHangup_>"},
    {13, "<FileReq_>"},
    {14, "<KEYRef_>"},
    {15, "<TopBar>"},
    {16, "<FileMenu>"},
    {17, "<SetupMenu>"},
    {18, "<PhoneMenu>"},
    {19, "<XfrMenu>"},
    {20, "<Users>"},
    {21, "<HelpMenu>"},
    {22, "<User>"},
    {23, "<ClrWin>"},
    {24, "<SENDASCII>"},
    {25, "<RECVZMO>"},
    {26, "<SENDZMO>"},
    {27, "<RECVXMO>"},
    {28, "<RECVXMO1K>"},
    {29, "<SENDXMO>"},
    {30, "<SENDXMO1K>"},
    {31, "<RECVYMO>"},
    {33, "<SENDYMO>"},
    {34, "<SENDYMO1K>"},
    {35, "<RECVYMOG>"},
    {36, "<SENDEMSI_CLI>"},
    {37, "<SENDYMOG>"},
    {38, "<SENDEMSI_ICI>"},
    {39, "<SETIEMSI>"},
    {40, "<PollBoss>"},
    {41, "<MDMSTILL>"},
    {42, "<DIALRECORD>"},
    {43, "<DIALNUM>"},
    {44, "<SETDTR>"},
    {45, "<MDMHANGUP>"},
    {46, "<SetLCtrl>"},
    {47, "<SetBaud>"},
    {48, "<WaitStr>"},
    {49, "<SendStr>"},
    {50, "<WAITTIME>"},
    {51, "<SENDDELAY>"},
    {52, "<LocalKeys>"},
    {53, "<DISPTEXT>"},
    {54, "<DispStr>"},
    {55, "<INITFONREC>"},
    {56, "<FON_NUM>"},
    {57, "<FON_BAUD>"},
    {58, "<FON_LINECTRL>"},
    {59, "<FON_REDIAL>"},
    {60, "<FON_TERM>"},
    {61, "<FON_FLAGS>"},
    {62, "<FON_CAPFILE>"},
    {63, "<SETFONFILE>"},
    {64, "<LOGFILE>"},
    {65, "<TIMESTAMP>"},
    {66, "<STOPWATCH>"},
    {67, "<CHGDIR>"},
    {68, "<OPENCAPTURE>"},
    {69, "<CLOSECAPTURE>"},
    {70, "<RawCapture>"},
    {71, "<RUNSCRIPT>"},
    {73, "<RUNPROG>"},
    {74, "<FILEDEL>"},
    {75, "<TOPRN>"},
    {76, "<DELAY>"},
    {77, "<RINGBELL>"},
    {78, "<Alarm>"},
    {79, "<WAIT_TO_HHMM>"},
    {80, "<ENDKESTREL>"},
    {81, "<BBSENDKESTREL>"},
    {82, "<DoorWayMode>"},
    {83, "<HostEcho>"},
    {84, "<AutoAnswer>"},
    {85, "<AutoAMenu_>"},
    {86, "<LocalEcho>"},
    {87, "<CTS>"},
    {88, "<XON>"},
    {89, "<BitStrip>"},
    {90, "<AutoD>"},
    {91, "<Resume>"},
    {92, "<Rename>"},
    {93, "<ScrBlank>"},
    {94, "<SwapSpawn>"},
    {95, "<SwapShell>"},
    {96, "<DTRExit>"},
    {97, "<Scheds>"},
    {98, "<FindUser>"},
    {99, "<UserPwd>"},
    {100, "<GOTO>"},
    {101, "<IF>"},
    {102, "<GetKey>"},
    {103, "<GetStr>"},
    {104, "<GETDCD>"},
    {105, "<ENDM>"},
    {106, "<ENDS>"},
    {107, "<SendZmo@>"},
    {108, "<DirList>"},
    {109, "<ReDials>"},
    {110, "<RecvAscii>"},
    {111, "<CheckMdm>"},
    {112, "<NCWaitStr>"},
    {113, "<Timer0>"},
    {114, "<Timer1>"},
    {115, "<GetMsg>"},
    {116, "<ReadMsg>"},
    {117, "<YourMsg>"},
    {118, "<FileExist>"},
    {119, "<Var0>"},
    {120, "<Var1>"},
}};
// The 121 slots of 16 bytes end at 39615 + 1936 = 41551, 16 bytes short of ansi_sequences. A name
// may hold 15 characters, which "<BBSENDKESTREL>" fills exactly. The array size must equal the 119
// rows given; a larger size adds default rows naming slot 0, which the order check refuses.
inline constexpr builtin_area macro_command_names{39615, 16, 121, macro_command_name_rows};

// ANSI sequences (30 x 7) in caret form: "^[" stands for ESC.
inline constexpr std::array<builtin_text, 30> ansi_sequence_rows{{
    {0, "^[[0m"},
    {1, "^[[1m"},
    {2, "^[[2m"},
    {3, "^[[3m"},
    {4, "^[[5m"},
    {5, "^[[6m"},
    {6, "^[[7m"},
    {7, "^[[8m"},
    {8, "^[[30m"},
    {9, "^[[31m"},
    {10, "^[[32m"},
    {11, "^[[33m"},
    {12, "^[[34m"},
    {13, "^[[35m"},
    {14, "^[[36m"},
    {15, "^[[37m"},
    {16, "^[[40m"},
    {17, "^[[41m"},
    {18, "^[[42m"},
    {19, "^[[43m"},
    {20, "^[[44m"},
    {21, "^[[45m"},
    {22, "^[[46m"},
    {23, "^[[47m"},
    {24, "^[[A"},
    {25, "^[[B"},
    {26, "^[[C"},
    {27, "^[[D"},
    {28, "^[[2J"},
    {29, "^[[K"},
}};
// The caret and the bracket are two stored characters here, not one byte. With width 7 a sequence
// may hold 6 characters, the length of the colour codes such as "^[[30m"; all 30 slots are named.
inline constexpr builtin_area ansi_sequences{41567, 7, 30, ansi_sequence_rows};

// The six areas are listed in ascending order of base offset, from 22104 up to 41567, so a walk
// over this array visits the record front to back.
inline constexpr std::array<const builtin_area*, 6> builtin_areas{
    &utility_commands, &key_translation_names, &protocol_menu_names,
    &help_lines, &macro_command_names, &ansi_sequences,
};

// Every row names a slot of its area and fits it with its terminator, and
// the slots of an area are named at most once, in ascending order.
constexpr bool builtin_area_is_sound(const builtin_area& area) {
    // Starting below zero lets the first row name slot 0. An area with no rows passes.
    int previous = -1;
    for (const auto& row : area.rows) {
        // A text must be shorter than the width so that one byte of its slot remains for the
        // terminator.
        if (row.slot >= area.slots || row.text.size() >= area.width) return false;
        // Using <= refuses a repeated slot as well as a falling one. It also catches surplus
        // default elements {0, ""}, which name slot 0 again.
        if (static_cast<int>(row.slot) <= previous) return false;
        previous = row.slot;
    }
    return true;
}
// A row that fails stops the build rather than writing outside its slot. These checks do not test
// whether two areas overlap.
static_assert(builtin_area_is_sound(utility_commands));
static_assert(builtin_area_is_sound(key_translation_names));
static_assert(builtin_area_is_sound(protocol_menu_names));
static_assert(builtin_area_is_sound(help_lines));
static_assert(builtin_area_is_sound(macro_command_names));
static_assert(builtin_area_is_sound(ansi_sequences));
