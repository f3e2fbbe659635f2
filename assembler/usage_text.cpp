/*
 * Prints cfgc's banner and usage examples to the console, each text in a single console_print
 * call.
 */
#include "assembler/usage_text.h"

#include "support/console.h"

void print_banner() {
    console_print(
        "\r\n"
        "\"Assemble\" (*.CTL), Kestrel (Tm) Utility\r\n"
        "\t\t\t\t\tReads a plain-text control file\r\n"
        "\t\t\t\t\tand builds the parameter record\r\n"
        "\t\t\t\t\tand the default key macro table.\r\n"
        "\r\n"
        "CFGC  1.86, KES.CTL to KES.PRM utility\r\n"
        "CFGC.EXE assembles an ascii text control file (*.CTL) into\r\n"
        "a binary data file (KES.PRM) for Kestrel to use.\r\n"
        "See also CFGD.EXE, the PRM to CTL dis-assembler.\r\n");
}

// No line end follows the second example, so anything printed next must start its own line.
void print_usage() {
    console_print(
        "\r\nDefault Example: CFGC KES.CTL <CR>"
        "\r\nUpgrade Example: CFGC PRM2CTL.CTL <CR>");
}
