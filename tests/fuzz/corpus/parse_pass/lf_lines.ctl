; lf
Port 2
Baud 19200
BorderAttr 300
ScrlBakBuf 99
KeyRef 70000
IEMSI_Requests NEWS FSED HUSH
<EndKestrel>
