#include "assembler/cfgc_driver.h"

#include <array>
#include <memory>

#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "assembler/unread_lines_hint.h"
#include "platform/host.h"
#include "record/prm_record.h"
#include "support/console.h"
#include "support/dos.h"
#include "support/screen.h"
#include "support/startup.h"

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

// Load, parse, write and check the control file named by `word` (the first
// command-line word) in `text`, into `record`. With a counter of unread
// lines (and a person watching standard error), the run keeps what it read
// and looked up, and the hint counts from that: the file is read and parsed
// once.
void assemble_control_file(const char* word, control_text& text, prm_record& record,
                           unread_line_counter count_unread_lines) {
    // Without a start directory there is no place for KES.PRM: the run ends
    // like any other failed step.
    std::array<char, 70> start_directory{};
    if (dir_current(start_directory.data()) == nullptr) return;
    const std::unique_ptr<control_read_trace> trace =
        count_unread_lines != nullptr && unread_lines_hint_wanted() ? std::make_unique<control_read_trace>() : nullptr;
    control_file_name name{};
    if (load_control_file(word, name, text, trace.get()) == 0) return;

    if (trace != nullptr) text.observe(&trace->lookups);
    parse_control_text(text, record);
    text.observe(nullptr);
    const prm_save_result saved = prm_save(record, start_directory.data());
    prm_file_close(saved.handle);  // the driver's close of KES.PRM: commits the staged file
    // Counted before the end-marker check upper-cases the control text.
    const std::size_t unread = trace != nullptr ? count_unread_lines(text, record, *trace) : 0;
    end_marker_check(text);
    hint_unread_lines(name.data(), unread);
}

}  // namespace

void cfgc_run(int argc, char** argv, unread_line_counter count_unread_lines) {
    host_start(argc, argv);
    library_start();
    screen_init();
    // The run's own: the image block, and the control text in the program's
    // zeroed data (its 64 KiB and indexes stay out of memory until used).
    // Every step gets them as arguments.
    const mem_block prm_segment = prm_alloc();
    if (prm_segment == 0) program_exit();
    prm_record record(mem_bytes(prm_segment));
    static control_text text;

    assemble_control_file(command_args.table[0], text, record, count_unread_lines);

    mem_free(prm_segment);
    program_exit();
}
