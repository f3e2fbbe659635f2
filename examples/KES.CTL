; KES.CTL - Kestrel control file, assembled by CFGC into KES.PRM.
;
; Each setting is a line of its own: the keyword at the very start of the
; line, one blank, then the value up to the end of the line.
;   - Keywords may be written in any letter case; values keep theirs.
;   - A semicolon starts a comment, also behind a value.
;   - The first line of the file is never read as a setting: keep it a
;     comment.
;   - Where one keyword is contained in another (TitleAttr in ITitleAttr,
;     Baud in LockBaud, BorderAttr in FonBorderAttr) put the shorter one
;     first, as in this file.

;--- Serial port -------------------------------------------------------
Port 1                  ; 1 to 4 for COM1 to COM4
Baud 19200              ; 300 1200 2400 4800 9600 19200 38400 57600 115200
LockBaud                ; keep the port at this speed after a connect

;--- Window colours (attribute bytes, decimal) --------------------------
BorderAttr 7
TitleAttr 120
ITitleAttr 10
SelectorAttr 2
FonBorderAttr 11
DialBorderAttr 14

;--- Screen --------------------------------------------------------------
TermColor 7
STATUSLINE              ; show the status line
ScrnBlank 5             ; minutes before the screen blanks
ScrlBakBuf 32           ; scroll-back buffer, at most 64

;--- Modem ---------------------------------------------------------------
Mdm_Init_A ATZ^M
Mdm_Dial_Prefix ATDT
Mdm_Hangup ~~~+++~~~ATH0^M
Mdm_Res_OK OK
Mdm_Res_Busy BUSY

;--- Directories (relative names are taken below the start directory) ---
DNLDDIR DOWNLOAD
CAPTURES CAPTURE

;--- IEMSI log-on ----------------------------------------------------------
IEMSI_Name Jo Sample

;--- Key macros --------------------------------------------------------------
ALT-D ATDT555-0100^M
; The last macro carries the end marker that tells CFGC the file is complete.
ALT-Z <EndKestrel>
