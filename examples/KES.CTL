; KES.CTL - Kestrel control file, assembled by CFGC into KES.PRM.
;
; Each setting is a line of its own: the keyword at the very start of the
; line, one blank, then the value up to the end of the line.
;   - Keywords may be written in any letter case; values keep theirs.
;   - A semicolon starts a comment, also behind a value; values cannot
;     hold one. Blanks before such a comment stay in the value, so put
;     comments for texts on lines of their own.
;   - Most keywords are never found on the first line of the file:
;     keep it a comment.
;   - A keyword is read from its first line only; later lines for it are
;     ignored, and so are unknown keywords.
;   - A text longer than its field is cut to fit (the widths are given
;     in each section). A missing text keyword leaves its field empty.
;   - Where one keyword is contained in another (TitleAttr in ITitleAttr,
;     Baud in LockBaud and BossBaud_A, BorderAttr in FonBorderAttr) put
;     the shorter one first, as in this file: the colours, the port speed
;     and LockBaud are found anywhere in the file, inside longer keywords
;     and inside values too.
;   - cfgc reads the first 65534 bytes of the file, comments included.

;=== Serial port ==========================================================
; Keep this section first: Baud is also found inside LockBaud, BossBaud_A
; and EMSI_Baud_Rate, and the first one in the file counts.
Port 1                  ; 1 to 4 for COM1 to COM4; anything else means 1
Baud 19200              ; 300 1200 2400 4800 9600 19200 38400 57600 115200
LockBaud                ; keep the port at this speed after a connect
SLOWMODEM               ; slow modem (a pause between characters sent)

;=== Window colours =========================================================
; Attribute bytes in decimal (16 x background + foreground). The first
; block sets every window; a value of 0 keeps the built-in colour. The Fon
; (phone directory) and Dial (dialer) blocks then set those two windows,
; 0 included. The three menu switches are on when the word appears
; anywhere in the file; put a ; before one to turn it off.
BorderAttr 15
BorderType 1
LeftFieldAttr 3
RightFieldAttr 7
DisplayATTR 48
TitleAttr 120
ITitleAttr 10
SelectorAttr 2
BurstMenu
ChatterMenu
WhistleMenu
FonBorderAttr 11
FonBorderType 2
FonTitleAttr 113
FonITitleAttr 14
FonSelectorAttr 31
FonLeftFieldAttr 3
FonRightFieldAttr 7
FonDisplayAttr 27
DialBorderAttr 14
DialBorderType 1
DialTitleAttr 78
DialITitleAttr 11
DialSelectorAttr 47
DialLeftFieldAttr 3
DialRightFieldAttr 7
DialDisplayAttr 31

;=== Screen colours =========================================================
TermColor 7                     ; terminal area
CurtainColor 112                ; background behind the windows
CurtainChar 176                 ; background fill character (code)
HelpLineColor 112
HelpScreenColor 113
HelpScreenTitleColor 115
HelpScreenKeyWordColor 122
HelpScreenSelectorColor 126
HelpScreenLastErrorColor 116

;=== General ================================================================
; The upper-case words are switches: on when the word stands anywhere in
; the file in upper case (also inside a value), off otherwise. SLOWMODEM,
; AUTODNLD and LOGFILE are always on.
STATUSLINE              ; show the status line
AUTOSAVE                ; the auto-save switch
LOGFILE                 ; keep a log file
AUTODNLD                ; auto engage protocols
ScrnBlank 5             ; screen blanking: one blank, then the number
ScrlBakBuf 32           ; scroll-back buffer: one blank, the number; at most 64
KeyRef 0                ; key reference value, a number
; The phone list file, at most 18 characters. A comment behind a text
; would leave the blanks before it in the value: texts get their comments
; on lines of their own.
FONFILE KES.FON

