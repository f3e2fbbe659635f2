// Every host call of a whole run made to fail in turn: of cfgc, of cfgd
// answered from a pipe, of cfgd on a terminal of its own (its keyboard,
// its screen and the critical-error prompt, which no pipe reaches), and of
// the companion's commands that change a record (cfgi set, apply, and edit
// with a script as its editor). Each run must end normally and in time,
// leave on disk either the old file untouched or a complete new one (byte
// for byte the golden file of the inputs, which the tests hold written from
// the record's layout and cfgd's texts), leave no temporary file behind
// (and remove the one a killed run left), put the terminal back as it found
// it, report a failure it reports with the DOS text of the injected error,
// and tell every failure that changed what it wrote: on standard output, in
// the error box (whose text goes to standard error without a terminal), or
// on standard error. The DOS programs end with exit status 0 always; the
// companion with 0 when it wrote the new record and 2 when it did not. Reads and writes are
// also made short, one at a time: the run must then give the result of a
// run without a fault. Every rule must have found a call to act on; the last
// round of each sweep goes past the last call, proved by the run's own
// counts of host calls. cfgi's check, show and diff are swept the same way:
// each round gives the golden listing, or says what failed and ends with
// exit status 2 (having written part of the listing at most), or, for a
// directory it could not look at, says so in that directory's finding; it
// never writes a file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/parse_golden.h"
#include "common/terminal_process.h"
#include "common/test_support.h"

namespace {

using kes_test::run_program;
using kes_test::temp_dir;

constexpr std::size_t record_size = kes_test::record_size;
constexpr std::size_t key_table_at = 7954;
constexpr std::size_t key_table_size = 11120;
constexpr double time_limit = 30;  // a round takes well under a second, also under the sanitizers

// The control text of tests/golden/fault_sweep_record.txt.
const std::string control_text =
    "; fault sweep\r\n"
    "Port 2\r\n"
    "DnldDir DOWN\r\n"
    "MailIn IN\\NEW\r\n"
    "ALT-X <EndKestrel>\r\n";

const std::string old_record(record_size, '\x5A');
const std::string old_key_table(key_table_size, '\x33');
const std::string old_control_file = "\r\n; the old control file\r\n";

// The runs that are swept. The companion's change the record cfgd reads
// (below) in three fields: Baud 19200, RBuff 16384, DropDTR off.
enum class sweep_run : unsigned char {
    cfgc,              // cfgc KES, C:\KES holding KES.CTL and old KES.PRM and KES_DEF.KBD
    cfgd,              // echo y | cfgd, C:\KES holding a KES.PRM that cfgc made and an old KES.CTL
    cfgd_on_terminal,  // cfgd on a terminal answered y, and f at DOS's critical-error prompt (below)
    cfgi_check,        // cfgi check KES.CTL, C:\KES holding the control text
    cfgi_show,         // cfgi show, C:\KES holding the record of an empty control file
    cfgi_diff,         // cfgi diff KES.PRM B.PRM, the same record and one that differs from it
    cfgi_set,          // cfgi set KES.PRM Baud=19200 RBuff=16384 DropDTR=off
    cfgi_apply,        // cfgi apply CHANGE.CTL, which holds the three lines
    cfgi_edit,         // cfgi edit --yes, the editor a script that edits the three lines (TMPDIR: C:\TMP)
};
const char* name_of(sweep_run run) {
    switch (run) {
        case sweep_run::cfgc: return "cfgc";
        case sweep_run::cfgd: return "cfgd";
        case sweep_run::cfgd_on_terminal: return "cfgd_on_terminal";
        case sweep_run::cfgi_check: return "cfgi_check";
        case sweep_run::cfgi_show: return "cfgi_show";
        case sweep_run::cfgi_diff: return "cfgi_diff";
        case sweep_run::cfgi_set: return "cfgi_set";
        case sweep_run::cfgi_apply: return "cfgi_apply";
        case sweep_run::cfgi_edit: return "cfgi_edit";
    }
    return "?";
}
// The companion's runs that only look: they write no file.
bool only_looks(sweep_run run) {
    return run == sweep_run::cfgi_check || run == sweep_run::cfgi_show || run == sweep_run::cfgi_diff;
}
// The companion's runs that change a record.
bool changes_record(sweep_run run) {
    return run == sweep_run::cfgi_set || run == sweep_run::cfgi_apply || run == sweep_run::cfgi_edit;
}

const std::string change_lines = "\r\nBaud 19200\r\nRBuff 16384\r\n;DropDTR \r\n";
const std::string edit_script =
    "#!/bin/sh\n"
    "sed -i -e 's/^Baud 2400\\r$/Baud 19200\\r/' -e 's/^RBuff 8192\\r$/RBuff 16384\\r/' "
    "-e 's/^DropDTR \\r$/;DropDTR \\r/' \"$1\"\n";

// On the terminal, the second write of KES.CTL (it goes out 4096 bytes at a
// time) meets an input/output error, so that DOS's critical-error prompt
// draws its banner and reads a key. The
// keys are typed at once; the carriage returns serve rounds in which the
// terminal stays in line mode.
constexpr const char* terminal_base_fault = "write#2:KES.CTL:EIO";
constexpr const char* terminal_keys = "y\rf\r";

// The id of a process that has ended: the temporary file a run killed
// outright would have left beside its output. Every run removes it.
const std::string& gone_process() {
    static const std::string pid = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return std::to_string(child);
    }();
    return pid;
}
std::string left_by_a_killed_run(sweep_run run) {
    return (run == sweep_run::cfgc || changes_record(run) ? ".KES.PRM." : ".KES.CTL.") + gone_process() + "-1.tmp";
}

