Port 2
; a comment line
RBuff 4096
CTRL-- <Minus>
FonBorderAttr 12
BorderAttr 9
 Mdm_Init_A ATZ
ALT-A	<RunProg> x
Bawd 9600
TermColor 300
Baud 14400
ScrlBakBuf 100
IEMSI_Name NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN
AutoDnld_A 12345678901234567890123
DNLDDIR C:\PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP
;LogFile
ALT-F8 <LOGFILE>
;BurstMenu
FonBurstMenu
Port 3
Port 4
MAILIN Z:\IN
Scripts SCR
DialTrans_A 1-555- ; local calls
CurtainColor 0x70
HelpLineColor 1Fh
IEMSI_Requests hot,news,FILES
IEMSI_Location Zürich
LogFile C:\KES\SESSION.LOG
SLOWMODEM 5
Schedule_J 1:00
Mdm_Inti_B ATZ
InterByteDelay 5
Schedule_A 0:0-3:0,MAILSchedMacro_A <Mail>
ALT-X <Exit>
