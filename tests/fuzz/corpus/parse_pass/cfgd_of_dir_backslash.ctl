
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
Baud 2400
;LockBaud 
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
;StatusLine 
LogFile 
;LogModemRes 
;AutoSave 
;SnowCheck 
ScrnBlank 0
SwapSpawn 
SwapShell 
EnhancedKBD 
KeyRef 0
ScrlBakBuf 0
VideoRows 0
;;; =================
;;;  Pointer Options 
;;; =================
MouseDetect 
;;; ======================
;;;  Colors, Menu Options 
;;; ======================
BorderAttr 7
BorderType 0
LeftFieldAttr 3
RightFieldAttr 7
DisplayATTR 48
TitleAttr 120
ITitleAttr 10
SelectorAttr 2
;BurstMenu 
;ChatterMenu 
;WhistleMenu 
TermColor 7
CurtainColor 112
CurtainChar 176
HelpLineColor 112
HelpScreenColor 113
HelpScreenTitleColor 115
HelpScreenKeyWordColor 122
HelpScreenSelectorColor 126
HelpScreenLastErrorColor 116
FonBorderAttr 7
FonBorderType 0
FonLeftFieldAttr 3
FonRightFieldAttr 7
FonDisplayAttr 48
FonTitleAttr 120
FonITitleAttr 10
FonSelectorAttr 2
;FonBurstMenu 
;FonChatterMenu 
;FonWhistleMenu 
DialBorderAttr 7
DialBorderType 0
DialLeftFieldAttr 3
DialRightFieldAttr 7
DialDisplayAttr 48
DialTitleAttr 120
DialITitleAttr 10
DialSelectorAttr 2
;DialBurstMenu 
;DialChatterMenu 
;DialWhistleMenu 
;;; =================
;;;  Sub Directories 
;;; =================
FonDir PHONES
Captures ..\UP
Scripts Z:X/Y
TermKey A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A\A
DnldDir D:\DL\SUB
Nodelist :\N
MailIn 
MailOut C:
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
Mdm_Init_A 
Mdm_Init_B 
Mdm_Init_C 
Mdm_Dial_Prefix 
Mdm_Dial_Sufix 
Mdm_Answer 
Mdm_Hangup 
Mdm_OffHook 
Mdm_Abort 
Mdm_Reset 
Mdm_Echo 
Mdm_Host_Init_A 
Mdm_Host_Init_B 
Mdm_Host_Init_C 
;
; Mdm_Cmd_Line_Terminator is automaticaly appended to all modem commands
Mdm_Cmd_Line_Terminator 
;
;
; - Modem Responce Strings
;   Note: The following strings are probably case sensitive
;                                   (see your modem manual)
Mdm_Res_OK 
Mdm_Res_Ring 
Mdm_Res_NoCarrier 
Mdm_Res_Error 
Mdm_Res_NoDialTone 
Mdm_Res_Busy 
Mdm_Res_NoAnswer 
Mdm_Res_Ringing 
Mdm_Res_Voice 
;
; - The following connect strings may be tailored any way you wish.
;   No particular order, refer to your modem manual for case and format.
; Note: KESTREL will detect a carrier anyway, the connect strings
;       may speed things up, and will also allow automatic baud adjustments
;       when connecting at a speed not dialed out on, and port not locked.
;       With Lockbaud SET, the UART baud rate remains fixed, translation
;       is made by your modem.
Mdm_Res_Connect_A 
Mdm_Res_Connect_B 
Mdm_Res_Connect_C 
;;; ========================
;;;  Interactive EMSI Setup 
;;; ========================
;
; IEMSI handshake data is an Auto Log-In standard used with BBS
; software.
;
IEMSI_Name 
IEMSI_Alias 
IEMSI_Location 
IEMSI_Data_Pnum 
IEMSI_Voice_Pnum 
IEMSI_Password 
IEMSI_CRTDEF 
IEMSI_Protocols 
IEMSI_Capabilities 
IEMSI_Requests 
;;; ============
;;;  EMSI Setup 
;;; ============
;
; EMSI handshake data is the current mailer session protocol.
;
;
EMSI_System_Address 
EMSI_Acka_A 
EMSI_Acka_B 
EMSI_System_Name 
EMSI_Sysop_Name 
EMSI_City 
EMSI_Phone_Number 
EMSI_Baud_Rate 
EMSI_Flags 
PassWord_A 
PassWord_B 
PassWord_C 
PassWord_D 
PassWord_E 
BossAddress_A 
BossName_A 
BossPhone_A 
BossPwd_A 
BossBaud_A 
BossAddress_B 
BossName_B 
BossPhone_B 
BossPwd_B 
BossBaud_B 
BossAddress_C 
BossName_C 
BossPhone_C 
BossPwd_C 
BossBaud_C 
BossAddress_D 
BossName_D 
BossPhone_D 
BossPwd_D 
BossBaud_D 
BossAddress_E 
BossName_E 
BossPhone_E 
BossPwd_E 
BossBaud_E 
AfterMailMacro 
ProgramStartMacro 
MailOnlyMacro 
LongDistanceDef_A 
DialModifier_A 
DialModifier_B 
DialModifier_C 
DialModifier_D 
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
DialTrans_A 
DialTrans_B 
DialTrans_C 
DialTrans_D 
DialTrans_E 
Request_file 
Files_file 
About_file 
;;; ========================================================
;;;  Auto Engage Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
PreAutoM 
PostAutoM 
AutoDnld_A 
AutoDnld_B 
AutoDnld_C 
AutoDnld_D 
AutoDnld_E 
AutoDnld_F 
AutoDnld_G 
AutoDnld_H 
AutoDnld_I 
AutoDnld_J 
AutoMacro_A 
AutoMacro_B 
AutoMacro_C 
AutoMacro_D 
AutoMacro_E 
AutoMacro_F 
AutoMacro_G 
AutoMacro_H 
AutoMacro_I 
AutoMacro_J 
;;; ========================================================
;;;  Auto Log On Sequence Triggers, Associated Macro Stacks 
;;; ========================================================
AutoLogOn_A 
AutoLogOn_B 
AutoLogOn_C 
AutoLogOn_D 
AutoLogOn_E 
AutoLogOn_F 
AutoLogOn_G 
AutoLogOn_H 
AutoLogOn_I 
AutoLogOn_J 
AutoLogOn_K 
AutoLMacro_A 
AutoLMacro_B 
AutoLMacro_C 
AutoLMacro_D 
AutoLMacro_E 
AutoLMacro_F 
AutoLMacro_G 
AutoLMacro_H 
AutoLMacro_I 
AutoLMacro_J 
AutoLMacro_K 
;;; ========================================================
;;;  Event Schedules, Associated Macro Stacks 
;;; ========================================================
;;    Sample Event an associated macro stack:
;; (Allow a mail event from midnight to 3am)
; Schedule_A    0:0-3:0,MAIL
;; (The macro stack will be run at beginning of event)
; SchedMacro_A  <ChgDir>c:\mail <RunProg>QM <ChgDir>[DIR_START]
Schedule_A 
Schedule_B 
Schedule_C 
Schedule_D 
Schedule_E 
Schedule_F 
Schedule_G 
Schedule_H 
Schedule_I 
SchedMacro_A 
SchedMacro_B 
SchedMacro_C 
SchedMacro_D 
SchedMacro_E 
SchedMacro_F 
SchedMacro_G 
SchedMacro_H 
SchedMacro_I 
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
AutoAnswer_A 
AutoAnsMac_A 
AutoAnswer_B 
AutoAnsMac_B 
AutoAnswer_C 
AutoAnsMac_C 
DefaultMac 
;;;
;;; ====================
;;;  External Protocols 
;;; ====================
ExtrnDn_A 
ExtrnDn_B 
ExtrnDn_C 
ExtrnDn_D 
ExtrnDn_E 
ExtrnDn_F 
ExtrnDn_G 
ExtrnDn_H 
ExtrnDn_I 
ExtrnDn_J 
ExtrnUp_A 
ExtrnUp_B 
ExtrnUp_C 
ExtrnUp_D 
ExtrnUp_E 
ExtrnUp_F 
ExtrnUp_G 
ExtrnUp_H 
ExtrnUp_I 
ExtrnUp_J 
;;; =============
;;;  User Menus  
;;; =============
User_1_Title User Menu #1
User1_desc_A 
User1_macro_A 
User1_desc_B 
User1_macro_B 
User1_desc_C 
User1_macro_C 
User1_desc_D 
User1_macro_D 
User1_desc_E 
User1_macro_E 
User1_desc_F 
User1_macro_F 
User1_desc_G 
User1_macro_G 
User_2_Title User Menu #2
User2_desc_A 
User2_macro_A 
User2_desc_B 
User2_macro_B 
User2_desc_C 
User2_macro_C 
User2_desc_D 
User2_macro_D 
User2_desc_E 
User2_macro_E 
User2_desc_F 
User2_macro_F 
User2_desc_G 
User2_macro_G 
User_3_Title User Menu #3
User3_desc_A 
User3_macro_A 
User3_desc_B 
User3_macro_B 
User3_desc_C 
User3_macro_C 
User3_desc_D 
User3_macro_D 
User3_desc_E 
User3_macro_E 
User3_desc_F 
User3_macro_F 
User3_desc_G 
User3_macro_G 
User_4_Title User Menu #4
User4_desc_A 
User4_macro_A 
User4_desc_B 
User4_macro_B 
User4_desc_C 
User4_macro_C 
User4_desc_D 
User4_macro_D 
User4_desc_E 
User4_macro_E 
User4_desc_F 
User4_macro_F 
User4_desc_G 
User4_macro_G 
User_5_Title User Menu #5
User5_desc_A 
User5_macro_A 
User5_desc_B 
User5_macro_B 
User5_desc_C 
User5_macro_C 
User5_desc_D 
User5_macro_D 
User5_desc_E 
User5_macro_E 
User5_desc_F 
User5_macro_F 
User5_desc_G 
User5_macro_G 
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
ALT-A 
ALT-B 
ALT-C 
ALT-D 
ALT-E 
ALT-F 
ALT-G 
ALT-H 
ALT-I 
ALT-J 
ALT-K 
ALT-L 
ALT-M 
ALT-N 
ALT-O 
ALT-P 
ALT-Q 
ALT-R 
ALT-S 
ALT-T 
ALT-U 
ALT-V 
ALT-W 
ALT-X 
ALT-Y 
ALT-Z 
ALT-1 
ALT-2 
ALT-3 
ALT-4 
ALT-5 
ALT-6 
ALT-7 
ALT-8 
ALT-9 
ALT-0 
ALT-- 
ALT-= 
;;; ==========
;;;  CTRL A-Z 
;;; ==========
CTRL-A 
CTRL-B 
CTRL-C 
CTRL-D 
CTRL-E 
CTRL-F 
CTRL-G 
CTRL-H 
CTRL-I 
CTRL-J 
CTRL-K 
CTRL-L 
CTRL-M 
CTRL-N 
CTRL-O 
CTRL-P 
CTRL-Q 
CTRL-R 
CTRL-S 
CTRL-T 
CTRL-U 
CTRL-V 
CTRL-W 
CTRL-X 
CTRL-Y 
CTRL-Z 
CTRL-2 
CTRL-6 
CTRL-- 
CTRL-BkSp 
CTRL-[ 
CTRL-] 
CTRL-Enter 
CTRL-\ 
CTRL-PrtSc 
CTRL-Home 
CTRL-PgUp 
CTRL-Left 
CTRL-Right 
CTRL-End 
CTRL-PgDn 
;;; ============
;;;  Other Keys 
;;; ============
Home 
Up 
PgUp 
GreyMinus 
Left 
Right 
GreyPlus 
End 
Down 
PgDn 
Ins 
Del 
;;; =========
;;;  Fn Keys 
;;; =========
F1 
F2 
F3 
F4 
F5 
F6 
F7 
F8 
F9 
F10 
F11 
F12 
SHIFT-F1 
SHIFT-F2 
SHIFT-F3 
SHIFT-F4 
SHIFT-F5 
SHIFT-F6 
SHIFT-F7 
SHIFT-F8 
SHIFT-F9 
SHIFT-F10 
SHIFT-F11 
SHIFT-F12 
CTRL-F1 
CTRL-F2 
CTRL-F3 
CTRL-F4 
CTRL-F5 
CTRL-F6 
CTRL-F7 
CTRL-F8 
CTRL-F9 
CTRL-F10 
CTRL-F11 
CTRL-F12 
ALT-F1 
ALT-F2 
ALT-F3 
ALT-F4 
ALT-F5 
ALT-F6 
ALT-F7 
ALT-F8 
ALT-F9 
ALT-F10 
ALT-F11 
ALT-F12 