std::string text_of(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// What cfgc must write from the control text in C:\KES, from the golden
// files: KES.PRM but for the logo and the banner text, which are ours (the
// record tests check them by their properties), and KES_DEF.KBD whole.
const std::vector<std::uint8_t>& golden_record() {
    static const std::vector<std::uint8_t> record = [] {
        std::vector<std::uint8_t> image = kes_test::empty_record();
        kes_test::apply_golden(image, "fault_sweep_record.txt");
        return image;
    }();
    return record;
}
const std::string& golden_key_table() {
    static const std::string keys = text_of(golden_record()).substr(key_table_at, key_table_size);
    return keys;
}
// Whether `record` is the golden record, its logo and banner text as they are.
bool is_golden_record(const std::string& record) {
    if (record.size() != record_size) return false;
    std::vector<std::uint8_t> want = golden_record();
    std::copy_n(record.begin() + kes_test::logo_at, kes_test::logo_area, want.begin() + kes_test::logo_at);
    for (std::size_t at = kes_test::banner_at + 1; at < kes_test::banner_at + kes_test::banner_field && record[at] != 0; ++at)
        want[at] = static_cast<std::uint8_t>(record[at]);
    return record == text_of(want);
}

// What cfgd reads: the record of an empty control file assembled in C:\KES,
// from the golden files (a zero logo, no banner text); and what it must
// write of it, the golden control file of the defaults.
const std::string& defaults_record() {
    static const std::string record = [] {
        std::vector<std::uint8_t> image = kes_test::empty_record();
        for (std::size_t n = 0; n < 9; ++n) kes_test::put_text(image, 19074 + 70 * n, "C:\\KES");
        return text_of(image);
    }();
    return record;
}
// What the companion's runs write: that record with the three fields changed
// (the baud code 6 for 19200, the word 16384, the switch off), and the
// previous record kept as KES.PRM.bak by cfgi edit.
const std::string& changed_record() {
    static const std::string record = [] {
        std::string image = defaults_record();
        image[4824] = 6;
        image[4859] = 0x00;
        image[4860] = 0x40;
        image[4870] = 0;
        return image;
    }();
    return record;
}
const std::string& complete_control_file() {
    static const std::string text = kes_test::read_file(kes_test::source_dir() + "/tests/golden/cfgd_defaults.ctl");
    return text;
}

// What cfgi's runs are given and what they must print, from the golden
// files and the texts of cfgi's messages: check finds the two missing
// directories of the control text (names shown escaped); show lists the
// record of an empty control file; diff finds the baud code changed, and a
// byte of the reserved area that no field shows.
const std::string& differing_record() {
    static const std::string record = [] {
        std::string changed = defaults_record();
        changed[4824] = 6;           // Baud: 2400 -> 19200
        changed[42184 + 5] = '\x01';  // reserved
        return changed;
    }();
    return record;
}
struct cfgi_answer {
    int exit_code;
    std::string out;
};
cfgi_answer golden_answer(sweep_run run) {
    switch (run) {
        case sweep_run::cfgi_check:
            return {0,
                    "KES.CTL:3:1: note: C:\\\\KES\\\\DOWN does not exist; cfgc creates it [dir]\n"
                    "KES.CTL:4:1: note: IN\\\\NEW does not exist; cfgc creates it [dir]\n"
                    "KES.CTL: 4 lines looked at, every one read as written; 2 notes\n"};
        case sweep_run::cfgi_show:
            return {0, kes_test::read_file(kes_test::source_dir() + "/tests/golden/show_defaults.txt")};
        case sweep_run::cfgi_diff:
            return {1, "Baud: 2400 -> 19200\n1 byte differs outside the fields shown (--all lists them)\n"};
        default:
            return {};
    }
}

// What one run left: its console, its files, the terminal, and the counts
// of host calls the layer wrote at its exit.
struct sweep_round {
    int exit_code = -1;
    bool timed_out = false;
    std::string out;
    std::string err;
    std::map<std::string, std::string> outputs;  // the files the run writes, by name
    std::vector<std::string> left_behind;        // names that were not there before
    bool killed_runs_file_left = false;
    bool modes_restored = true;
    std::map<std::string, unsigned> counts;
    bool record_written = false;  // a companion's run wrote the new record
};

std::map<std::string, unsigned> read_counts(const std::string& path) {
    std::map<std::string, unsigned> counts;
    std::istringstream lines(kes_test::read_file(path));
    std::string name;
    unsigned count = 0;
    while (lines >> name >> count) counts[name] = count;
    return counts;
}

// One run on a fresh copy of the old files, with `rule` (may be empty).
sweep_round run_round(sweep_run run, const std::string& rule) {
    temp_dir drive;
    const std::string dir = drive / "KES";
    kes_test::make_dirs(dir);
    const std::string left = left_by_a_killed_run(run);
    if (!only_looks(run)) kes_test::write_file(dir + "/" + left, "half");
    const std::string counts = drive / "counts";
    std::vector<std::pair<std::string, std::string>> env{{"KES_DRIVE_C", drive.path}, {"KES_FAULT_COUNT", counts}};
    std::string faults = run == sweep_run::cfgd_on_terminal ? terminal_base_fault : "";
    if (!rule.empty()) faults += (faults.empty() ? "" : ";") + rule;
    if (!faults.empty()) env.emplace_back("KES_FAULT", faults);

    sweep_round round;
    std::vector<std::string> outputs;
    if (only_looks(run)) {
        std::vector<std::string> args;
        if (run == sweep_run::cfgi_check) {
            kes_test::write_file(dir + "/KES.CTL", control_text);
            args = {"check", "KES.CTL"};
            outputs = {"KES.CTL"};
        } else {
            kes_test::write_file(dir + "/KES.PRM", defaults_record());
            args = {"show"};
            outputs = {"KES.PRM"};
            if (run == sweep_run::cfgi_diff) {
                kes_test::write_file(dir + "/B.PRM", differing_record());
                args = {"diff", "KES.PRM", "B.PRM"};
                outputs.push_back("B.PRM");
            }
        }
        const auto result = run_program(kes_test::cfgi_path(), args, dir, env, "", time_limit);
        round.exit_code = result.exit_code;
        round.timed_out = result.timed_out;
        round.out = result.out;
        round.err = result.err;
    } else if (run == sweep_run::cfgc) {
        kes_test::write_file(dir + "/KES.CTL", control_text);
        kes_test::write_file(dir + "/KES.PRM", old_record);
        kes_test::write_file(dir + "/KES_DEF.KBD", old_key_table);
        const auto result = run_program(kes_test::cfgc_path(), {"KES"}, dir, env, "", time_limit);
        round.exit_code = result.exit_code;
        round.timed_out = result.timed_out;
        round.out = result.out;
        round.err = result.err;
        outputs = {"KES.PRM", "KES_DEF.KBD"};
    } else if (changes_record(run)) {
        kes_test::write_file(dir + "/KES.PRM", defaults_record());
        std::vector<std::string> args{"set", "KES.PRM", "Baud=19200", "RBuff=16384", "DropDTR=off"};
        if (run == sweep_run::cfgi_apply) {
            kes_test::write_file(dir + "/CHANGE.CTL", change_lines);
            args = {"apply", "CHANGE.CTL"};
        }
        if (run == sweep_run::cfgi_edit) {
            const std::string editor = drive / "EDITOR.SH";
            kes_test::write_file(editor, edit_script);
            ::chmod(editor.c_str(), 0755);
            kes_test::make_dirs(drive / "TMP");
            env.insert(env.end(), {{"EDITOR", editor}, {"VISUAL", ""}, {"TMPDIR", drive / "TMP"}});
            args = {"edit", "--yes"};
        }
        const auto result = run_program(kes_test::cfgi_path(), args, dir, env, "", time_limit);
        round.exit_code = result.exit_code;
        round.timed_out = result.timed_out;
        round.out = result.out;
        round.err = result.err;
        outputs = {"KES.PRM"};
        if (run == sweep_run::cfgi_edit) outputs.emplace_back("KES.PRM.bak");
    } else {
        kes_test::write_file(dir + "/KES.PRM", defaults_record());
        kes_test::write_file(dir + "/KES.CTL", old_control_file);
        if (run == sweep_run::cfgd) {
            const auto result = run_program(kes_test::cfgd_path(), {}, dir, env, "y", time_limit);
            round.exit_code = result.exit_code;
            round.timed_out = result.timed_out;
            round.out = result.out;
            round.err = result.err;
        } else {
            kes_test::terminal_process terminal(kes_test::cfgd_path(), {}, dir, env);
            terminal.type(terminal_keys);
            const auto end = terminal.finish(time_limit);
            round.exit_code = end.result.exit_code;
            round.timed_out = end.timed_out;
            round.out = end.result.out;
            round.err = end.result.err;
            round.modes_restored = kes_test::same_modes(terminal.modes(), terminal.started_modes());
        }
        outputs = {"KES.CTL"};
    }
    for (const std::string& name : outputs) round.outputs[name] = kes_test::read_file(dir + "/" + name);
    round.record_written = changes_record(run) && round.outputs["KES.PRM"] == changed_record();
    if (run == sweep_run::cfgi_edit)
        for (const auto& name : kes_test::listing(drive / "TMP")) round.left_behind.push_back("TMP/" + name);
    const std::set<std::string> known =
        only_looks(run) ? std::set<std::string>(outputs.begin(), outputs.end())
                     : std::set<std::string>{"KES.CTL", "KES.PRM", "KES_DEF.KBD", "DOWN", "IN", "CHANGE.CTL", "KES.PRM.bak"};
    for (const auto& name : kes_test::listing(dir)) {
        if (name == left)
            round.killed_runs_file_left = true;
        else if (!known.contains(name))
            round.left_behind.push_back(name);
    }
    round.counts = read_counts(counts);
    return round;
}

// Whether each output is the complete new file, byte for byte as the golden
// files say, or (unless `complete_only`) the old file untouched.
void expect_old_or_complete(sweep_run run, const sweep_round& round, bool complete_only = false) {
    if (changes_record(run)) {
        const std::string& record = round.outputs.at("KES.PRM");
        EXPECT_TRUE(record == changed_record() || (!complete_only && record == defaults_record()))
            << "KES.PRM of " << record.size() << " bytes is neither the old record nor the changed one";
        // The previous record, kept before the new one is written, is whole.
        if (run == sweep_run::cfgi_edit) {
            const std::string& backup = round.outputs.at("KES.PRM.bak");
            EXPECT_TRUE(backup == defaults_record() || (backup.empty() && record == defaults_record()))
                << "KES.PRM.bak of " << backup.size() << " bytes";
        }
        // The exit status says whether the record was written, and whether
        // what cfgi said of it reached standard output.
        const bool said = round.err.find("standard output cannot be written") == std::string::npos;
        EXPECT_EQ(round.exit_code, round.record_written && said ? 0 : 2) << round.err;
        return;
    }
    if (run == sweep_run::cfgc) {
        const std::string& record = round.outputs.at("KES.PRM");
        EXPECT_TRUE(is_golden_record(record) || (!complete_only && record == old_record))
            << "KES.PRM of " << record.size() << " bytes is neither the old record nor the golden one";
        const std::string& keys = round.outputs.at("KES_DEF.KBD");
        EXPECT_TRUE(keys == golden_key_table() || (!complete_only && keys == old_key_table))
            << "KES_DEF.KBD of " << keys.size() << " bytes is neither the old table nor the golden one";
        return;
    }
    const std::string& text = round.outputs.at("KES.CTL");
    EXPECT_TRUE(text == complete_control_file() || (!complete_only && text == old_control_file))
        << "KES.CTL of " << text.size() << " bytes is neither the old file nor the golden one";
}

// The DOS texts a failure can be reported with: those of the codes that host
// failures become.
constexpr std::array<std::string_view, 13> dos_texts = {
    "File Not Found",   "Path Not Found",       "Too Many Open Files", "Access Denied",
    "Invalid Handle",   "Insufficient Memory",  "Invalid Drive",       "Disk Write-Protected",
    "Drive not ready",  "Write error",          "Read error",          "General failure",
    "Sharing Violation",
};
// The programs' own words for a file they did not write.
constexpr std::array<std::string_view, 6> program_texts = {
    "Disk full: the file was not written", "The file was not written", "PRM file SIZE error",
    "KES.PRM is not a Kestrel parameter file", "the disk is full", "cannot be read",
};

// What a run said of failures: a text on a line of its own, on standard output; or
// on standard error, where the error box says "DOS Error: TEXT NAME" when
// nobody sees it, and the layer says what no DOS call reports after the
// program's name.
struct said {
    std::vector<std::string> reports;  // the DOS texts and the programs' own words among them
    std::multiset<std::string> told;   // every line that tells of a failure
};

std::vector<std::string> lines_of(const std::string& text, std::string_view end) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t at = text.find(end, start);
        lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + end.size();
    }
    return lines;
}