;=== Modem ==================================================================
; Texts of at most 39 characters; ^M stands for a carriage return and is
; translated by Kestrel when it sends the string.
MDM_SETUP ATZ^M
Mdm_Init_A AT&F^M
Mdm_Init_B ATE1V1Q0X4^M
Mdm_Init_C ATS0=0^M
Mdm_Dial_Prefix ATDT
Mdm_Dial_Sufix ^M
Mdm_Answer ATA^M
Mdm_Hangup ~~~+++~~~ATH0^M
Mdm_OffHook ATH1^M
Mdm_Abort ^M
Mdm_Reset ATZ^M
Mdm_Echo ATE1^M
Mdm_Host_Init_A ATS0=1^M
Mdm_Host_Init_B ATQ1^M
Mdm_Host_Init_C AT&C1^M
Mdm_Cmd_Line_Terminator ^M
; Responses, at most 19 characters.
Mdm_Res_OK OK
Mdm_Res_Ring RING
Mdm_Res_NoCarrier NO CARRIER
Mdm_Res_Error ERROR
Mdm_Res_NoDialTone NO DIALTONE
Mdm_Res_Busy BUSY
Mdm_Res_NoAnswer NO ANSWER
Mdm_Res_Ringing RINGING
Mdm_Res_Voice VOICE
Mdm_Res_Connect_A CONNECT
Mdm_Res_Connect_B CARRIER
Mdm_Res_Connect_C PROTOCOL:

;=== Dialing ================================================================
; A translation is a number prefix, blanks, and what to dial for it (39).
DialTrans_A 1-555- 555-
DialTrans_B 1-800- 1-800-
DialTrans_C +44- 00-44-
DialTrans_D +49- 00-49-
DialTrans_E +1- 1-
; The long-distance prefix (9 characters) and four dial modifiers (15).
LongDistanceDef_A 1-
DialModifier_A *70,
DialModifier_B 9,
DialModifier_C ,,
DialModifier_D W

;=== Directories ============================================================
; A name without a drive or backslash is taken below the directory CFGC
; runs in; a value with one (D:\FILES, \FILES) is taken as it stands.
; Missing directories are created. At most 67 characters.
FONDIR FON
CAPTURES CAPTURE
SCRIPTS SCRIPTS
TERMKEY KTS
DNLDDIR DOWNLOAD
NODELIST NODELIST
MAILIN INBOUND
MAILOUT OUTBOUND

;=== IEMSI log-on ===========================================================
; At most 35 characters each. IEMSI_Requests names any of NEWS MAIL FILE
; HOT CLR HUSH MORE FSED, in upper case.
IEMSI_Name Jo Sample
IEMSI_Alias Sparrow
IEMSI_Location Springfield
IEMSI_Data_Pnum 555-0100
IEMSI_Voice_Pnum 555-0199
IEMSI_Password swordfish
IEMSI_BIRTHDATE 1970-01-01
IEMSI_CRTDEF AVT0,24,80,0
IEMSI_Protocols ZMO,ZAP
IEMSI_Capabilities CHT,MNU,TAB
IEMSI_Requests NEWS,MAIL,FILE
IEMSI_XLATTABL 437

;=== EMSI (point mail) ======================================================
EMSI_System_Address 2:999/999.1
EMSI_Acka_A 2:999/999
EMSI_Acka_B 2:999/0
EMSI_System_Name Sample Point
EMSI_Sysop_Name Jo Sample
EMSI_City Springfield
EMSI_Phone_Number -Unpublished-
EMSI_Baud_Rate 9600
EMSI_Flags XA

;=== Passwords (at most 25 characters) ======================================
PassWord_A swordfish
PassWord_B tuna
PassWord_C marlin
PassWord_D carp
PassWord_E pike

