// cfgd: turns KES.PRM back into the control file KES.CTL.
#include "disassembler/cfgd_driver.h"
#include "platform/host.h"

int main(int argc, char** argv) {
    host_start(argc, argv);
    cfgd_run();
}
