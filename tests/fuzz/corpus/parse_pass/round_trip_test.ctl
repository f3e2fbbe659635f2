; round trip
Port 3
Baud 38400
LockBaud
BorderAttr 15
BorderType 2
LeftFieldAttr 4
RightFieldAttr 5
DisplayATTR 31
TitleAttr 112
ITitleAttr 14
SelectorAttr 3
BurstMenu
TermColor 23
CurtainChar 177
HelpScreenLastErrorColor 79
FonBorderAttr 11
FonTitleAttr 113
DialBorderAttr 14
DialDisplayAttr 30
STATUSLINE
AUTOSAVE
ScrnBlank 5
ScrlBakBuf 32
KeyRef 1234
IEMSI_Name Jo Sample
IEMSI_Requests NEWS MAIL HOT
IEMSI_CRTDEF ANSI,24,80,0
EMSI_System_Address 1:2/3
PassWord_C secret
BossName_E Big Boss
BossBaud_A 9600
AfterMailMacro <RunProg>AFTER
LongDistanceDef_A 1-
DialModifier_D W
DialTrans_B 1-612-  1-
About_file ABOUT.TXT
FONDIR PHONES
DNLDDIR C:\DL
Mdm_Init_A ATZ^M
Mdm_Cmd_Line_Terminator ^M
Mdm_Res_Connect_C CONNECT 9600
AutoDnld_A ^X^B00
PreAutoM <Pre>
AutoMacro_A <Zmodem>
AutoLogOn_K login:
AutoLMacro_K <Send>guest
Schedule_A 0:0-3:0,MAIL
SchedMacro_I <RunProg>QM
AutoAnswer_B FAX^A
AutoAnsMac_B <RunProg>BGFAX
DefaultMac <Hangup>
ExtrnDn_A dsz rz
ExtrnUp_J dsz sz %F
User_2_Title Mail
User2_desc_C Poll
User2_macro_C <RunProg>POLL
ALT-D ATDT555-0100^M
CTRL-Home <Top>
Del <Del>
SHIFT-F12 <SF12>
CTRL-MINUS <Minus>
CTRL-LBRKT <L>
CTRL-RBRKT <R>
CTRL-SLASH <S>
AutoDnld_C x^žy
AutoMacro_B <Send>	X
AutoLMacro_A <Send>
ALT-X <EndKestrel>
