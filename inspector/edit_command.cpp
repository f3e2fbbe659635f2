// cfgi edit: a record changed in an editor, as crontab -e changes a table:
// its control text goes to a private temporary file, the editor opens it,
// and what was changed is applied onto the record, listed, confirmed and
// written, the previous record kept beside it.
#include "inspector/argument_kinds.h"
#include "inspector/commands.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "disassembler/control_file_writer.h"
#include "inspector/control_apply.h"
#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/host_file.h"
#include "inspector/output_style.h"
#include "inspector/record_update.h"
#include "platform/host_calls.h"
#include "platform/host_path_files.h"
#include "platform/host_program.h"
#include "platform/terminal.h"
#include "support/dos.h"

namespace {

// The record path defaults to KES.PRM in the current folder; yes skips the question before saving,
// for --yes.
struct edit_options {
    std::string file = "KES.PRM";
    bool yes = false;
};

// Either key, or a negative value from terminal_key_read, ends a question in ask with 0, which
// every caller treats as not yes and not edit again.
constexpr int key_escape = 27;
constexpr int key_end_of_input = 4;  // Ctrl-D

// The editor the person chose: $VISUAL, else $EDITOR, else vi.
std::string chosen_editor() {
    // A variable set to the empty string counts as unset, so VISUAL="" falls through to EDITOR,
    // then to vi.
    for (const char* variable : {"VISUAL", "EDITOR"})
        if (const char* editor = std::getenv(variable); editor != nullptr && editor[0] != '\0') return editor;
    return "vi";
}

// Whether a person can answer a question: standard input is a terminal and
// its keys can be read.
bool person_at_terminal() { return host_isatty(0, host_input_name) == 1 && terminal_screen_fd() >= 0; }

// Asks on standard error and reads keys until one of `answers` (either
// case); 0 when none comes (Esc, Ctrl-D, nothing more to read).
char ask(const std::string& question, std::string_view answers) {
    // Flushed so the question is on screen before the wait for a key.
    std::cerr << question << std::flush;
    for (;;) {
        const int key = terminal_key_read();
        if (key < 0 || key == key_escape || key == key_end_of_input) {
            std::cerr << '\n';
            return 0;
        }
        // Capital letters are folded to lower case, so E answers "eq" as e. A key in neither case
        // of `answers` is ignored, and reading goes on.
        const char answer = static_cast<char>(key >= 'A' && key <= 'Z' ? key + ('a' - 'A') : key);
        if (answers.find(answer) != std::string_view::npos) {
            std::cerr << answer << '\n';
            return answer;
        }
    }
}

// A code that dos_error_text_of has no text for is named by its number, as "DOS error " and the
// code.
std::string reason_of(std::uint8_t code) {
    const char* text = dos_error_text_of(code);
    return text != nullptr ? text : "DOS error " + std::to_string(code);
}

// One edit from start to end. The destructor removes the temporary file, so every return from run,
// including the failures, leaves none behind. Copying is deleted so that two objects never remove
// the same file. options_ is a reference, so the options must outlive the session.
class edit_session {
public:
    edit_session(const edit_options& options, const output_style& style) : options_(options), style_(style) {}
    // temporary_ stays empty until the file is made, so a failure before that removes nothing.
    ~edit_session() {
        if (!temporary_.empty()) host_private_file_remove(temporary_);
    }
    edit_session(const edit_session&) = delete;
    edit_session& operator=(const edit_session&) = delete;

    int run() {
        std::string why;
        auto source = load_record_to_change(options_.file, why);
        if (!source) return trouble(why);
        // The text as first written is kept. An edited file identical to it byte for byte means
        // nothing was changed.
        const std::string text = control_file_bytes(source->record());
        const auto bytes = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        const private_file made = host_private_file_create("cfgi-edit", ".CTL", bytes);
        // A full disk is named before any error code.
        if (made.error != 0 || made.disk_full)
            return trouble("the text to edit cannot be written to a temporary file: " +
                           (made.disk_full ? std::string("the disk is full") : reason_of(made.error)));
        temporary_ = made.path;

        // The record as loaded, unchanged through the loop, is what the listed changes are
        // measured from.
        const prm_record before = source->record();
        std::vector<std::uint8_t> changed;
        for (;;) {
            if (!edit()) return exit_trouble;
            // A file longer than applied_file_limit is refused, not cut.
            const auto edited = read_whole_host_file(temporary_, applied_file_limit, why);
            if (!edited) return trouble(why + "; nothing written");
            if (std::string_view(edited->data(), edited->size()) == text) return no_change();
            // Each attempt starts again from the loaded bytes, so lines applied in a failed
            // attempt never carry over. The person's text stays in the temporary file for the next
            // round in the editor.
            changed = source->block;
            prm_record after{std::span<std::uint8_t>(changed)};
            const apply_result result = apply_control_file(std::string_view(edited->data(), edited->size()), after);
            if (result.problems.empty()) break;
            // Each problem is named as file:line:column: error, with the temporary file's path, so
            // the person can find the line when the editor opens again.
            for (const apply_problem& problem : result.problems)
                std::cerr << temporary_ << ":" << problem.line << ":" << problem.column << ": error: " << problem.message
                          << '\n';
            // For example, 1 gives "1 line cannot be applied" and 3 gives "3 lines cannot be
            // applied".
            const std::string count = std::to_string(result.problems.size()) +
                                      (result.problems.size() == 1 ? " line cannot" : " lines cannot") + " be applied";
            // With no one to ask, there is no second round.
            if (!person_at_terminal()) return trouble(count + "; nothing written");
            // q, Esc, Ctrl-D or the end of input all quit with exit_findings; only e loops back to
            // the editor.
            if (ask("cfgi edit: " + count + ". (e)dit again or (q)uit without saving? ", "eq") != 'e') {
                std::cerr << "cfgi edit: nothing written\n";
                return exit_findings;
            }
        }
        // The loop's record went out of scope, so a new one is made over the applied bytes.
        const prm_record after{std::span<std::uint8_t>(changed)};
        // The text can differ while the bytes stay the same, for example after a deleted line.
        // That still counts as no change.
        if (changed == source->block) return no_change();

        // The listing goes to standard output and the notes and question to standard error.
        // Flushing here keeps the listing ahead of them on a shared terminal.
        for (const std::string& line : change_lines(before, after, style_)) std::cout << line << '\n';
        std::cout.flush();
        for (const std::string& note : change_notes(before, after)) std::cerr << "cfgi edit: " << note << '\n';
        // --yes skips both the terminal check and the question.
        if (!options_.yes) {
            if (!person_at_terminal())
                return trouble("no terminal to confirm the changes on (--yes saves them without asking); nothing written");
            if (ask("cfgi edit: save these changes to " + escaped_bytes(options_.file) + "? (y)es or (n)o ", "yn") != 'y') {
                std::cerr << "cfgi edit: nothing written\n";
                return exit_findings;
            }
        }
        return save(*source, changed);
    }

private:
    int trouble(const std::string& message) const {
        std::cerr << "cfgi edit: " << message << '\n';
        return exit_trouble;
    }

