; s
FonBurstMenu
BurstMenu
Port 1
Port 4
 Baud 9600
Baud	1200
STATUSLINE
;STATUSLINE
User_2_Title
User2_desc_C 
Schedule_A 25:99-0:0,X
