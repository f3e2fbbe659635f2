// A drive variable that is set but empty, or that names no folder, stops
// cfgc, cfgd and cfgi before they start: one line on standard error names
// the variable, nothing is read or written, and the exit status says that
// the program did not run.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/test_support.h"

namespace {

using environment = std::vector<std::pair<std::string, std::string>>;

TEST(drive_variables, SetButNamingNoFolderStopsEveryProgramBeforeItStarts) {
    kes_test::temp_dir drive;
    kes_test::write_file(drive / "KES.CTL", "; control file\r\nPort 2\r\nALT-X <EndKestrel>\r\n");
    kes_test::write_file(drive / "KES.PRM", std::string(43744, '\x5A'));
    kes_test::write_file(drive / "FILE", "");
    const std::set<std::string> before = kes_test::listing(drive.path);

    // The DOS programs end with 0 as they always do; cfgi with its status
    // for a run that cannot be done.
    struct program {
        std::string path;
        std::vector<std::string> args;
        int exit_code;
    };
    const program programs[] = {
        {kes_test::cfgc_path(), {"KES"}, 0},
        {kes_test::cfgd_path(), {}, 0},
        {kes_test::cfgi_path(), {"check", "KES.CTL"}, 2},
    };
    struct setting {
        environment env;
        std::string said;
    };
    // A path past the host's limit (4096 bytes, or a name of more than 255)
    // is said as such, not as a folder that is not there.
    const std::string too_long = drive.path + "/" + std::string(300, 'x');
    const setting settings[] = {
        {{{"KES_DRIVE_C", ""}}, "KES_DRIVE_C is set but empty"},
        {{{"KES_DRIVE_C", drive / "missing"}}, "KES_DRIVE_C=" + (drive / "missing") + " names no folder"},
        {{{"KES_DRIVE_C", drive.path}, {"KES_DRIVE_E", drive / "FILE"}}, "KES_DRIVE_E=" + (drive / "FILE")},
        {{{"KES_DRIVE_C", drive.path}, {"KES_DRIVE_Q", ""}}, "KES_DRIVE_Q is set but empty"},
        {{{"KES_DRIVE_C", too_long}}, "KES_DRIVE_C=" + too_long + " is a path too long for this system"},
        {{{"KES_DRIVE_C", drive.path + std::string(2100, '/') + std::string(2100, '.')}}, " is a path too long for this system"},
        // The value is shown escaped: it cannot end the line or act on a terminal.
        {{{"KES_DRIVE_C", drive / "mis\nsing\x1b[2K\x9b" "1A"}},
         "KES_DRIVE_C=" + (drive / "mis\\nsing\\e[2K\\x9b1A") + " names no folder"},
    };
    for (const program& p : programs) {
        for (const setting& s : settings) {
            SCOPED_TRACE(p.path + " with " + s.env.back().first + "=" + s.env.back().second);
            const auto result = kes_test::run_program(p.path, p.args, drive.path, s.env, "y");
            EXPECT_EQ(result.exit_code, p.exit_code);
            EXPECT_EQ(result.out, "");
            EXPECT_NE(result.err.find(s.said), std::string::npos) << result.err;
            EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
            EXPECT_EQ(kes_test::listing(drive.path), before);
            EXPECT_EQ(kes_test::read_file(drive / "KES.PRM"), std::string(43744, '\x5A'));
        }
    }
}

}  // namespace