said said_in(const sweep_round& round) {
    said result;
    for (const std::string& line : lines_of(round.out, "\r\n")) {
        for (const auto& texts : {std::span<const std::string_view>(dos_texts), std::span<const std::string_view>(program_texts)}) {
            for (std::string_view text : texts) {
                if (line != text) continue;
                result.reports.push_back(line);
                result.told.insert(line);
            }
        }
    }
    for (std::string line : lines_of(round.err, "\n")) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.starts_with("DOS Error: ")) {
            const std::string_view box = std::string_view(line).substr(11);
            for (std::string_view text : dos_texts) {
                if (box == text || box.starts_with(std::string(text) + " ")) result.reports.emplace_back(text);
            }
            result.told.insert(line);
        } else if (line.starts_with("cfgc: ") || line.starts_with("cfgd: ")) {
            result.told.insert(line);
        } else if (line.starts_with("cfgi ") || line.starts_with("cfgi: ")) {
            // The companion names the DOS text of a failure inside its line.
            for (const auto& texts : {std::span<const std::string_view>(dos_texts), std::span<const std::string_view>(program_texts)})
                for (std::string_view text : texts)
                    if (line.find(": " + std::string(text)) != std::string::npos) result.reports.emplace_back(text);
            result.told.insert(line);
        }
    }
    return result;
}

