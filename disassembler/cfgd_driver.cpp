/*
 * Runs one cfgd session: host and library start-up, the banner, then a wait for a yes or no. A yes
 * loads the parameter image and hands a record over it to the control-file writer. The keyboard is
 * released once the answer is in, and the output and image block are closed and released whether
 * or not the load succeeded.
 */
#include "disassembler/cfgd_driver.h"

#include <string_view>

#include "disassembler/control_file_writer.h"
#include "disassembler/ctl_file.h"
#include "disassembler/key_poll.h"
#include "disassembler/prm_loader.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "record/prm_record.h"
#include "support/console.h"
#include "support/dos.h"
#include "support/startup.h"
#include "support/text.h"

namespace {

constexpr std::string_view banner =
    "\r\n"
    "\t\t\t\t\"Dis-assemble KES.PRM\", Kestrel (Tm) Utility\r\n"
    "\t\t\t\t\tReads the parameter record KES.PRM\r\n"
    "\t\t\t\t\tand writes it out again as KES.CTL,\r\n"
    "\t\t\t\t\ta commented control file.\r\n"
    "\r\n"
    "CFGD for Kestrel  1.86 PRM files\r\n"
    "Dis-assemble KES.PRM data to an KES.CTL file utility\r\n"
    "\r\n"
    "Use CFGD.EXE to back up KES.PRM file, CFGC.EXE will use these\r\n"
    "CTL file when upgrading to future versions of Kestrel.\r\n"
    "See also CFGC.EXE, the CTL to PRM assembler.\r\n"
    "\r\n"
    "Continue? (Y/n)";

constexpr std::string_view write_label = "\r\n Write new CTL file: ";

constexpr char answer_yes = 'Y';
constexpr char answer_no = 'N';
constexpr char key_enter_char = 13;
constexpr char key_escape_char = 27;

}  // namespace

bool await_answer() {
    for (;;) {
        // A zero key means nothing was pressed, so the loop polls again; only the low byte is
        // taken as the character.
        const std::uint16_t key = key_poll();
        if (key == 0) continue;
        const char answer = char_upper(static_cast<char>(key & 0xFF));
        if (answer == answer_yes || answer == key_enter_char) return true;
        if (answer == answer_no || answer == key_escape_char) return false;
    }
}

void disassemble_prm() {
    // The image block is the driver's; the section writers get the record.
    mem_block prm_segment = 0;
    ctl_output ctl;
    // A zero result skips the write. The close and release below still run, with prm_segment still
    // 0 if the load never set it.
    if (prm_load(prm_segment, ctl) != 0) {
        // The record lives inside this block, so it is gone before prm_release frees the image it
        // was built over.
        const prm_record record(mem_bytes(prm_segment));
        console_print(write_label);
        console_print(ctl_file_name);
        write_control_file(record, ctl);
    }
    ctl_close(ctl);
    prm_release(prm_segment);
}

void cfgd_run(int argc, char** argv) {
    host_start(argc, argv);
    library_start();
    console_print(banner);
    const bool go_on = await_answer();
    // The keyboard is released before the disassembly starts and is not used after this point.
    keyboard_release();  // the wait for keys is over
    if (go_on) disassemble_prm();
    program_exit();
}
