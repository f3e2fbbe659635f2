// Every host call of a whole cfgc run made to fail in turn: the run must end
// normally, whatever lands on disk is either the old file untouched or a
// complete new one, no temporary file may be left behind, and a failure the
// run reports on the console shows the DOS text of the injected error.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/test_support.h"

namespace {

using kes_test::run_program;
using kes_test::temp_dir;

constexpr std::size_t record_size = 43744;
constexpr std::size_t key_table_size = 11120;
constexpr std::size_t signature_offset = 43584;

const std::string control_text =
    "; fault sweep\r\n"
    "Port 2\r\n"
    "DnldDir DOWN\r\n"
    "MailIn IN\\NEW\r\n"
    "ALT-X <EndKestrel>\r\n";

const std::string old_record(record_size, '\x5A');
const std::string old_key_table(key_table_size, '\x33');

// The texts a failure can be reported with: the DOS texts of the codes that
// host failures become, and the full disk, which DOS reports as no error.
constexpr std::array<std::string_view, 14> report_texts = {
    "File Not Found",   "Path Not Found",       "Too Many Open Files", "Access Denied",
    "Invalid Handle",   "Insufficient Memory",  "Invalid Drive",       "Disk Write-Protected",
    "Drive not ready",  "Write error",          "Read error",          "General failure",
    "Sharing Violation", "Disk full: the file was not written",
};

// The console lines (split at CR LF) that report a failure.
std::vector<std::string> reports_in(const std::string& console) {
    std::vector<std::string> reports;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = console.find("\r\n", start);
        const std::string line = console.substr(start, end == std::string::npos ? end : end - start);
        for (std::string_view text : report_texts) {
            if (line == text) reports.push_back(line);
        }
        if (end == std::string::npos) return reports;
        start = end + 2;
    }
}

struct sweep_case {
    const char* service;
    const char* error;
    // The text a failure of this service is reported with, where the run
    // reports it on the console; nullptr where it never does.
    const char* report;
};

// Names the case in test listings and failure messages.
void PrintTo(const sweep_case& c, std::ostream* out) {
    *out << c.service << ':' << c.error;
    if (c.report) {
        *out << " reported as \"" << c.report << '"';
    } else {
        *out << " never reported";
    }
}

// What one run left: its console, its files, and the counts of host calls
// the layer wrote at its exit.
struct sweep_round {
    int exit_code;
    std::string out;
    std::string record;
    std::string key_table;
    std::vector<std::string> left_behind;
    std::map<std::string, unsigned> counts;
};

std::map<std::string, unsigned> read_counts(const std::string& path) {
    std::map<std::string, unsigned> counts;
    std::istringstream lines(kes_test::read_file(path));
    std::string name;
    unsigned count = 0;
    while (lines >> name >> count) counts[name] = count;
    return counts;
}

// One cfgc run on a fresh copy of the old files, with `rule` (may be empty).
sweep_round run_round(const std::string& rule) {
    temp_dir drive;
    kes_test::make_dirs(drive / "KES");
    kes_test::write_file(drive / "KES/KES.CTL", control_text);
    kes_test::write_file(drive / "KES/KES.PRM", old_record);
    kes_test::write_file(drive / "KES/KES_DEF.KBD", old_key_table);
    const std::string counts = drive / "counts";
    std::vector<std::pair<std::string, std::string>> env{{"KES_DRIVE_C", drive.path}, {"KES_FAULT_COUNT", counts}};
    if (!rule.empty()) env.emplace_back("KES_FAULT", rule);
    const auto result = run_program(kes_test::cfgc_path(), {"KES"}, drive / "KES", env);

    sweep_round round{result.exit_code, result.out + result.err, kes_test::read_file(drive / "KES/KES.PRM"),
                      kes_test::read_file(drive / "KES/KES_DEF.KBD"), {}, read_counts(counts)};
    for (const auto& name : kes_test::listing(drive / "KES")) {
        if (name != "KES.CTL" && name != "KES.PRM" && name != "KES_DEF.KBD" && name != "DOWN" && name != "IN")
            round.left_behind.push_back(name);
    }
    return round;
}

// A folder lists its names in an order of the host's choosing, in which the
// temporary file of a run (its name holds the process id) may come before or
// after the name looked up: two runs may then differ by a call or two. The
// sweep allows for that many.
constexpr unsigned listing_order_slack = 4;

class cfgc_fault_sweep : public ::testing::TestWithParam<sweep_case> {};