struct sweep_case {
    sweep_run run;
    const char* service;
    const char* file;   // only calls about this file fail; nullptr for every call of the service
    const char* error;
    // The text a failure of this service is reported with on the console or
    // in the box, where the run reports one; nullptr where it never does.
    const char* report;
    const char* other_report = nullptr;  // where some of its calls are reported otherwise
    // A long sweep is cut into shards that run side by side: shard k of n
    // makes calls k + 1, k + 1 + n, k + 1 + 2n, ... fail.
    unsigned shard = 0;
    unsigned shards = 1;
};

std::string case_name(const sweep_case& c) {
    return std::string(name_of(c.run)) + "_" + c.service + (c.file ? std::string("_") + c.file : "") + "_" + c.error +
           (c.shards > 1 ? "_" + std::to_string(c.shard + 1) + "of" + std::to_string(c.shards) : "");
}

// Names the case in test listings and failure messages.
void PrintTo(const sweep_case& c, std::ostream* out) {
    *out << name_of(c.run) << ' ' << c.service << (c.file ? std::string(":") + c.file : "") << ':' << c.error;
    if (c.shards > 1) *out << " (shard " << c.shard + 1 << " of " << c.shards << ')';
    if (c.report) {
        *out << " reported as \"" << c.report << '"';
    } else {
        *out << " never reported";
    }
}

// A folder lists its names in an order of the host's choosing, in which the
// temporary file of a run (its name holds the process id) may come before or
// after the name looked up: two runs may then differ by a call or two. The
// sweep allows for that many.
constexpr unsigned listing_order_slack = 4;

class fault_sweep : public ::testing::TestWithParam<sweep_case> {};

