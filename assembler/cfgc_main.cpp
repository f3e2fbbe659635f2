// cfgc: assembles a control file into KES.PRM and KES_DEF.KBD.
#include "assembler/cfgc_driver.h"
#include "audit/control_audit.h"

int main(int argc, char** argv) { cfgc_run(argc, argv, count_unread_lines); }
