// cfgc: assembles a control file into KES.PRM and KES_DEF.KBD.
#include "assembler/cfgc_driver.h"
#include "platform/host.h"

int main(int argc, char** argv) {
    host_start(argc, argv);
    cfgc_run();
}