TEST_P(fault_sweep, EveryFailureEndsCleanlyAndIsTold) {
    KES_NEEDS_FAULT_TABLE();
    const sweep_case param = GetParam();
    const bool shortened = std::string_view(param.error) == "short";
    const sweep_round clean = run_round(param.run, "");
    ASSERT_EQ(clean.exit_code, 0) << clean.out << clean.err;
    ASSERT_TRUE(!changes_record(param.run) || clean.record_written);
    ASSERT_FALSE(clean.timed_out);
    ASSERT_TRUE(clean.left_behind.empty()) << clean.left_behind.front();
    EXPECT_FALSE(clean.killed_runs_file_left);
    // Without a fault of its own (the terminal's run has one, which keeps
    // the old KES.CTL), a run writes the golden files.
    if (param.run != sweep_run::cfgd_on_terminal) expect_old_or_complete(param.run, clean, true);
    ASSERT_TRUE(clean.counts.contains(param.service)) << "no count for " << param.service;
    const said clean_said = said_in(clean);
    // Only the terminal's run has a failure of its own: its critical error.
    ASSERT_EQ(clean_said.reports, std::vector<std::string>(param.run == sweep_run::cfgd_on_terminal ? 1 : 0, "Write error"))
        << clean.out;
    const unsigned calls = clean.counts.at(param.service);
    // The swept rule comes after the terminal's own.
    const std::string swept_rule = param.run == sweep_run::cfgd_on_terminal ? "rule2" : "rule1";

    // Call 1, 2, ... (those of its shard) fails in turn, until a round whose
    // rule no longer finds a call to fail: that round went past the last
    // call of its run, and must give the result of the run without the fault.
    bool reported = false;
    unsigned failing_rounds = 0;
    for (unsigned nth = 1 + param.shard;; nth += param.shards) {
        const std::string rule = std::string(param.service) + "#" + std::to_string(nth) +
                                 (param.file ? std::string(":") + param.file : "") + ":" + param.error;
        SCOPED_TRACE(rule);
        const sweep_round round = run_round(param.run, rule);
        ASSERT_FALSE(round.timed_out) << "the run did not end";
        if (!changes_record(param.run)) {
            EXPECT_EQ(round.exit_code, 0);  // the companion's is checked with its record
        }
        expect_old_or_complete(param.run, round);
        if (shortened) {
            // A short transfer is no failure: the run gives what it gives without one.
            EXPECT_EQ(round.out, clean.out);
            EXPECT_EQ(round.err, clean.err);
            EXPECT_EQ(round.outputs, clean.outputs);
        }
        EXPECT_TRUE(round.left_behind.empty()) << "left behind: " << round.left_behind.front();
        EXPECT_TRUE(round.modes_restored) << "the terminal's modes are not as they were";

        const said round_said = said_in(round);
        for (const std::string& text : round_said.reports) {
            const bool expected = (param.report && text == param.report) ||
                                  (param.other_report && text == param.other_report) ||
                                  std::find(clean_said.reports.begin(), clean_said.reports.end(), text) !=
                                      clean_said.reports.end();
            EXPECT_TRUE(expected) << "reported as \"" << text << "\":\n" << round.out << round.err;
            reported = reported || (param.report && text == param.report);
        }
        const bool injected = round.counts.contains(swept_rule) && round.counts.at(swept_rule) == 1;
        if (injected) {
            ++failing_rounds;
            // A failure that changed what the run wrote must be told.
            std::multiset<std::string> new_lines;
            for (const std::string& line : round_said.told) {
                if (round_said.told.count(line) > clean_said.told.count(line)) new_lines.insert(line);
            }
            if (round.outputs != clean.outputs) {
                EXPECT_FALSE(new_lines.empty()) << "a failure that changed the files went untold:\n"
                                                << round.out << "\n" << round.err;
            }
        }
        if (!injected && (param.file != nullptr || nth > calls)) {
            EXPECT_EQ(round.out, clean.out);
            EXPECT_EQ(round.outputs, clean.outputs);
            break;
        }
        ASSERT_LT(nth, calls + listing_order_slack + param.shards) << "the rule still finds calls to fail";
    }
    EXPECT_GT(failing_rounds, 0u) << "the rule never found a call to act on";
    if (param.file == nullptr) {
        EXPECT_GE(failing_rounds + listing_order_slack, (calls - param.shard + param.shards - 1) / param.shards)
            << "rounds whose rule found no call before the last";
    }
    if (param.report) {
        EXPECT_TRUE(reported) << "no round reported " << param.report;
    }
}

