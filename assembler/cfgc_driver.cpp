#include "assembler/cfgc_driver.h"

#include <array>
#include <memory>

#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "assembler/unread_lines_hint.h"
#include "record/prm_record.h"
#include "support/console.h"
#include "support/dos.h"
#include "support/screen.h"
#include "support/startup.h"

namespace {

// The program's data: the control text, and the image block for the whole
// run (only the driver holds it; every step gets the record as an argument).
control_text loaded_text;
mem_block prm_segment = 0;

}  // namespace

void end_marker_check(control_text& text) {
    text.upper_case();
    if (text.find_exact("<ENDKESTREL>")) return;
    // Both lines go out with their terminating NUL, as they always have.
    static constexpr char missing_marker[] = "\r\nWarning..  Warning.. No <EndKestrel> MACRO found";
    static constexpr char file_in_error[] =
        "\r\nCFGC.EXE has determined that this .CTL file is in error!";
    static_assert(sizeof missing_marker == 51 && sizeof file_in_error == 59);
    console_print(std::string_view(missing_marker, sizeof missing_marker));
    console_print(std::string_view(file_in_error, sizeof file_in_error));
}

namespace {

// Load, parse, write and check. With a counter of unread lines (and a
// person watching standard error), the run keeps what it read and looked up,
// and the hint counts from that: the file is read and parsed once.
void assemble_control_file(prm_record& record, unread_line_counter count_unread_lines) {
    // Without a start directory there is no place for KES.PRM: the run ends
    // like any other failed step.
    std::array<char, 70> start_directory{};
    if (dir_current(start_directory.data()) == nullptr) return;
    const std::unique_ptr<control_read_trace> trace =
        count_unread_lines != nullptr && unread_lines_hint_wanted() ? std::make_unique<control_read_trace>() : nullptr;
    if (load_control_file(loaded_text, trace.get()) == 0) return;

    if (trace != nullptr) loaded_text.observe(&trace->lookups);
    parse_control_text(loaded_text, record);
    loaded_text.observe(nullptr);
    const prm_save_result saved = prm_save(record, start_directory.data());
    prm_file_close(saved.handle);  // the driver's close of KES.PRM: commits the staged file
    // Counted before the end-marker check upper-cases the control text.
    const std::size_t unread = trace != nullptr ? count_unread_lines(loaded_text, record, *trace) : 0;
    end_marker_check(loaded_text);
    hint_unread_lines(loaded_control_file_name(), unread);
}

}  // namespace

void cfgc_run(unread_line_counter count_unread_lines) {
    library_start();
    screen_init();
    prm_segment = prm_alloc();
    if (prm_segment == 0) program_exit();
    prm_record record(mem_bytes(prm_segment));

    assemble_control_file(record, count_unread_lines);

    mem_free(prm_segment);
    prm_segment = 0;
    program_exit();
}