;=== Mail hosts (boss records A to E) =======================================
; Address, name, phone and password at most 35 characters, baud at most 11.
BossAddress_A 2:999/999
BossName_A Main Hub
BossPhone_A 555-0101
BossPwd_A secret
BossBaud_A 19200
BossAddress_B 2:999/998
BossName_B Second Hub
BossPhone_B 555-0102
BossPwd_B secret2
BossBaud_B 9600
BossAddress_C 2:999/997
BossName_C Night Hub
BossPhone_C 555-0103
BossPwd_C secret3
BossBaud_C 2400
BossAddress_D 2:999/996
BossName_D Echo Hub
BossPhone_D 555-0104
BossPwd_D secret4
BossBaud_D 14400
BossAddress_E 2:999/995
BossName_E File Hub
BossPhone_E 555-0105
BossPwd_E secret5
BossBaud_E 38400

;=== Mail macros and list files ============================================
; Macro stacks of at most 79 characters; file names 8.3.
AfterMailMacro <RunProg> TOSS.BAT
ProgramStartMacro <Scheds>
MailOnlyMacro <PollBoss>
Request_file FILES.REQ
Files_file FILES.LST
About_file ABOUT.TXT

;=== External protocols (command lines of at most 79 characters) ===========
ExtrnDn_A <RunProg> DSZ port 1 rz -r
ExtrnDn_B <RunProg> DSZ port 1 rb
ExtrnDn_C <RunProg> DSZ port 1 rx %FN
ExtrnDn_D <RunProg> HSLINK -P1
ExtrnDn_E <RunProg> GSZ port 1 rz
ExtrnDn_F <RunProg> KERMIT -r
ExtrnDn_G <RunProg> MPT r
ExtrnDn_H <RunProg> BIMODEM
ExtrnDn_I <RunProg> PUMA r
ExtrnDn_J <RunProg> SEAL r
ExtrnUp_A <RunProg> DSZ port 1 sz %FN
ExtrnUp_B <RunProg> DSZ port 1 sb %FN
ExtrnUp_C <RunProg> DSZ port 1 sx %FN
ExtrnUp_D <RunProg> HSLINK -P1 %FN
ExtrnUp_E <RunProg> GSZ port 1 sz %FN
ExtrnUp_F <RunProg> KERMIT -s %FN
ExtrnUp_G <RunProg> MPT s %FN
ExtrnUp_H <RunProg> BIMODEM %FN
ExtrnUp_I <RunProg> PUMA s %FN
ExtrnUp_J <RunProg> SEAL s %FN

