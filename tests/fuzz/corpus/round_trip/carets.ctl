; carets
AutoDnld_A ^X^B00^
AutoDnld_B ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
AutoMacro_A <Send>	ÿ
AutoAnswer_C RING^M^J
ALT-A ^[[A
CTRL-- <m>
CTRL-MINUS <x>