// Every service a run calls, with an error it may meet and the text it is
// reported with: an input/output error is a "Write error" while writing
// (also a close or an fsync, which lose written data), a "Read error" while
// reading and a "General failure" otherwise; permission refused is "Access
// Denied"; a full disk is a short write. A working directory the host
// cannot tell cannot be named in DOS. Failures that cost nothing are not
// reported: those in looking for the temporary files of killed runs
// (readdir, kill, unlink), in telling a terminal from a file (isatty), a
// directory that cannot be made (passed over, as on DOS), the lock on the
// folder, and the ones named. Reads and writes are also made short.
const std::array program_cases = {
    sweep_case{sweep_run::cfgc, "open", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgc, "read", nullptr, "EIO", "Read error"},  // the control file: nothing is assembled
    sweep_case{sweep_run::cfgc, "write", nullptr, "EIO", "Write error"},
    sweep_case{sweep_run::cfgc, "write", nullptr, "ENOSPC", "Disk full: the file was not written"},
    sweep_case{sweep_run::cfgc, "close", nullptr, "EIO", "Write error"},
    sweep_case{sweep_run::cfgc, "stat", nullptr, "EACCES", "Access Denied"},
    sweep_case{sweep_run::cfgc, "fstat", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgc, "fcntl", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgc, "mkdir", nullptr, "EACCES", nullptr},
    sweep_case{sweep_run::cfgc, "rename", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgc, "unlink", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgc, "fsync", nullptr, "EIO", "Write error"},
    sweep_case{sweep_run::cfgc, "fchmod", nullptr, "EPERM", "Access Denied"},
    sweep_case{sweep_run::cfgc, "opendir", nullptr, "EACCES", "Access Denied"},
    sweep_case{sweep_run::cfgc, "readdir", nullptr, "EIO", "Read error"},
    sweep_case{sweep_run::cfgc, "closedir", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgc, "realpath", nullptr, "EIO", nullptr},  // the folder is kept as named
    sweep_case{sweep_run::cfgc, "isatty", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgc, "getcwd", nullptr, "ENOENT", "Path Not Found"},
    sweep_case{sweep_run::cfgc, "kill", nullptr, "EPERM", nullptr},
    sweep_case{sweep_run::cfgc, "readlink", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgc, "fchown", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgc, "flock", nullptr, "EIO", nullptr},  // the run goes on without the lock
    sweep_case{sweep_run::cfgc, "read", nullptr, "short", nullptr},
    sweep_case{sweep_run::cfgc, "write", nullptr, "short", nullptr},

    sweep_case{sweep_run::cfgd, "open", nullptr, "EIO", "General failure"},
    // KES.PRM: "Read error"; the answer from standard input: taken as Esc, said on standard error
    sweep_case{sweep_run::cfgd, "read", nullptr, "EIO", "Read error"},
    // The console's lines, and KES.CTL 4096 bytes at a time.
    sweep_case{sweep_run::cfgd, "write", nullptr, "EIO", "Write error"},
    sweep_case{sweep_run::cfgd, "close", nullptr, "EIO", "Write error"},
    // The length test (its seek to the end fails: a short file), then the rewind.
    sweep_case{sweep_run::cfgd, "lseek", nullptr, "EIO", "PRM file SIZE error", "General failure"},
    sweep_case{sweep_run::cfgd, "stat", nullptr, "EACCES", "Access Denied"},
    sweep_case{sweep_run::cfgd, "fstat", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgd, "fcntl", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgd, "rename", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgd, "unlink", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd, "fsync", nullptr, "EIO", "Write error"},
    sweep_case{sweep_run::cfgd, "fchmod", nullptr, "EPERM", "Access Denied"},
    sweep_case{sweep_run::cfgd, "opendir", nullptr, "EACCES", "Access Denied"},
    sweep_case{sweep_run::cfgd, "readdir", nullptr, "EIO", "Read error"},
    sweep_case{sweep_run::cfgd, "closedir", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd, "realpath", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd, "getcwd", nullptr, "ENOENT", "Path Not Found"},
    sweep_case{sweep_run::cfgd, "isatty", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd, "poll", nullptr, "EIO", nullptr},  // the answer: taken as Esc, said on standard error
    sweep_case{sweep_run::cfgd, "kill", nullptr, "EPERM", nullptr},
    sweep_case{sweep_run::cfgd, "readlink", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgd, "fchown", nullptr, "EIO", "General failure"},
    sweep_case{sweep_run::cfgd, "flock", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd, "read", nullptr, "short", nullptr},
    sweep_case{sweep_run::cfgd, "write", nullptr, "short", nullptr},

    // What only a terminal reaches: its modes, its size, drawing and reading
    // keys there. A failure there costs the run nothing it writes.
    sweep_case{sweep_run::cfgd_on_terminal, "tcgetattr", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "tcsetattr", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "ioctl", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "isatty", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "poll", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "open", "TTY", "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "write", "TTY", "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "read", "TTY", "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "read", "CON", "EIO", nullptr},
    sweep_case{sweep_run::cfgd_on_terminal, "write", "TTY", "short", nullptr},
};

// The companion's changes of a record: the new record is staged and put in
// place as the DOS programs' outputs are, in the working folder it names for
// a relative path; housekeeping (the temporary files of killed runs, the
// folder's lock, the drive map) costs nothing; the files it reads, and
// whether standard output is a terminal, go through the host table as well.
// Each of its runs meets these.
struct service_case {
    const char* service;
    const char* error;
    const char* report;
};
constexpr std::array<service_case, 23> record_change_cases{{
    {"open", "EIO", "General failure"}, {"write", "EIO", "Write error"}, {"write", "ENOSPC", "the disk is full"},
    {"write", "short", nullptr}, {"close", "EIO", "Write error"}, {"stat", "EACCES", "Access Denied"},
    {"fstat", "EIO", nullptr}, {"rename", "EIO", "General failure"}, {"fsync", "EIO", "Write error"},
    {"fchmod", "EPERM", "Access Denied"}, {"fchown", "EIO", "General failure"}, {"readlink", "EIO", "General failure"},
    {"getcwd", "ENOENT", "Path Not Found"}, {"realpath", "EIO", nullptr}, {"opendir", "EACCES", nullptr},
    {"readdir", "EIO", nullptr}, {"closedir", "EIO", nullptr}, {"flock", "EIO", nullptr}, {"kill", "EPERM", nullptr},
    {"unlink", "EIO", nullptr}, {"read", "EIO", "cannot be read"}, {"read", "short", nullptr},
    {"isatty", "EIO", nullptr},
}};

// cfgi edit also keeps the previous record first, writes the text to edit to
// a private file (removed at exit where it cannot be at once), and starts the
// editor and waits for it.
constexpr std::array<service_case, 2> editing_cases{{
    {"spawn", "EAGAIN", nullptr}, {"waitpid", "EINVAL", nullptr},
}};

const std::vector<sweep_case>& sweep_cases() {
    static const std::vector<sweep_case> cases = [] {
        std::vector<sweep_case> all(program_cases.begin(), program_cases.end());
        for (const sweep_run run : {sweep_run::cfgi_set, sweep_run::cfgi_apply, sweep_run::cfgi_edit})
            for (const service_case& c : record_change_cases) all.push_back({run, c.service, nullptr, c.error, c.report});
        for (const service_case& c : editing_cases)
            all.push_back({sweep_run::cfgi_edit, c.service, nullptr, c.error, c.report});
        return all;
    }();
    return cases;
}

INSTANTIATE_TEST_SUITE_P(host_calls, fault_sweep, ::testing::ValuesIn(sweep_cases()),
                         [](const auto& param_info) { return case_name(param_info.param); });

// cfgi's runs. A round gives the golden answer; or it tells what failed on
// standard error (cfgi's message holds the text of the injected errno) and
// ends with exit status 2, having written a part of the golden listing at
// most; or, in check, a directory it could not look at is said to be one
// that cannot be looked at or one cfgc cannot make, with the DOS text the
// layer gives the failure (cfgc would meet it too). No round writes a file.
class fault_sweep_cfgi : public ::testing::TestWithParam<sweep_case> {};

std::vector<std::string> text_lines(const std::string& text) { return lines_of(text, "\n"); }

// Whether `out` is `golden` but for directory findings that say a directory
// cannot be looked at or made for `text` (in place of the golden listing's
// directory findings, or beside them) and the counts of the summary.
bool golden_but_for_directories(const std::string& out, const std::string& golden, std::string_view text) {
    const std::string not_made = "cannot be created: " + std::string(text) + " [dir]";
    const std::string unseen = "cannot be looked at: " + std::string(text) + " [dir]";
    std::vector<std::string> kept_out, kept_golden;
    std::size_t failures = 0;
    for (const std::string& line : text_lines(out)) {
        if (line.ends_with(not_made) || line.ends_with(unseen))
            ++failures;
        else if (!line.ends_with("[dir]"))
            kept_out.push_back(line);
    }
    for (const std::string& line : text_lines(golden))
        if (!line.ends_with("[dir]")) kept_golden.push_back(line);
    // The summary, the next to last "line" (the last is what follows the last line end).
    if (kept_out.size() != kept_golden.size() || kept_out.size() < 2) return false;
    const std::size_t summary = kept_out.size() - 2;
    if (!kept_out[summary].starts_with("KES.CTL: 4 lines looked at, ")) return false;
    kept_out[summary] = kept_golden[summary];
    return failures > 0 && kept_out == kept_golden;
}

// Whether show's listing `out` is `golden` but for the lines of the
// directory fields (their built-in values) and the count of the summary.
bool golden_but_for_directory_fields(const std::string& out, const std::string& golden) {
    static constexpr std::array<std::string_view, 8> keywords = {"FonDir", "Captures", "Scripts", "TermKey",
                                                                 "DnldDir", "Nodelist", "MailIn", "MailOut"};
    const std::vector<std::string> lines = text_lines(out), golden_lines = text_lines(golden);
    if (lines.size() != golden_lines.size()) return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == golden_lines[i]) continue;
        const bool directory = std::any_of(keywords.begin(), keywords.end(), [&](std::string_view keyword) {
            return golden_lines[i] == "    " + std::string(keyword) + std::string(25 - keyword.size(), ' ') + "C:\\\\KES";
        });
        if (!directory && !lines[i].ends_with(" fields differ from the built-in defaults (marked *).")) return false;
    }
    return true;
}

