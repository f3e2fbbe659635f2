// cfgi preview: the record's windows and its logo screen on the terminal,
// drawn by the window layer on the DOS stand-in's screen, one page at a
// time; the terminal is as it was afterwards.
#include "inspector/argument_kinds.h"
#include "inspector/commands.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/field_json.h"
#include "inspector/preview_screen.h"
#include "inspector/record_source.h"
#include "platform/host_file_read.h"
#include "platform/keyboard.h"
#include "platform/terminal.h"
#include "platform/video.h"
#include "support/screen.h"

namespace {

struct preview_options {
    std::string file = "KES.PRM";
    bool json = false;
    file_kind unnamed = file_kind::record;
    int window = -1;  // the window record to start at; the logo screen without one
};

// The screen, the cursor and the keyboard as the preview found them, put
// back on every way out: once video memory is as it was, the terminal
// leaves the screen the preview drew on and shows its own again.
class screen_keeper {
public:
    screen_keeper() : segment_(screen_segment()), saved_(video_page_bytes), cursor_(video_get_cursor(0)) {
        video_load(segment_, 0, saved_);
    }
    ~screen_keeper() {
        video_set_cursor(0, cursor_.row, cursor_.column);
        video_store(segment_, 0, saved_);
        keyboard_release();
    }
    screen_keeper(const screen_keeper&) = delete;
    screen_keeper& operator=(const screen_keeper&) = delete;

private:
    static constexpr std::size_t video_page_bytes = 0x8000;  // the whole text buffer of the mode
    std::uint16_t segment_;
    std::vector<std::uint8_t> saved_;
    video_cursor_position cursor_;
};

// Waits for a key the way a DOS program does: the idle call between polls.
std::uint16_t next_key() {
    for (;;) {
        dos_idle();
        if (bios_key_waiting()) return bios_key_read();
    }
}

// The page a key leads to from `page`; -1 for a key that ends the preview.
int page_after(std::uint16_t key, int page) {
    const auto character = static_cast<char>(key & 0xFF);
    if (key == key_escape || character == 'q' || character == 'Q') return -1;
    if (key == key_right || key == key_down || key == key_page_down) return std::min(page + 1, preview_page_count - 1);
    if (key == key_left || key == key_up || key == key_page_up) return std::max(page - 1, 0);
    if (key == key_home) return preview_logo_page;
    if (key == key_end) return preview_page_count - 1;
    return page;
}

void print_json(const preview_options& options, const prm_record& record) {
    nlohmann::json windows = nlohmann::json::array();
    for (std::uint16_t window = 0; window < window_count; ++window) {
        // Fields as every command gives them; a window record without
        // keywords of its own names its bytes by the general window's.
        nlohmann::json fields = nlohmann::json::array();
        for (const window_keyed_byte& keyed : window_keyed_bytes) {
            const std::uint16_t offset = window_offset(window) + keyed.byte;
            const std::uint8_t value = record.byte(offset);
            const std::string_view keyword = window == window_fon ? keyed.fon : window == window_dial ? keyed.dial : keyed.general;
            fields.push_back({{"keyword", keyword},
                              {"offset", offset},
                              {"width", 1},
                              {"value", keyed.format == value_format::toggle ? nlohmann::json(value != 0) : nlohmann::json(value)}});
        }
        windows.push_back({{"window", window}, {"name", preview_window_name(window)}, {"fields", std::move(fields)}});
    }
    nlohmann::json logo = nullptr;
    if (const auto lines = preview_logo_lines(record)) {
        logo = nlohmann::json::array();
        for (const std::string& line : *lines) logo.push_back(utf8_text(line));
    }
    print_json_document({{"file", options.file}, {"windows", std::move(windows)}, {"logo", std::move(logo)}});
}

int run_preview(const preview_options& options) {
    std::string why;
    auto source = load_record_source(options.file, why, options.unnamed);
    if (!source) {
        std::cerr << "cfgi preview: " << why << '\n';
        return exit_trouble;
    }
    if (options.json) {
        print_json(options, source->record());
        return exit_clean;
    }
    if (!host_output_is_terminal()) {
        std::cerr << "cfgi preview: standard output is not a terminal (the preview is drawn on one; --json lists "
                     "the windows instead)\n";
        return exit_trouble;
    }
    if (terminal_screen_fd() < 0) {
        std::cerr << "cfgi preview: there is no terminal to draw on\n";
        return exit_trouble;
    }
    if (!terminal_draws()) {
        std::cerr << "cfgi preview: the terminal cannot address the cursor (TERM=dumb)\n";
        return exit_trouble;
    }
    // A copy the window layer works in: it keeps its state in the records.
    std::vector<std::uint8_t> copy(prm_size);
    const std::span<const std::uint8_t> image = source->record().image();
    const std::span<const std::uint8_t> kept = image.first(std::min<std::size_t>(image.size(), prm_size));
    std::copy(kept.begin(), kept.end(), copy.begin());
    prm_record record(copy);
    preview_window_items shown;

    screen_init();
    const screen_keeper keeper;
    int page = options.window >= 0 ? preview_window_page(static_cast<std::uint16_t>(options.window)) : preview_logo_page;
    preview_draw(record, page, options.file, shown);
    for (;;) {
        const int next = page_after(next_key(), page);
        if (next < 0) break;
        if (next == page) continue;
        preview_close(record, page);
        page = next;
        preview_draw(record, page, options.file, shown);
    }
    preview_close(record, page);
    return exit_clean;
}

}  // namespace

void add_preview_command(CLI::App& app, cfgi_run& run) {
    auto options = std::make_shared<preview_options>();
    CLI::App* command = app.add_subcommand(
        "preview", "Show a record's windows on the terminal as Kestrel draws them (frame style, border, title, "
                   "field, selector and display colours), one window record at a time, and its logo screen.");
    command->add_option("FILE", options->file, record_file_help)->type_name(record_argument);
    add_kind_option(*command, options->unnamed);
    command->add_option("--window", options->window, "start at this window record (0 to 49) instead of the logo")
        ->check(CLI::Range(0, static_cast<int>(window_count) - 1));
    command->add_flag("--json", options->json, "print the windows' colours and the logo as one JSON object instead");
    command->footer(
        "Keys: arrows, PgUp and PgDn step through the pages, Home and End go to the first and the last, q or Esc "
        "ends.\nExit status: 0 when the preview has ended, 2 when the file cannot be read or is no record, or "
        "standard output is not a terminal or cannot be written.\nNothing is written; the terminal is left as it was.");
    command->callback([options, &run] { run.status = run_preview(*options); });
}