    static int no_change() {
        std::cout << "no change\n";
        return exit_clean;
    }

    // Runs the editor on the temporary file; false when it failed (said).
    bool edit() const {
        const std::string editor = chosen_editor();
        // The shell takes the editor's words ("code --wait") and gives way to
        // the editor, so that a signal passed on reaches the editor itself;
        // the file goes as an argument of its own, never into the command text.
        const host_program_end end =
            host_program_run({"/bin/sh", "-c", "exec " + editor + " \"$@\"", editor, temporary_});
        if (!end.started) {
            trouble("the editor cannot be started (" + std::string(std::strerror(end.error)) + "); nothing written");
            return false;
        }
        // Only a normal exit with status 0 counts as success. Any other status, a signal, or an
        // unknown end is reported through trouble, and its return value is dropped here.
        if (end.exited && end.status == 0) return true;
        if (end.exited)
            trouble("the editor (" + editor + ") ended with status " + std::to_string(end.status) + "; nothing written");
        else if (end.signal != 0)
            trouble("the editor (" + editor + ") was ended by signal " + std::to_string(end.signal) + " (" +
                    strsignal(end.signal) + "); nothing written");
        else
            trouble("the end of the editor cannot be learnt (" + std::string(std::strerror(end.error)) +
                    "); nothing written");
        return false;
    }

    // Keeps the previous record beside the record, then writes the new one.
    int save(const record_source& source, std::vector<std::uint8_t>& changed) const {
        std::string why;
        // The file is re-read up to the size of the loaded block. A file that has grown past that
        // is refused by the read, and so it is reported as changed by another program.
        const auto now = read_whole_host_file(options_.file, source.block.size(), why);
        const std::span<const std::uint8_t> read = file_bytes(source);
        if (!now || !std::equal(now->begin(), now->end(), read.begin(), read.end(),
                                [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            return trouble(escaped_bytes(options_.file) + " was changed by another program while it was edited; nothing written");
        const std::string backup = options_.file + ".bak";
        // The back-up holds the bytes as first read, which the check above proved equal to the
        // file now on disk.
        if (auto failure = write_record_file(backup, read))
            return trouble(escaped_bytes(backup) + ": the back-up cannot be written: " + *failure + "; nothing written");
        // changed is cut, or filled with zeros, to the size the file had when it was loaded, so
        // the record keeps its length on disk.
        changed.resize(source.file_size);
        if (auto failure = write_record_file(options_.file, changed))
            return trouble(escaped_bytes(options_.file) + ": not written: " + *failure + "; the record is as it was (also in " +
                           escaped_bytes(backup) + ")");
        std::cout << escaped_bytes(options_.file) << " written; the previous record is kept as " << escaped_bytes(backup) << '\n';
        return exit_clean;
    }

    const edit_options& options_;
    output_style style_;
    std::string temporary_;
};

}  // namespace

// The options are shared with the callback so that they outlive this function. CLI11 fills them
// while it parses, and the callback runs after that.
void add_edit_command(CLI::App& app, cfgi_run& run) {
    auto options = std::make_shared<edit_options>();
    CLI::App* command = app.add_subcommand(
        "edit", "Change a parameter record in an editor: its control file, as cfgd would write it, opens in "
                "$VISUAL, else $EDITOR, else vi; when the editor ends, the lines changed are applied onto the "
                "record, listed and, on a terminal, confirmed; the previous record is kept as RECORD.bak.");
    command->add_option("RECORD", options->file, "the parameter record to change (default KES.PRM in the current folder)")
        ->type_name(record_only_argument);
    command->add_flag("-y,--yes", options->yes, "save the changes without asking (for scripts)");
    command->footer(
        "Exit status: 0 when the changes are saved or nothing changed, 1 when you chose not to save, 2 when lines "
        "cannot be applied without a terminal to ask on, the editor fails, there is no terminal to confirm on "
        "and no --yes, or the record cannot be read or written; nothing is written then.\n"
        "Lines that cannot be applied are named at their lines; on a terminal you may edit again. Every field "
        "can be set, also those cfgc does not read; a line deleted changes nothing. The temporary file (mode "
        "0600, in TMPDIR or /tmp) is removed on every way out.");
    // The session is a temporary, so its destructor removes the temporary file as soon as run
    // returns.
    command->callback([options, &run] { run.status = edit_session(*options, run.style()).run(); });
}