TEST_P(fault_sweep_cfgi, EveryFailureIsToldOrCostsNothing) {
    KES_NEEDS_FAULT_TABLE();
    const sweep_case param = GetParam();
    const bool shortened = std::string_view(param.error) == "short";
    const cfgi_answer golden = golden_answer(param.run);
    const sweep_round clean = run_round(param.run, "");
    ASSERT_FALSE(clean.timed_out);
    ASSERT_EQ(clean.exit_code, golden.exit_code) << clean.err;
    ASSERT_EQ(clean.out, golden.out);
    ASSERT_EQ(clean.err, "");
    ASSERT_TRUE(clean.left_behind.empty()) << clean.left_behind.front();
    ASSERT_TRUE(clean.counts.contains(param.service)) << "no count for " << param.service;
    const unsigned calls = clean.counts.at(param.service);
    const std::map<std::string, std::string> inputs = clean.outputs;  // the files cfgi reads, as written

    bool reported = false;
    unsigned failing_rounds = 0;
    for (unsigned nth = 1;; ++nth) {
        const std::string rule = std::string(param.service) + "#" + std::to_string(nth) +
                                 (param.file ? std::string(":") + param.file : "") + ":" + param.error;
        SCOPED_TRACE(rule);
        const sweep_round round = run_round(param.run, rule);
        ASSERT_FALSE(round.timed_out) << "the run did not end";
        EXPECT_EQ(round.outputs, inputs) << "cfgi changed a file it read";
        EXPECT_TRUE(round.left_behind.empty()) << "left behind: " << round.left_behind.front();
        const bool injected = round.counts.contains("rule1") && round.counts.at("rule1") == 1;
        if (!injected) {
            EXPECT_EQ(round.exit_code, golden.exit_code);
            EXPECT_EQ(round.out, golden.out);
            EXPECT_EQ(round.err, "");
            if (nth > calls) break;
            continue;
        }
        ++failing_rounds;
        const bool same = round.exit_code == golden.exit_code && round.out == golden.out && round.err.empty();
        if (shortened) {
            EXPECT_TRUE(same) << "a short transfer changed the run:\n" << round.out << round.err;
            continue;
        }
        const std::vector<std::string> told = text_lines(round.err);
        const bool told_trouble = round.exit_code == 2 && told.size() == 2 && told[0].starts_with("cfgi") &&
                                  told[1].empty() && golden.out.starts_with(round.out);
        // A directory that cannot be made or looked at is an error: exit 1.
        const bool told_in_findings = param.run == sweep_run::cfgi_check && param.report != nullptr &&
                                      round.exit_code == 1 && round.err.empty() &&
                                      golden_but_for_directories(round.out, golden.out, param.report);
        // Without a DOS name for the current folder, show says so and takes
        // the built-in directories as empty.
        const bool told_beside = param.run == sweep_run::cfgi_show && param.report != nullptr &&
                                 round.exit_code == golden.exit_code && told.size() == 2 &&
                                 told[0].starts_with("cfgi show: ") && told[0].find(param.report) != std::string::npos &&
                                 golden_but_for_directory_fields(round.out, golden.out);
        EXPECT_TRUE(same || told_trouble || told_in_findings || told_beside)
            << "exit " << round.exit_code << ", standard output:\n" << round.out << "standard error:\n" << round.err;
        if (told_trouble && param.report != nullptr) {
            EXPECT_NE(told[0].find(param.report), std::string::npos) << "told otherwise: " << told[0];
        }
        reported = reported || told_in_findings || told_beside ||
                   (told_trouble && param.report != nullptr && told[0].find(param.report) != std::string::npos);
        ASSERT_LT(nth, calls + listing_order_slack) << "the rule still finds calls to fail";
    }
    EXPECT_GT(failing_rounds, 0u) << "the rule never found a call to act on";
    EXPECT_GE(failing_rounds + listing_order_slack, calls) << "rounds whose rule found no call before the last";
    if (param.report) {
        EXPECT_TRUE(reported) << "no round reported " << param.report;
    }
}

