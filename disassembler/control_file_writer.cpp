#include "disassembler/control_file_writer.h"

#include <iterator>
#include <string_view>

#include "disassembler/ctl_emitter.h"
#include "disassembler/section_writers.h"

namespace {

constexpr std::string_view prologue =
    "\r\n;                         Kestrel & Utilities (Tm)"
    "\r\n;                              1.86"
    "\r\n;"
    "\r\n;                       Kestrel Ascii Control File"
    "\r\n;                  Use CFGC.EXE to compile into KES.PRM"
    "\r\n;"
    "\r\n; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *"
    "\r\n;              KES.CTL is"
    "\r\n;                          A  Plain  Ascii  Text  File..."
    "\r\n;                          Use  a  Plain  Ascii  Text  Editor..."
    "\r\n; * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";

// The sections in the order of the file.
using section_writer = void (*)(const prm_record& record, ctl_output& out);
constexpr section_writer sections[] = {
    write_port_setup,      write_dialing_options, write_protocol_options, write_general_options,
    write_pointer_options, write_colour_options,  write_sub_directories,  write_modem_setup,
    write_handshake_setup, write_auto_engage,     write_auto_log_on,      write_event_schedules,
    write_auto_answer,     write_user_menus,      write_alt_keys,         write_ctrl_keys,
    write_other_keys,      write_function_keys,
};
static_assert(std::size(sections) == 18);

}  // namespace

void write_control_file(const prm_record& record, ctl_output& out) {
    write_block(out, prologue);
    for (const section_writer write_section : sections) write_section(record, out);
}