;=== Auto engage ============================================================
; A sequence trigger (AutoDnld_x) is at most 19 characters after caret
; notation is translated (^X is the byte 24, ^M a carriage return); when
; Kestrel sees it, it runs PreAutoM, the AutoMacro_x of the same letter,
; then PostAutoM. Macro stacks at most 79 characters.
PreAutoM <LocalKeys>
PostAutoM <RingBell>
AutoDnld_A **^XB00
AutoDnld_B **^XB01
AutoDnld_C ^XB0100
AutoDnld_D CCCCCCC
AutoDnld_E KERMIT:
AutoDnld_F ^[[HSL
AutoDnld_G BIMODEM
AutoDnld_H PUMA
AutoDnld_I SEAL
AutoDnld_J GGGGGGG
AutoMacro_A <RECVZMO>
AutoMacro_B <RunProg> DSZ port 1 rz -r
AutoMacro_C <RECVYMO>
AutoMacro_D <RECVXMO>
AutoMacro_E <RunProg> KERMIT -r
AutoMacro_F <RunProg> HSLINK -P1
AutoMacro_G <RunProg> BIMODEM
AutoMacro_H <RunProg> PUMA r
AutoMacro_I <RunProg> SEAL r
AutoMacro_J <RECVYMOG>

;=== Auto log on ============================================================
; Eleven pairs, A to K: trigger (19 characters, caret notation) and macro.
AutoLogOn_A First name?
AutoLogOn_B Last name?
AutoLogOn_C Password:
AutoLogOn_D [Y/n]?
AutoLogOn_E continue?
AutoLogOn_F ENTER^M
AutoLogOn_G Main Menu
AutoLogOn_H login:
AutoLogOn_I More?
AutoLogOn_J (C)ontinue
AutoLogOn_K Press a key
AutoLMacro_A <SendStr> Jo^M
AutoLMacro_B <SendStr> Sample^M
AutoLMacro_C <SendStr> swordfish^M
AutoLMacro_D <SendStr> Y^M
AutoLMacro_E <SendStr> ^M
AutoLMacro_F <SendStr> ^M
AutoLMacro_G <SendStr> M^M
AutoLMacro_H <SendStr> jo^M
AutoLMacro_I <SendStr> C^M
AutoLMacro_J <SendStr> C
AutoLMacro_K <SendStr> ^M

;=== Auto answer ============================================================
; A sub-string (19 characters, caret notation) to look for in the modem's
; answer, and the macro stack for it; DefaultMac runs when none matches.
AutoAnswer_A CONNECT 9600
AutoAnswer_B CONNECT 2400
AutoAnswer_C FAX
AutoAnsMac_A <SendStr> Welcome^M
AutoAnsMac_B <SendStr> Welcome, slowly^M
AutoAnsMac_C <MDMHANGUP>
DefaultMac <SendStr> Hello^M

;=== Event schedules ========================================================
; start-end,type with times as hours:minutes (39 characters), and the
; macro stack run when the event begins.
Schedule_A 0:0-3:0,MAIL
Schedule_B 3:0-4:0,MAIL
Schedule_C 4:0-5:0,FILE
Schedule_D 5:0-6:0,MAIL
Schedule_E 12:0-12:30,MAIL
Schedule_F 18:0-18:30,MAIL
Schedule_G 22:0-22:30,FILE
Schedule_H 23:0-23:30,MAIL
Schedule_I 23:30-23:59,MAIL
SchedMacro_A <PollBoss>
SchedMacro_B <PollBoss>
SchedMacro_C <RunProg> GETFILES.BAT
SchedMacro_D <PollBoss>
SchedMacro_E <PollBoss>
SchedMacro_F <PollBoss>
SchedMacro_G <RunProg> GETFILES.BAT
SchedMacro_H <PollBoss>
SchedMacro_I <RunProg> TOSS.BAT

;=== User menus =============================================================
; Five menus: a title (at most 14 characters; without one the menu is
; called "User Menu #n") and seven entries A to G, each a description
; (19 characters) and a macro stack (79 characters).
User_1_Title Archives
User1_desc_A Zip a file
User1_macro_A <RunProg> PKZIP %FN %WK
User1_desc_B Unzip a file
User1_macro_B <RunProg> PKUNZIP %FN %WK
User1_desc_C List a zip
User1_macro_C <RunProg> PKUNZIP -v %FN
User1_desc_D Arj a file
User1_macro_D <RunProg> ARJ a %FN %WK
User1_desc_E Unarj a file
User1_macro_E <RunProg> ARJ x %FN %WK
User1_desc_F Lha a file
User1_macro_F <RunProg> LHA a %FN %WK
User1_desc_G Unlha a file
User1_macro_G <RunProg> LHA x %FN %WK
User_2_Title Mail
User2_desc_A Poll hosts
User2_macro_A <PollBoss>
User2_desc_B Request files
User2_macro_B <FileReq_>
User2_desc_C Toss mail
User2_macro_C <RunProg> TOSS.BAT
User2_desc_D Scan mail
User2_macro_D <RunProg> SCAN.BAT
User2_desc_E Read mail
User2_macro_E <ReadMsg>
User2_desc_F Write mail
User2_macro_F <RunProg> EDIT.BAT
User2_desc_G Node list
User2_macro_G <RunProg> NODEIDX.BAT
User_3_Title Tools
User3_desc_A Edit a file
User3_macro_A <RunProg> QEDIT %FN
User3_desc_B View a file
User3_macro_B <RunProg> LIST %FN
User3_desc_C Find text
User3_macro_C <RunProg> GREP %PF %FN %PF
User3_desc_D Print a file
User3_macro_D <ToPRN> %FN
User3_desc_E Delete a file
User3_macro_E <FileDel>
User3_desc_F Directory
User3_macro_F <DirList>
User3_desc_G DOS shell
User3_macro_G <DOSShell_>
User_4_Title Line
User4_desc_A Hang up
User4_macro_A <MDMHANGUP>
User4_desc_B Redial
User4_macro_B <ReDials>
User4_desc_C Check modem
User4_macro_C <CheckMdm>
User4_desc_D Set DTR
User4_macro_D <SETDTR>
User4_desc_E Set speed
User4_macro_E <SetBaud>
User4_desc_F Line control
User4_macro_F <SetLCtrl>
User4_desc_G Host echo
User4_macro_G <HostEcho>
User_5_Title Session
User5_desc_A Capture on
User5_macro_A <OPENCAPTURE>
User5_desc_B Capture off
User5_macro_B <CLOSECAPTURE>
User5_desc_C Time stamp
User5_macro_C <TIMESTAMP>
User5_desc_D Stop watch
User5_macro_D <STOPWATCH>
User5_desc_E Screen blank
User5_macro_E <ScrBlank>
User5_desc_F Clear window
User5_macro_F <ClrWin>
User5_desc_G Alarm clock
User5_macro_G <Alarm>

;=== Keys ===================================================================
; One macro stack per key, at most 79 characters: macro commands in
; angle brackets and text to send (never a ;, which starts a comment).
; A key without a line does nothing; CTRL-BREAK always ends Kestrel.
; Commands that end in _ need the local keyboard and do not suit
; scripts.
;--- ALT A-Z (ALT-Z is the last line of the file), 1-0, minus, equals
ALT-A <AutoAnswer>
ALT-B <ScrollBack_>
ALT-C <ClrWin>
ALT-D <PhoneList_>
ALT-E <LocalEcho>
ALT-F <FileList_>
ALT-G <RunScript_>
ALT-H <MdmHangup_>
ALT-I <ScrnTag_>
ALT-J <DOSShell_>
ALT-K <KEYRef_>
ALT-L <CaptureFile_>
ALT-M <TopBar>
ALT-N <FileReq_>
ALT-O <DoorWayMode>
ALT-P <PrmData_>
ALT-Q <AutoScrGen_>
ALT-R <RProtocols_>
ALT-S <SProtocols_>
ALT-T <SetupMenu>
ALT-U <Users>
ALT-V <ScrnDump_>
ALT-W <XfrMenu>
ALT-X <HelpMenu>
ALT-Y <FileMenu>
ALT-1 <User>
ALT-2 <PhoneMenu>
ALT-3 <DIALRECORD>
ALT-4 <SendStr> Hello^M
ALT-5 <SendStr> Jo Sample^M
ALT-6 <SendStr> swordfish^M
ALT-7 <SendStr> bye^M
ALT-8 <SCHEDS>
ALT-9 <AutoAMenu_>
ALT-0 <SENDEMSI_CLI>
ALT-- <SendStr> ATH0^M
ALT-= <SendStr> ATZ^M
;--- CTRL A-Z send their control character
CTRL-A <SendStr> ^A
CTRL-B <SendStr> ^B
CTRL-C <SendStr> ^C
CTRL-D <SendStr> ^D
CTRL-E <SendStr> ^E
CTRL-F <SendStr> ^F
CTRL-G <SendStr> ^G
CTRL-H <SendStr> ^H
CTRL-I <SendStr> ^I
CTRL-J <SendStr> ^J
CTRL-K <SendStr> ^K
CTRL-L <SendStr> ^L
CTRL-M <SendStr> ^M
CTRL-N <SendStr> ^N
CTRL-O <SendStr> ^O
CTRL-P <SendStr> ^P
CTRL-Q <SendStr> ^Q
CTRL-R <SendStr> ^R
CTRL-S <SendStr> ^S
CTRL-T <SendStr> ^T
CTRL-U <SendStr> ^U
CTRL-V <SendStr> ^V
CTRL-W <SendStr> ^W
CTRL-X <SendStr> ^X
CTRL-Y <SendStr> ^Y
CTRL-Z <SendStr> ^Z
;--- Other CTRL keys. CFGC reads CTRL-- as CTRL-MINUS, CTRL-[ as
; CTRL-LBRKT, CTRL-] as CTRL-RBRKT and CTRL-\ as CTRL-SLASH.
CTRL-2 <SendStr> ^@
CTRL-6 <SendStr> ^^
CTRL-MINUS <SendStr> ^_
CTRL-BkSp <SendStr> ^H
CTRL-LBRKT <SendStr> ^[
CTRL-RBRKT <SendStr> ^]
CTRL-Enter <SendStr> ^J
CTRL-SLASH <SendStr> ^\
CTRL-PrtSc <ScrnDump_>
CTRL-Home <SendStr> ^[[2J
CTRL-PgUp <SendStr> ^[[5^
CTRL-Left <SendStr> ^[b
CTRL-Right <SendStr> ^[f
CTRL-End <SendStr> ^[[K
CTRL-PgDn <SendStr> ^[[6^
;--- Cursor and editing keys send ANSI sequences (^[ is ESC)
Home <SendStr> ^[[H
Up <SendStr> ^[[A
PgUp <SendStr> ^[[V
GreyMinus <SendStr> -
Left <SendStr> ^[[D
Right <SendStr> ^[[C
GreyPlus <SendStr> +
End <SendStr> ^[[K
Down <SendStr> ^[[B
PgDn <SendStr> ^[[U
Ins <SendStr> ^[[@
Del <SendStr> ^[[P
;--- Function keys
F1 <HelpMenu>
F2 <PhoneList_>
F3 <FileList_>
F4 <DOSShell_>
F5 <PrmData_>
F6 <ScrnDump_>
F7 <ScrnTag_>
F8 <SProtocols_>
F9 <RProtocols_>
F10 <RunScript_>
F11 <CaptureFile_>
F12 <KEYRef_>
SHIFT-F1 <SendStr> tagged text 1
SHIFT-F2 <SendStr> tagged text 2
SHIFT-F3 <SendStr> tagged text 3
SHIFT-F4 <SendStr> tagged text 4
SHIFT-F5 <SendStr> tagged text 5
SHIFT-F6 <SendStr> tagged text 6
SHIFT-F7 <SendStr> tagged text 7
SHIFT-F8 <SendStr> tagged text 8
SHIFT-F9 <SendStr> tagged text 9
SHIFT-F10 <SendStr> tagged text 10
SHIFT-F11 <SendStr> tagged text 11
SHIFT-F12 <SendStr> tagged text 12
CTRL-F1 <WaitStr>
CTRL-F2 <SendStr> ^M
CTRL-F3 <SENDASCII>
CTRL-F4 <RECVAscii>
CTRL-F5 <SENDZMO>
CTRL-F6 <RECVZMO>
CTRL-F7 <SENDYMO>
CTRL-F8 <RECVYMO>
CTRL-F9 <SENDXMO>
CTRL-F10 <RECVXMO>
CTRL-F11 <SENDYMOG>
CTRL-F12 <RECVYMOG>
ALT-F1 <TopBar>
ALT-F2 <FileMenu>
ALT-F3 <SetupMenu>
ALT-F4 <PhoneMenu>
ALT-F5 <XfrMenu>
ALT-F6 <Users>
ALT-F7 <HelpMenu>
ALT-F8 <LOGFILE>
ALT-F9 <TIMESTAMP>
ALT-F10 <STOPWATCH>
ALT-F11 <RawCapture>
ALT-F12 <BitStrip>

; The last macro carries the end marker that tells CFGC the file is complete.
ALT-Z <EndKestrel>