// Every service a cfgi run calls, with an error it may meet and the text it
// is told with: cfgi's messages give the host's text of the error (a file
// that cannot be opened, read or looked at, standard output that cannot be
// written); check's directory findings give the DOS text of a failure met
// while looking at a directory, and a current folder without a DOS name is
// said as DOS says it (check cannot assemble as cfgc would, show takes the
// built-in directories as empty). Failures that cost nothing are not told:
// closing a file that was read, a folder that cannot be resolved (it is kept
// as named), the terminal that is not there (no colour, as on a pipe).
const std::array cfgi_sweep_cases = {
    sweep_case{sweep_run::cfgi_check, "open", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_check, "read", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_check, "write", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_check, "write", nullptr, "ENOSPC", "No space left on device"},
    sweep_case{sweep_run::cfgi_check, "close", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgi_check, "stat", nullptr, "EACCES", "Access Denied"},
    sweep_case{sweep_run::cfgi_check, "fstat", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_check, "opendir", nullptr, "EACCES", "Access Denied"},
    sweep_case{sweep_run::cfgi_check, "readdir", nullptr, "EIO", "Read error"},
    sweep_case{sweep_run::cfgi_check, "closedir", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgi_check, "realpath", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgi_check, "getcwd", nullptr, "ENOENT", "Path Not Found"},
    sweep_case{sweep_run::cfgi_check, "access", nullptr, "EACCES", "Access Denied"},
    sweep_case{sweep_run::cfgi_check, "read", nullptr, "short", nullptr},
    sweep_case{sweep_run::cfgi_check, "write", nullptr, "short", nullptr},
    sweep_case{sweep_run::cfgi_check, "isatty", nullptr, "EIO", nullptr},

    sweep_case{sweep_run::cfgi_show, "open", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_show, "read", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_show, "write", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_show, "close", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgi_show, "stat", nullptr, "EACCES", nullptr},
    sweep_case{sweep_run::cfgi_show, "fstat", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_show, "realpath", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgi_show, "getcwd", nullptr, "ENOENT", "Path Not Found"},
    sweep_case{sweep_run::cfgi_show, "read", nullptr, "short", nullptr},
    sweep_case{sweep_run::cfgi_show, "write", nullptr, "short", nullptr},
    sweep_case{sweep_run::cfgi_show, "isatty", nullptr, "EIO", nullptr},

    sweep_case{sweep_run::cfgi_diff, "open", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_diff, "read", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_diff, "write", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_diff, "close", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgi_diff, "stat", nullptr, "EACCES", nullptr},
    sweep_case{sweep_run::cfgi_diff, "fstat", nullptr, "EIO", "Input/output error"},
    sweep_case{sweep_run::cfgi_diff, "realpath", nullptr, "EIO", nullptr},
    sweep_case{sweep_run::cfgi_diff, "getcwd", nullptr, "ENOENT", nullptr},
    sweep_case{sweep_run::cfgi_diff, "read", nullptr, "short", nullptr},
    sweep_case{sweep_run::cfgi_diff, "write", nullptr, "short", nullptr},
    sweep_case{sweep_run::cfgi_diff, "isatty", nullptr, "EIO", nullptr},
};

INSTANTIATE_TEST_SUITE_P(host_calls, fault_sweep_cfgi, ::testing::ValuesIn(cfgi_sweep_cases),
                         [](const auto& param_info) { return case_name(param_info.param); });

bool swept(sweep_run run, const std::string& service) {
    const auto named = [&](const sweep_case& c) { return c.run == run && c.file == nullptr && service == c.service; };
    return std::any_of(sweep_cases().begin(), sweep_cases().end(), named) ||
           std::any_of(cfgi_sweep_cases.begin(), cfgi_sweep_cases.end(), named);
}

// Every service a run calls is swept for it; on the terminal, every service
// the run from a pipe leaves out (the terminal's modes and size above all).
TEST(fault_sweep_cover, EveryServiceEachRunCallsIsSwept) {
    KES_NEEDS_FAULT_TABLE();
    for (const sweep_run run : {sweep_run::cfgc, sweep_run::cfgd, sweep_run::cfgd_on_terminal, sweep_run::cfgi_check,
                                sweep_run::cfgi_show, sweep_run::cfgi_diff, sweep_run::cfgi_set, sweep_run::cfgi_apply,
                                sweep_run::cfgi_edit}) {
        SCOPED_TRACE(name_of(run));
        const sweep_round clean = run_round(run, "");
        ASSERT_FALSE(clean.counts.empty());
        for (const auto& [service, count] : clean.counts) {
            if (service == "injected" || service.starts_with("rule") || count == 0) continue;
            const bool covered = swept(run, service) || (run == sweep_run::cfgd_on_terminal && swept(sweep_run::cfgd, service));
            EXPECT_TRUE(covered) << "a run makes " << count << " calls of " << service << ", which the sweep leaves out";
        }
        if (run == sweep_run::cfgd_on_terminal) {
            for (const char* service : {"tcgetattr", "tcsetattr", "ioctl"}) EXPECT_GT(clean.counts.at(service), 0u) << service;
        }
    }
}

}  // namespace

namespace {

// A console reader that goes away early does not cut the run short.
TEST(cfgc_console, ClosedPipeOnStandardOutputStillWritesTheRecord) {
    kes_test::temp_dir drive;
    kes_test::write_file(drive / "KES.CTL", "; sample\r\nPort 2\r\nALT-X <EndKestrel>\r\n");
    const std::string script = "{ sleep 0.3; '" + kes_test::cfgc_path() + "' KES; } | true";
    const auto result = kes_test::run_program("/bin/sh", {"-c", script}, drive.path,
                                              {{"KES_DRIVE_C", drive.path}});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(kes_test::read_file(drive / "KES.PRM").size(), 43744u);
    EXPECT_EQ(kes_test::read_file(drive / "KES_DEF.KBD").size(), 11120u);
}

}  // namespace
