// cfgd: turns KES.PRM back into the control file KES.CTL.
#include "disassembler/cfgd_driver.h"

int main(int argc, char** argv) { cfgd_run(argc, argv); }