TEST_P(cfgc_fault_sweep, EveryFailureEndsCleanlyAndReportsItsDosText) {
    const sweep_case param = GetParam();
    const sweep_round clean = run_round("");
    ASSERT_EQ(clean.exit_code, 0);
    ASSERT_TRUE(clean.counts.contains(param.service)) << "no count for " << param.service;
    ASSERT_TRUE(reports_in(clean.out).empty()) << clean.out;
    const unsigned calls = clean.counts.at(param.service);

    // Call 1, 2, ... fails in turn, until a round whose rule no longer finds
    // a call to fail: that round went past the last call of its run, and
    // must give the result of the run without faults.
    bool reported = false;
    unsigned failing_rounds = 0;
    for (unsigned nth = 1;; ++nth) {
        const std::string rule = std::string(param.service) + "#" + std::to_string(nth) + ":" + param.error;
        SCOPED_TRACE(rule);
        const sweep_round round = run_round(rule);
        EXPECT_EQ(round.exit_code, 0);
        if (round.record != old_record) {
            ASSERT_EQ(round.record.size(), record_size);
            EXPECT_EQ(static_cast<unsigned char>(round.record[signature_offset]), 0xFB);
        }
        if (round.key_table != old_key_table) {
            EXPECT_EQ(round.key_table.size(), key_table_size);
        }
        EXPECT_TRUE(round.left_behind.empty()) << "left behind: " << round.left_behind.front();
        for (const std::string& report : reports_in(round.out)) {
            EXPECT_EQ(report, param.report ? param.report : "(no report)") << round.out;
            reported = true;
        }

        const bool injected = round.counts.contains("injected") && round.counts.at("injected") == 1;
        if (injected) ++failing_rounds;
        if (nth > calls && !injected) {
            EXPECT_EQ(round.out, clean.out);
            EXPECT_EQ(round.record, clean.record);
            EXPECT_EQ(round.key_table, clean.key_table);
            break;
        }
        ASSERT_LT(nth, calls + listing_order_slack) << "the rule still finds calls to fail";
    }
    EXPECT_GE(failing_rounds + listing_order_slack, calls) << "rounds whose rule found no call before the last";
    if (param.report) {
        EXPECT_TRUE(reported) << "no round reported " << param.report;
    }
}

// Every service a cfgc run calls, with an error it may meet and the text it
// is reported with: an input/output error is a "Write error" while writing
// (also a close or an fsync, which lose written data), a "Read error" while
// reading and a "General failure" otherwise; permission refused is "Access
// Denied"; a full disk is a short write. A working directory the host
// cannot tell cannot be named in DOS. Some failures are never reported on
// the console: those of the key table (its box is drawn on the terminal
// only) and the ones named below.
const std::array sweep_cases = {
    sweep_case{"open", "EIO", "General failure"},
    sweep_case{"read", "EIO", "Read error"},  // the control file: nothing is assembled
    sweep_case{"write", "EIO", "Write error"},
    sweep_case{"write", "ENOSPC", "Disk full: the file was not written"},
    sweep_case{"close", "EIO", "Write error"},
    sweep_case{"lseek", "EIO", nullptr},  // a run seeks nowhere
    sweep_case{"stat", "EACCES", "Access Denied"},
    sweep_case{"fstat", "EIO", nullptr},  // only tells a device from a file
    sweep_case{"mkdir", "EACCES", nullptr},  // a directory that cannot be made is passed over
    sweep_case{"rename", "EIO", "General failure"},
    sweep_case{"unlink", "EIO", nullptr},
    sweep_case{"fsync", "EIO", "Write error"},
    sweep_case{"fchmod", "EPERM", "Access Denied"},
    sweep_case{"opendir", "EACCES", "Access Denied"},
    sweep_case{"readdir", "EIO", "Read error"},
    sweep_case{"closedir", "EIO", nullptr},
    sweep_case{"realpath", "EIO", nullptr},  // the folder is kept as named
    sweep_case{"isatty", "EIO", nullptr},    // the output is taken for no terminal
    sweep_case{"getcwd", "ENOENT", "Path Not Found"},
};

INSTANTIATE_TEST_SUITE_P(host_calls, cfgc_fault_sweep, ::testing::ValuesIn(sweep_cases),
                         [](const auto& info) { return std::string(info.param.service) + "_" + info.param.error; });

TEST(cfgc_fault_sweep_cover, EveryServiceARunCallsIsSwept) {
    const sweep_round clean = run_round("");
    ASSERT_FALSE(clean.counts.empty());
    for (const auto& [service, count] : clean.counts) {
        if (service == "injected" || count == 0) continue;
        bool swept = false;
        for (const sweep_case& c : sweep_cases) swept = swept || service == c.service;
        EXPECT_TRUE(swept) << "a run makes " << count << " calls of " << service << ", which the sweep leaves out";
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
