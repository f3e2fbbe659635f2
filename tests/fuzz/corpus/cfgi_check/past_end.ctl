
;                         Kestrel & Utilities (Tm)
;                              1.86
;
;                       Kestrel Ascii Control File
;                  Use CFGC.EXE to compile into KES.PRM
;
; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *
;              KES.CTL is
;                          A  Plain  Ascii  Text  File...
;                          Use  a  Plain  Ascii  Text  Editor...
; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *
;;; ============
;;;  Port Setup 
;;; ============
Port 1
;   o Connect speeds such as 12000, 14400 etc. are not actual
;     data rates that the UART (serial port)  can be set to.
;   o Setting the Baud rate to 19200 for a 9600 baud modem will
;     allow better performance when down loading data.
;   o Locking the port means selecting a baud rate higher than the
;     highest connect speed the modem is capable of, and telling the
;     communications software to lock it there.
;   o Modems capable of connecting at 9600 and above can usually be
;     used with a "Locked port"
;   o Using a locked port requires your modem be in full handshake
;     mode.
Baud 19200
LockBaud 
RBuff 8192
TBuff 256
FIFO_Trigger 8
;TX 
;Chain_IRQ 
CTS/RTS 
;XON/XOFF 
;Strip_HighBIT 
DropDTR 
;;; =================
;;;  Dialing Options 
;;; =================
InterByteDelay 1
DialTimeout 70
TimeBetweenRedial 1
;DTR_BetweenRedial 
DialConnectBell 1
;DCD_VerifyConnect 
;;; ===========================
;;;  Internal Protocol Options 
;;; ===========================
AutoEngage 
FileResume 
;XfrTimeSlice 
XfrBell 
;;; =================
;;;  General Options 
;;; =================
StatusLine 
LogFile 
;LogModemRes 
AutoSave 
;SnowCheck 
ScrnBlank 5
SwapSpawn 
SwapShell 
EnhancedKBD 
KeyRef 0
ScrlBakBuf 32
VideoRows 0
;;; =================
;;;  Pointer Options 
;;; =================
MouseDetect 
;;; ======================
;;;  Colors, Menu Options 
;;; ======================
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
TermColor 7
CurtainColor 112
CurtainChar 176
HelpLineColor 112
HelpScreenColor 113
HelpScreenTitleColor 115
HelpScreenKeyWordColor 122
HelpScreenSelectorColor 126
HelpScreenLastErrorColor 116
FonBorderAttr 11
FonBorderType 2
FonLeftFieldAttr 3
FonRightFieldAttr 7
FonDisplayAttr 27
FonTitleAttr 113
FonITitleAttr 14
FonSelectorAttr 31
FonBurstMenu 
FonChatterMenu 
FonWhistleMenu 
DialBorderAttr 14
DialBorderType 1
DialLeftFieldAttr 3
DialRightFieldAttr 7
DialDisplayAttr 31
DialTitleAttr 78
DialITitleAttr 11
DialSelectorAttr 47
DialBurstMenu 
DialChatterMenu 
DialWhistleMenu 
;;; =================
;;;  Sub Directories 
;;; =================
FonDir C:\FON
Captures C:\CAPTURE
Scripts C:\SCRIPTS
TermKey C:\KTS
DnldDir C:\DOWNLOAD
Nodelist C:\NODELIST
MailIn C:\INBOUND
MailOut C:\OUTBOUND
;;; =============
;;;  Modem Setup 
;;; =============
;
; - Modem command strings
;   Note: Mdm commands are automaticaly appended with
;         Mdm_Cmd_Line_Terminator at time the command string
;         is sent to the modem.
;         The `^` character is recognized as a Control character.
;         The byte following a `^` will become (byte - 64d)
;   Examples:
;             ^M translates to CR
;             ^A translates to 1, ^M translates to 13 (CR_CHAR)
;             ~ translates to  1 second delay
;             ` translates to  5 second delay
;             !, @, #, and $ are dial strin modifiers.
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
;
; Mdm_Cmd_Line_Terminator is automaticaly appended to all modem commands
Mdm_Cmd_Line_Terminator ^M
;
;
; - Modem Responce Strings
;   Note: The following strings are probably case sensitive
;                                   (see your modem manual)
Mdm_Res_OK OK
Mdm_Res_Ring RING
Mdm_Res_NoCarrier NO CARRIER
Mdm_Res_Error ERROR
Mdm_Res_NoDialTone NO DIALTONE
Mdm_Res_Busy BUSY
Mdm_Res_NoAnswer NO ANSWER
Mdm_Res_Ringing RINGING
Mdm_Res_Voice VOICE
;
; - The following connect strings may be tailored any way you wish.
;   No particular order, refer to your modem manual for case and format.
; Note: KESTREL will detect a carrier anyway, the connect strings
;       may speed things up, and will also allow automatic baud adjustments
;       when connecting at a speed not dialed out on, and port not locked.
;       With Lockbaud SET, the UART baud rate remains fixed, translation
;       is made by your modem.
Mdm_Res_Connect_A CONNECT
Mdm_Res_Connect_B CARRIER
Mdm_Res_Connect_C PROTOCOL:
;;; ========================
;;;  Interactive EMSI Setup 
;;; ========================
;
; IEMSI handshake data is an Auto Log-In standard used with BBS
; software.
;
IEMSI_Name Jo Sample
IEMSI_Alias Sparrow
IEMSI_Location Springfield
IEMSI_Data_Pnum 555-0100
IEMSI_Voice_Pnum 555-0199
IEMSI_Password swordfish
IEMSI_CRTDEF AVT0,24,80,0
IEMSI_Protocols ZMO,ZAP
IEMSI_Capabilities CHT,MNU,TAB
IEMSI_Requests 
;;; ============
;;;  EMSI Setup 
;;; ============
;
; EMSI handshake data is the current mailer session protocol.
;
;
EMSI_System_Address 2:999/999.1
EMSI_Acka_A 2:999/999
EMSI_Acka_B 2:999/0
EMSI_System_Name Sample Point
EMSI_Sysop_Name Jo Sample
EMSI_City Springfield
EMSI_Phone_Number -Unpublished-
EMSI_Baud_Rate 9600
EMSI_Flags XA
PassWord_A swordfish
PassWord_B tuna
PassWord_C marlin
PassWord_D carp
PassWord_E pike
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
AfterMailMacro <RunProg> TOSS.BAT
ProgramStartMacro <Scheds>
MailOnlyMacro <PollBoss>
LongDistanceDef_A 1-
DialModifier_A *70,
DialModifier_B 9,
DialModifier_C ,,
DialModifier_D W
;;; ==================
;;;  Dial Translation 
;;; ==================
;
; Kestrel can filter or translate phone numbers 
; To strip  1-612-  from  numbers:
; 1-612-        
; To modify  1-612-  into 1-     :
; 1-612-  1-    
; To modify  1-555-232-4000  into 1-555-232-4111  :
; 1-555-232-4000  1-555-232-4111    
;
DialTrans_A 1-555- 555-
DialTrans_B 1-800- 1-800-
DialTrans_C +44- 00-44-
DialTrans_D +49- 00-49-
DialTrans_E +1- 1-
Request_file FILES.REQ
Files_file FILES.LST
About_file ABOUT.TXT
;;; ========================================================
;;;  Auto Engage Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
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
;;; ========================================================
;;;  Auto Log On Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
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
;;; ========================================================
;;;  Event Schedules, Associated Macro Stacks 
;;; ========================================================
;;    Sample Event an associated macro stack:
;; (Allow a mail event from midnight to 3am)
; Schedule_A    0:0-3:0,MAIL
;; (The macro stack will be run at beginning of event)
; SchedMacro_A  <ChgDir>c:\mail <RunProg>QM <ChgDir>[DIR_START]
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
;;; =========================================================
;;;  Auto Answer Connect Sub-string, Associated Macro Stacks 
;;; =========================================================
;;    Sub_string  - String to match in modem Answer/Connect string
;;    Macro stack - Macro stack to process on Answer/Connect
;;    Sample Sub-string and associated macro stack:
;AutoAnsSub-str_1 CONNECT
;AutoAnsMac_1 <RunProg>TRIBBS port %P baud %B
;;    Sample Sub-string and associated macro stack:
;AutoAnsSub-str_2 FAX
;AutoAnsMac_2 <RunProg>BGFAX /FAX %P Q
AutoAnswer_A CONNECT 9600
AutoAnsMac_A <SendStr> Welcome^M
AutoAnswer_B CONNECT 2400
AutoAnsMac_B <SendStr> Welcome, slowly^M
AutoAnswer_C FAX
AutoAnsMac_C <MDMHANGUP>
DefaultMac <SendStr> Hello^M
;;;
;;; ====================
;;;  External Protocols 
;;; ====================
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
;;; =============
;;;  User Menus  
;;; =============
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
;;; ==============
;;;  ALT A-Z, 1-0 
;;; ==============
;
; Kestrel`s MACRO driven keyboard provides for easy key re-def
;
; You may define the keys any way you like, should you forget to
; assign an exit key, CTRL-BREAK from terminal mode will force the
; <EndKESTrel> MACRO to be executed, CTRL-BREAK is an acceptable
; key-combo permanantly assigned to the <EndKESTrel> MACRO
;
; Functions which end with `_` are not suited for scripts as they
; require local keyboard input.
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
ALT-Z <EndKestrel>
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
;;; ==========
;;;  CTRL A-Z 
;;; ==========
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
CTRL-2 <SendStr> ^@
CTRL-6 <SendStr> ^^
CTRL-- <SendStr> ^_
CTRL-BkSp <SendStr> ^H
CTRL-[ <SendStr> ^[
CTRL-] <SendStr> ^]
CTRL-Enter <SendStr> ^J
CTRL-\ <SendStr> ^\
CTRL-PrtSc <ScrnDump_>
CTRL-Home <SendStr> ^[[2J
CTRL-PgUp <SendStr> ^[[5^
CTRL-Left <SendStr> ^[b
CTRL-Right <SendStr> ^[f
CTRL-End <SendStr> ^[[K
CTRL-PgDn <SendStr> ^[[6^
;;; ============
;;;  Other Keys 
;;; ============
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
;;; =========
;;;  Fn Keys 
;;; =========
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
;                         Kestrel & Utilities (Tm)
;                              1.86
;
;                       Kestrel Ascii Control File
;                  Use CFGC.EXE to compile into KES.PRM
;
; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *
;              KES.CTL is
;                          A  Plain  Ascii  Text  File...
;                          Use  a  Plain  Ascii  Text  Editor...
; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *
;;; ============
;;;  Port Setup 
;;; ============
Port 1
;   o Connect speeds such as 12000, 14400 etc. are not actual
;     data rates that the UART (serial port)  can be set to.
;   o Setting the Baud rate to 19200 for a 9600 baud modem will
;     allow better performance when down loading data.
;   o Locking the port means selecting a baud rate higher than the
;     highest connect speed the modem is capable of, and telling the
;     communications software to lock it there.
;   o Modems capable of connecting at 9600 and above can usually be
;     used with a "Locked port"
;   o Using a locked port requires your modem be in full handshake
;     mode.
Baud 19200
LockBaud 
RBuff 8192
TBuff 256
FIFO_Trigger 8
;TX 
;Chain_IRQ 
CTS/RTS 
;XON/XOFF 
;Strip_HighBIT 
DropDTR 
;;; =================
;;;  Dialing Options 
;;; =================
InterByteDelay 1
DialTimeout 70
TimeBetweenRedial 1
;DTR_BetweenRedial 
DialConnectBell 1
;DCD_VerifyConnect 
;;; ===========================
;;;  Internal Protocol Options 
;;; ===========================
AutoEngage 
FileResume 
;XfrTimeSlice 
XfrBell 
;;; =================
;;;  General Options 
;;; =================
StatusLine 
LogFile 
;LogModemRes 
AutoSave 
;SnowCheck 
ScrnBlank 5
SwapSpawn 
SwapShell 
EnhancedKBD 
KeyRef 0
ScrlBakBuf 32
VideoRows 0
;;; =================
;;;  Pointer Options 
;;; =================
MouseDetect 
;;; ======================
;;;  Colors, Menu Options 
;;; ======================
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
TermColor 7
CurtainColor 112
CurtainChar 176
HelpLineColor 112
HelpScreenColor 113
HelpScreenTitleColor 115
HelpScreenKeyWordColor 122
HelpScreenSelectorColor 126
HelpScreenLastErrorColor 116
FonBorderAttr 11
FonBorderType 2
FonLeftFieldAttr 3
FonRightFieldAttr 7
FonDisplayAttr 27
FonTitleAttr 113
FonITitleAttr 14
FonSelectorAttr 31
FonBurstMenu 
FonChatterMenu 
FonWhistleMenu 
DialBorderAttr 14
DialBorderType 1
DialLeftFieldAttr 3
DialRightFieldAttr 7
DialDisplayAttr 31
DialTitleAttr 78
DialITitleAttr 11
DialSelectorAttr 47
DialBurstMenu 
DialChatterMenu 
DialWhistleMenu 
;;; =================
;;;  Sub Directories 
;;; =================
FonDir C:\FON
Captures C:\CAPTURE
Scripts C:\SCRIPTS
TermKey C:\KTS
DnldDir C:\DOWNLOAD
Nodelist C:\NODELIST
MailIn C:\INBOUND
MailOut C:\OUTBOUND
;;; =============
;;;  Modem Setup 
;;; =============
;
; - Modem command strings
;   Note: Mdm commands are automaticaly appended with
;         Mdm_Cmd_Line_Terminator at time the command string
;         is sent to the modem.
;         The `^` character is recognized as a Control character.
;         The byte following a `^` will become (byte - 64d)
;   Examples:
;             ^M translates to CR
;             ^A translates to 1, ^M translates to 13 (CR_CHAR)
;             ~ translates to  1 second delay
;             ` translates to  5 second delay
;             !, @, #, and $ are dial strin modifiers.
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
;
; Mdm_Cmd_Line_Terminator is automaticaly appended to all modem commands
Mdm_Cmd_Line_Terminator ^M
;
;
; - Modem Responce Strings
;   Note: The following strings are probably case sensitive
;                                   (see your modem manual)
Mdm_Res_OK OK
Mdm_Res_Ring RING
Mdm_Res_NoCarrier NO CARRIER
Mdm_Res_Error ERROR
Mdm_Res_NoDialTone NO DIALTONE
Mdm_Res_Busy BUSY
Mdm_Res_NoAnswer NO ANSWER
Mdm_Res_Ringing RINGING
Mdm_Res_Voice VOICE
;
; - The following connect strings may be tailored any way you wish.
;   No particular order, refer to your modem manual for case and format.
; Note: KESTREL will detect a carrier anyway, the connect strings
;       may speed things up, and will also allow automatic baud adjustments
;       when connecting at a speed not dialed out on, and port not locked.
;       With Lockbaud SET, the UART baud rate remains fixed, translation
;       is made by your modem.
Mdm_Res_Connect_A CONNECT
Mdm_Res_Connect_B CARRIER
Mdm_Res_Connect_C PROTOCOL:
;;; ========================
;;;  Interactive EMSI Setup 
;;; ========================
;
; IEMSI handshake data is an Auto Log-In standard used with BBS
; software.
;
IEMSI_Name Jo Sample
IEMSI_Alias Sparrow
IEMSI_Location Springfield
IEMSI_Data_Pnum 555-0100
IEMSI_Voice_Pnum 555-0199
IEMSI_Password swordfish
IEMSI_CRTDEF AVT0,24,80,0
IEMSI_Protocols ZMO,ZAP
IEMSI_Capabilities CHT,MNU,TAB
IEMSI_Requests 
;;; ============
;;;  EMSI Setup 
;;; ============
;
; EMSI handshake data is the current mailer session protocol.
;
;
EMSI_System_Address 2:999/999.1
EMSI_Acka_A 2:999/999
EMSI_Acka_B 2:999/0
EMSI_System_Name Sample Point
EMSI_Sysop_Name Jo Sample
EMSI_City Springfield
EMSI_Phone_Number -Unpublished-
EMSI_Baud_Rate 9600
EMSI_Flags XA
PassWord_A swordfish
PassWord_B tuna
PassWord_C marlin
PassWord_D carp
PassWord_E pike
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
AfterMailMacro <RunProg> TOSS.BAT
ProgramStartMacro <Scheds>
MailOnlyMacro <PollBoss>
LongDistanceDef_A 1-
DialModifier_A *70,
DialModifier_B 9,
DialModifier_C ,,
DialModifier_D W
;;; ==================
;;;  Dial Translation 
;;; ==================
;
; Kestrel can filter or translate phone numbers 
; To strip  1-612-  from  numbers:
; 1-612-        
; To modify  1-612-  into 1-     :
; 1-612-  1-    
; To modify  1-555-232-4000  into 1-555-232-4111  :
; 1-555-232-4000  1-555-232-4111    
;
DialTrans_A 1-555- 555-
DialTrans_B 1-800- 1-800-
DialTrans_C +44- 00-44-
DialTrans_D +49- 00-49-
DialTrans_E +1- 1-
Request_file FILES.REQ
Files_file FILES.LST
About_file ABOUT.TXT
;;; ========================================================
;;;  Auto Engage Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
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
;;; ========================================================
;;;  Auto Log On Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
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
;;; ========================================================
;;;  Event Schedules, Associated Macro Stacks 
;;; ========================================================
;;    Sample Event an associated macro stack:
;; (Allow a mail event from midnight to 3am)
; Schedule_A    0:0-3:0,MAIL
;; (The macro stack will be run at beginning of event)
; SchedMacro_A  <ChgDir>c:\mail <RunProg>QM <ChgDir>[DIR_START]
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
;;; =========================================================
;;;  Auto Answer Connect Sub-string, Associated Macro Stacks 
;;; =========================================================
;;    Sub_string  - String to match in modem Answer/Connect string
;;    Macro stack - Macro stack to process on Answer/Connect
;;    Sample Sub-string and associated macro stack:
;AutoAnsSub-str_1 CONNECT
;AutoAnsMac_1 <RunProg>TRIBBS port %P baud %B
;;    Sample Sub-string and associated macro stack:
;AutoAnsSub-str_2 FAX
;AutoAnsMac_2 <RunProg>BGFAX /FAX %P Q
AutoAnswer_A CONNECT 9600
AutoAnsMac_A <SendStr> Welcome^M
AutoAnswer_B CONNECT 2400
AutoAnsMac_B <SendStr> Welcome, slowly^M
AutoAnswer_C FAX
AutoAnsMac_C <MDMHANGUP>
DefaultMac <SendStr> Hello^M
;;;
;;; ====================
;;;  External Protocols 
;;; ====================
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
;;; =============
;;;  User Menus  
;;; =============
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
;;; ==============
;;;  ALT A-Z, 1-0 
;;; ==============
;
; Kestrel`s MACRO driven keyboard provides for easy key re-def
;
; You may define the keys any way you like, should you forget to
; assign an exit key, CTRL-BREAK from terminal mode will force the
; <EndKESTrel> MACRO to be executed, CTRL-BREAK is an acceptable
; key-combo permanantly assigned to the <EndKESTrel> MACRO
;
; Functions which end with `_` are not suited for scripts as they
; require local keyboard input.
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
ALT-Z <EndKestrel>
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
;;; ==========
;;;  CTRL A-Z 
;;; ==========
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
CTRL-2 <SendStr> ^@
CTRL-6 <SendStr> ^^
CTRL-- <SendStr> ^_
CTRL-BkSp <SendStr> ^H
CTRL-[ <SendStr> ^[
CTRL-] <SendStr> ^]
CTRL-Enter <SendStr> ^J
CTRL-\ <SendStr> ^\
CTRL-PrtSc <ScrnDump_>
CTRL-Home <SendStr> ^[[2J
CTRL-PgUp <SendStr> ^[[5^
CTRL-Left <SendStr> ^[b
CTRL-Right <SendStr> ^[f
CTRL-End <SendStr> ^[[K
CTRL-PgDn <SendStr> ^[[6^
;;; ============
;;;  Other Keys 
;;; ============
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
;;; =========
;;;  Fn Keys 
;;; =========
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
;                         Kestrel & Utilities (Tm)
;                              1.86
;
;                       Kestrel Ascii Control File
;                  Use CFGC.EXE to compile into KES.PRM
;
; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *
;              KES.CTL is
;                          A  Plain  Ascii  Text  File...
;                          Use  a  Plain  Ascii  Text  Editor...
; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *
;;; ============
;;;  Port Setup 
;;; ============
Port 1
;   o Connect speeds such as 12000, 14400 etc. are not actual
;     data rates that the UART (serial port)  can be set to.
;   o Setting the Baud rate to 19200 for a 9600 baud modem will
;     allow better performance when down loading data.
;   o Locking the port means selecting a baud rate higher than the
;     highest connect speed the modem is capable of, and telling the
;     communications software to lock it there.
;   o Modems capable of connecting at 9600 and above can usually be
;     used with a "Locked port"
;   o Using a locked port requires your modem be in full handshake
;     mode.
Baud 19200
LockBaud 
RBuff 8192
TBuff 256
FIFO_Trigger 8
;TX 
;Chain_IRQ 
CTS/RTS 
;XON/XOFF 
;Strip_HighBIT 
DropDTR 
;;; =================
;;;  Dialing Options 
;;; =================
InterByteDelay 1
DialTimeout 70
TimeBetweenRedial 1
;DTR_BetweenRedial 
DialConnectBell 1
;DCD_VerifyConnect 
;;; ===========================
;;;  Internal Protocol Options 
;;; ===========================
AutoEngage 
FileResume 
;XfrTimeSlice 
XfrBell 
;;; =================
;;;  General Options 
;;; =================
StatusLine 
LogFile 
;LogModemRes 
AutoSave 
;SnowCheck 
ScrnBlank 5
SwapSpawn 
SwapShell 
EnhancedKBD 
KeyRef 0
ScrlBakBuf 32
VideoRows 0
;;; =================
;;;  Pointer Options 
;;; =================
MouseDetect 
;;; ======================
;;;  Colors, Menu Options 
;;; ======================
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
TermColor 7
CurtainColor 112
CurtainChar 176
HelpLineColor 112
HelpScreenColor 113
HelpScreenTitleColor 115
HelpScreenKeyWordColor 122
HelpScreenSelectorColor 126
HelpScreenLastErrorColor 116
FonBorderAttr 11
FonBorderType 2
FonLeftFieldAttr 3
FonRightFieldAttr 7
FonDisplayAttr 27
FonTitleAttr 113
FonITitleAttr 14
FonSelectorAttr 31
FonBurstMenu 
FonChatterMenu 
FonWhistleMenu 
DialBorderAttr 14
DialBorderType 1
DialLeftFieldAttr 3
DialRightFieldAttr 7
DialDisplayAttr 31
DialTitleAttr 78
DialITitleAttr 11
DialSelectorAttr 47
DialBurstMenu 
DialChatterMenu 
DialWhistleMenu 
;;; =================
;;;  Sub Directories 
;;; =================
FonDir C:\FON
Captures C:\CAPTURE
Scripts C:\SCRIPTS
TermKey C:\KTS
DnldDir C:\DOWNLOAD
Nodelist C:\NODELIST
MailIn C:\INBOUND
MailOut C:\OUTBOUND
;;; =============
;;;  Modem Setup 
;;; =============
;
; - Modem command strings
;   Note: Mdm commands are automaticaly appended with
;         Mdm_Cmd_Line_Terminator at time the command string
;         is sent to the modem.
;         The `^` character is recognized as a Control character.
;         The byte following a `^` will become (byte - 64d)
;   Examples:
;             ^M translates to CR
;             ^A translates to 1, ^M translates to 13 (CR_CHAR)
;             ~ translates to  1 second delay
;             ` translates to  5 second delay
;             !, @, #, and $ are dial strin modifiers.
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
;
; Mdm_Cmd_Line_Terminator is automaticaly appended to all modem commands
Mdm_Cmd_Line_Terminator ^M
;
;
; - Modem Responce Strings
;   Note: The following strings are probably case sensitive
;                                   (see your modem manual)
Mdm_Res_OK OK
Mdm_Res_Ring RING
Mdm_Res_NoCarrier NO CARRIER
Mdm_Res_Error ERROR
Mdm_Res_NoDialTone NO DIALTONE
Mdm_Res_Busy BUSY
Mdm_Res_NoAnswer NO ANSWER
Mdm_Res_Ringing RINGING
Mdm_Res_Voice VOICE
;
; - The following connect strings may be tailored any way you wish.
;   No particular order, refer to your modem manual for case and format.
; Note: KESTREL will detect a carrier anyway, the connect strings
;       may speed things up, and will also allow automatic baud adjustments
;       when connecting at a speed not dialed out on, and port not locked.
;       With Lockbaud SET, the UART baud rate remains fixed, translation
;       is made by your modem.
Mdm_Res_Connect_A CONNECT
Mdm_Res_Connect_B CARRIER
Mdm_Res_Connect_C PROTOCOL:
;;; ========================
;;;  Interactive EMSI Setup 
;;; ========================
;
; IEMSI handshake data is an Auto Log-In standard used with BBS
; software.
;
IEMSI_Name Jo Sample
IEMSI_Alias Sparrow
IEMSI_Location Springfield
IEMSI_Data_Pnum 555-0100
IEMSI_Voice_Pnum 555-0199
IEMSI_Password swordfish
IEMSI_CRTDEF AVT0,24,80,0
IEMSI_Protocols ZMO,ZAP
IEMSI_Capabilities CHT,MNU,TAB
IEMSI_Requests 
;;; ============
;;;  EMSI Setup 
;;; ============
;
; EMSI handshake data is the current mailer session protocol.
;
;
EMSI_System_Address 2:999/999.1
EMSI_Acka_A 2:999/999
EMSI_Acka_B 2:999/0
EMSI_System_Name Sample Point
EMSI_Sysop_Name Jo Sample
EMSI_City Springfield
EMSI_Phone_Number -Unpublished-
EMSI_Baud_Rate 9600
EMSI_Flags XA
PassWord_A swordfish
PassWord_B tuna
PassWord_C marlin
PassWord_D carp
PassWord_E pike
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
AfterMailMacro <RunProg> TOSS.BAT
ProgramStartMacro <Scheds>
MailOnlyMacro <PollBoss>
LongDistanceDef_A 1-
DialModifier_A *70,
DialModifier_B 9,
DialModifier_C ,,
DialModifier_D W
;;; ==================
;;;  Dial Translation 
;;; ==================
;
; Kestrel can filter or translate phone numbers 
; To strip  1-612-  from  numbers:
; 1-612-        
; To modify  1-612-  into 1-     :
; 1-612-  1-    
; To modify  1-555-232-4000  into 1-555-232-4111  :
; 1-555-232-4000  1-555-232-4111    
;
DialTrans_A 1-555- 555-
DialTrans_B 1-800- 1-800-
DialTrans_C +44- 00-44-
DialTrans_D +49- 00-49-
DialTrans_E +1- 1-
Request_file FILES.REQ
Files_file FILES.LST
About_file ABOUT.TXT
;;; ========================================================
;;;  Auto Engage Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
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
;;; ========================================================
;;;  Auto Log On Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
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
;;; ========================================================
;;;  Event Schedules, Associated Macro Stacks 
;;; ========================================================
;;    Sample Event an associated macro stack:
;; (Allow a mail event from midnight to 3am)
; Schedule_A    0:0-3:0,MAIL
;; (The macro stack will be run at beginning of event)
; SchedMacro_A  <ChgDir>c:\mail <RunProg>QM <ChgDir>[DIR_START]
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
;;; =========================================================
;;;  Auto Answer Connect Sub-string, Associated Macro Stacks 
;;; =========================================================
;;    Sub_string  - String to match in modem Answer/Connect string
;;    Macro stack - Macro stack to process on Answer/Connect
;;    Sample Sub-string and associated macro stack:
;AutoAnsSub-str_1 CONNECT
;AutoAnsMac_1 <RunProg>TRIBBS port %P baud %B
;;    Sample Sub-string and associated macro stack:
;AutoAnsSub-str_2 FAX
;AutoAnsMac_2 <RunProg>BGFAX /FAX %P Q
AutoAnswer_A CONNECT 9600
AutoAnsMac_A <SendStr> Welcome^M
AutoAnswer_B CONNECT 2400
AutoAnsMac_B <SendStr> Welcome, slowly^M
AutoAnswer_C FAX
AutoAnsMac_C <MDMHANGUP>
DefaultMac <SendStr> Hello^M
;;;
;;; ====================
;;;  External Protocols 
;;; ====================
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
;;; =============
;;;  User Menus  
;;; =============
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
;;; ==============
;;;  ALT A-Z, 1-0 
;;; ==============
;
; Kestrel`s MACRO driven keyboard provides for easy key re-def
;
; You may define the keys any way you like, should you forget to
; assign an exit key, CTRL-BREAK from terminal mode will force the
; <EndKESTrel> MACRO to be executed, CTRL-BREAK is an acceptable
; key-combo permanantly assigned to the <EndKESTrel> MACRO
;
; Functions which end with `_` are not suited for scripts as they
; require local keyboard input.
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
ALT-Z <EndKestrel>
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
;;; ==========
;;;  CTRL A-Z 
;;; ==========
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
CTRL-2 <SendStr> ^@
CTRL-6 <SendStr> ^^
CTRL-- <SendStr> ^_
CTRL-BkSp <SendStr> ^H
CTRL-[ <SendStr> ^[
CTRL-] <SendStr> ^]
CTRL-Enter <SendStr> ^J
CTRL-\ <SendStr> ^\
CTRL-PrtSc <ScrnDump_>
CTRL-Home <SendStr> ^[[2J
CTRL-PgUp <SendStr> ^[[5^
CTRL-Left <SendStr> ^[b
CTRL-Right <SendStr> ^[f
CTRL-End <SendStr> ^[[K
CTRL-PgDn <SendStr> ^[[6^
;;; ============
;;;  Other Keys 
;;; ============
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
;;; =========
;;;  Fn Keys 
;;; =========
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
;                         Kestrel & Utilities (Tm)
;                              1.86
;
;                       Kestrel Ascii Control File
;                  Use CFGC.EXE to compile into KES.PRM
;
; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *
;              KES.CTL is
;                          A  Plain  Ascii  Text  File...
;                          Use  a  Plain  Ascii  Text  Editor...
; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *
;;; ============
;;;  Port Setup 
;;; ============
Port 1
;   o Connect speeds such as 12000, 14400 etc. are not actual
;     data rates that the UART (serial port)  can be set to.
;   o Setting the Baud rate to 19200 for a 9600 baud modem will
;     allow better performance when down loading data.
;   o Locking the port means selecting a baud rate higher than the
;     highest connect speed the modem is capable of, and telling the
;     communications software to lock it there.
;   o Modems capable of connecting at 9600 and above can usually be
;     used with a "Locked port"
;   o Using a locked port requires your modem be in full handshake
;     mode.
Baud 19200
LockBaud 
RBuff 8192
TBuff 256
FIFO_Trigger 8
;TX 
;Chain_IRQ 
CTS/RTS 
;XON/XOFF 
;Strip_HighBIT 
DropDTR 
;;; =================
;;;  Dialing Options 
;;; =================
InterByteDelay 1
DialTimeout 70
TimeBetweenRedial 1
;DTR_BetweenRedial 
DialConnectBell 1
;DCD_VerifyConnect 
;;; ===========================
;;;  Internal Protocol Options 
;;; ===========================
AutoEngage 
FileResume 
;XfrTimeSlice 
XfrBell 
;;; =================
;;;  General Options 
;;; =================
StatusLine 
LogFile 
;LogModemRes 
AutoSave 
;SnowCheck 
ScrnBlank 5
SwapSpawn 
SwapShell 
EnhancedKBD 
KeyRef 0
ScrlBakBuf 32
VideoRows 0
;;; =================
;;;  Pointer Options 
;;; =================
MouseDetect 
;;; ======================
;;;  Colors, Menu Options 
;;; ======================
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
TermColor 7
CurtainColor 112
CurtainChar 176
HelpLineColor 112
HelpScreenColor 113
HelpScreenTitleColor 115
HelpScreenKeyWordColor 122
HelpScreenSelectorColor 126
HelpScreenLastErrorColor 116
FonBorderAttr 11
FonBorderType 2
FonLeftFieldAttr 3
FonRightFieldAttr 7
FonDisplayAttr 27
FonTitleAttr 113
FonITitleAttr 14
FonSelectorAttr 31
FonBurstMenu 
FonChatterMenu 
FonWhistleMenu 
DialBorderAttr 14
DialBorderType 1
DialLeftFieldAttr 3
DialRightFieldAttr 7
DialDisplayAttr 31
DialTitleAttr 78
DialITitleAttr 11
DialSelectorAttr 47
DialBurstMenu 
DialChatterMenu 
DialWhistleMenu 
;;; =================
;;;  Sub Directories 
;;; =================
FonDir C:\FON
Captures C:\CAPTURE
Scripts C:\SCRIPTS
TermKey C:\KTS
DnldDir C:\DOWNLOAD
Nodelist C:\NODELIST
MailIn C:\INBOUND
MailOut C:\OUTBOUND
;;; =============
;;;  Modem Setup 
;;; =============
;
; - Modem command strings
;   Note: Mdm commands are automaticaly appended with
;         Mdm_Cmd_Line_Terminator at time the command string
;         is sent to the modem.
;         The `^` character is recognized as a Control character.
;         The byte following a `^` will become (byte - 64d)
;   Examples:
;             ^M translates to CR
;             ^A translates to 1, ^M translates to 13 (CR_CHAR)
;             ~ translates to  1 second delay
;             ` translates to  5 second delay
;             !, @, #, and $ are dial strin modifiers.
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
;
; Mdm_Cmd_Line_Terminator is automaticaly appended to all modem commands
Mdm_Cmd_Line_Terminator ^M
;
;
; - Modem Responce Strings
;   Note: The following strings are probably case sensitive
;                                   (see your modem manual)
Mdm_Res_OK OK
Mdm_Res_Ring RING
Mdm_Res_NoCarrier NO CARRIER
Mdm_Res_Error ERROR
Mdm_Res_NoDialTone NO DIALTONE
Mdm_Res_Busy BUSY
Mdm_Res_NoAnswer NO ANSWER
Mdm_Res_Ringing RINGING
Mdm_Res_Voice VOICE
;
; - The following connect strings may be tailored any way you wish.
;   No particular order, refer to your modem manual for case and format.
; Note: KESTREL will detect a carrier anyway, the connect strings
;       may speed things up, and will also allow automatic baud adjustments
;       when connecting at a speed not dialed out on, and port not locked.
;       With Lockbaud SET, the UART baud rate remains fixed, translation
;       is made by your modem.
Mdm_Res_Connect_A CONNECT
Mdm_Res_Connect_B CARRIER
Mdm_Res_Connect_C PROTOCOL:
;;; ========================
;;;  Interactive EMSI Setup 
;;; ========================
;
; IEMSI handshake data is an Auto Log-In standard used with BBS
; software.
;
IEMSI_Name Jo Sample
IEMSI_Alias Sparrow
IEMSI_Location Springfield
IEMSI_Data_Pnum 555-0100
IEMSI_Voice_Pnum 555-0199
IEMSI_Password swordfish
IEMSI_CRTDEF AVT0,24,80,0
IEMSI_Protocols ZMO,ZAP
IEMSI_Capabilities CHT,MNU,TAB
IEMSI_Requests 
;;; ============
;;;  EMSI Setup 
;;; ============
;
; EMSI handshake data is the current mailer session protocol.
;
;
EMSI_System_Address 2:999/999.1
EMSI_Acka_A 2:999/999
EMSI_Acka_B 2:999/0
EMSI_System_Name Sample Point
EMSI_Sysop_Name Jo Sample
EMSI_City Springfield
EMSI_Phone_Number -Unpublished-
EMSI_Baud_Rate 9600
EMSI_Flags XA
PassWord_A swordfish
PassWord_B tuna
PassWord_C marlin
PassWord_D carp
PassWord_E pike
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
AfterMailMacro <RunProg> TOSS.BAT
ProgramStartMacro <Scheds>
MailOnlyMacro <PollBoss>
LongDistanceDef_A 1-
DialModifier_A *70,
DialModifier_B 9,
DialModifier_C ,,
DialModifier_D W
;;; ==================
;;;  Dial Translation 
;;; ==================
;
; Kestrel can filter or translate phone numbers 
; To strip  1-612-  from  numbers:
; 1-612-        
; To modify  1-612-  into 1-     :
; 1-612-  1-    
; To modify  1-555-232-4000  into 1-555-232-4111  :
; 1-555-232-4000  1-555-232-4111    
;
DialTrans_A 1-555- 555-
DialTrans_B 1-800- 1-800-
DialTrans_C +44- 00-44-
DialTrans_D +49- 00-49-
DialTrans_E +1- 1-
Request_file FILES.REQ
Files_file FILES.LST
About_file ABOUT.TXT
;;; ========================================================
;;;  Auto Engage Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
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
;;; ========================================================
;;;  Auto Log On Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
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
;;; ========================================================
;;;  Event Schedules, Associated Macro Stacks 
;;; ========================================================
;;    Sample Event an associated macro stack:
;; (Allow a mail event from midnight to 3am)
; Schedule_A    0:0-3:0,MAIL
;; (The macro stack will be run at beginning of event)
; SchedMacro_A  <ChgDir>c:\mail <RunProg>QM <ChgDir>[DIR_START]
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
;;; =========================================================
;;;  Auto Answer Connect Sub-string, Associated Macro Stacks 
;;; =========================================================
;;    Sub_string  - String to match in modem Answer/Connect string
;;    Macro stack - Macro stack to process on Answer/Connect
;;    Sample Sub-string and associated macro stack:
;AutoAnsSub-str_1 CONNECT
;AutoAnsMac_1 <RunProg>TRIBBS port %P baud %B
;;    Sample Sub-string and associated macro stack:
;AutoAnsSub-str_2 FAX
;AutoAnsMac_2 <RunProg>BGFAX /FAX %P Q
AutoAnswer_A CONNECT 9600
AutoAnsMac_A <SendStr> Welcome^M
AutoAnswer_B CONNECT 2400
AutoAnsMac_B <SendStr> Welcome, slowly^M
AutoAnswer_C FAX
AutoAnsMac_C <MDMHANGUP>
DefaultMac <SendStr> Hello^M
;;;
;;; ====================
;;;  External Protocols 
;;; ====================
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
;;; =============
;;;  User Menus  
;;; =============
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
;;; ==============
;;;  ALT A-Z, 1-0 
;;; ==============
;
; Kestrel`s MACRO driven keyboard provides for easy key re-def
;
; You may define the keys any way you like, should you forget to
; assign an exit key, CTRL-BREAK from terminal mode will force the
; <EndKESTrel> MACRO to be executed, CTRL-BREAK is an acceptable
; key-combo permanantly assigned to the <EndKESTrel> MACRO
;
; Functions which end with `_` are not suited for scripts as they
; require local keyboard input.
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
ALT-Z <EndKestrel>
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
;;; ==========
;;;  CTRL A-Z 
;;; ==========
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
CTRL-2 <SendStr> ^@
CTRL-6 <SendStr> ^^
CTRL-- <SendStr> ^_
CTRL-BkSp <SendStr> ^H
CTRL-[ <SendStr> ^[
CTRL-] <SendStr> ^]
CTRL-Enter <SendStr> ^J
CTRL-\ <SendStr> ^\
CTRL-PrtSc <ScrnDump_>
CTRL-Home <SendStr> ^[[2J
CTRL-PgUp <SendStr> ^[[5^
CTRL-Left <SendStr> ^[b
CTRL-Right <SendStr> ^[f
C
Port 4
Baud 2400
ALT-Z <past the end>
