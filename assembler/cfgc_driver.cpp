#include "assembler/cfgc_driver.h"

#include "assembler/control_loader.h"
#include "assembler/control_text.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "record/prm_image.h"
#include "support/console.h"
#include "support/screen.h"
#include "support/startup.h"
#include "support/text.h"

void end_marker_check() {
    text_upper(control_text.data());
    if (text_find(control_text.data(), "<ENDKESTREL>") != nullptr) return;
    // Both lines go out with their terminating NUL, as they always have.
    static constexpr char missing_marker[] = "\r\nWarning..  Warning.. No <EndKestrel> MACRO found";
    static constexpr char file_in_error[] =
        "\r\nCFGC.EXE has determined that this .CTL file is in error!";
    static_assert(sizeof missing_marker == 51 && sizeof file_in_error == 59);
    console_print(std::string_view(missing_marker, sizeof missing_marker));
    console_print(std::string_view(file_in_error, sizeof file_in_error));
}

void cfgc_run() {
    library_start();
    screen_init();
    if (prm_alloc() == 0) program_exit();

    // Without a start directory there is no place for KES.PRM: the run ends
    // like any other failed step.
    if (dir_current(start_directory.data()) != nullptr && load_control_file() != 0) {
        parse_control_text();
        prm_save();
        prm_file_close();  // the driver's close of KES.PRM: commits the staged file
        end_marker_check();
    }

    mem_free(prm_segment);
    prm_segment = 0;
    program_exit();
}
