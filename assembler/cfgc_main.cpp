// cfgc: assembles a control file into KES.PRM and KES_DEF.KBD.
#include "assembler/cfgc_driver.h"
#include "audit/control_audit.h"
#include "platform/host.h"

int main(int argc, char** argv) {
    host_start(argc, argv);
    cfgc_run(count_unread_lines);
}
