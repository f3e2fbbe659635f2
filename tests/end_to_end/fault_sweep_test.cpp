// Every host call of a whole cfgc run made to fail in turn: the run must end
// normally, and whatever lands on disk is either the old file untouched or a
// complete new one. No temporary file may be left behind.
#include <gtest/gtest.h>

#include <set>
#include <string>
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

struct sweep_case {
    const char* service;
    const char* error;
};

class cfgc_fault_sweep : public ::testing::TestWithParam<sweep_case> {};

TEST_P(cfgc_fault_sweep, EveryFailureEndsCleanly) {
    const sweep_case param = GetParam();
    // Far more calls than a run makes of any one service: the last rounds
    // see no failure at all and must give the normal result.
    for (unsigned nth = 1; nth <= 24; ++nth) {
        temp_dir drive;
        kes_test::make_dirs(drive / "KES");
        kes_test::write_file(drive / "KES/KES.CTL", control_text);
        kes_test::write_file(drive / "KES/KES.PRM", old_record);
        kes_test::write_file(drive / "KES/KES_DEF.KBD", old_key_table);

        const std::string rule = std::string(param.service) + "#" + std::to_string(nth) + ":" + param.error;
        SCOPED_TRACE(rule);
        const auto result = run_program(kes_test::cfgc_path(), {"KES"}, drive / "KES",
                                        {{"KES_DRIVE_C", drive.path}, {"KES_FAULT", rule}});
        EXPECT_EQ(result.exit_code, 0);

        const std::string record = kes_test::read_file(drive / "KES/KES.PRM");
        if (record != old_record) {
            ASSERT_EQ(record.size(), record_size);
            EXPECT_EQ(static_cast<unsigned char>(record[signature_offset]), 0xFB);
        }
        const std::string key_table = kes_test::read_file(drive / "KES/KES_DEF.KBD");
        if (key_table != old_key_table) {
            EXPECT_EQ(key_table.size(), key_table_size);
        }

        for (const auto& name : kes_test::listing(drive / "KES")) {
            EXPECT_TRUE(name == "KES.CTL" || name == "KES.PRM" || name == "KES_DEF.KBD" ||
                        name == "DOWN" || name == "IN")
                << "left behind: " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    host_calls, cfgc_fault_sweep,
    ::testing::Values(sweep_case{"open", "EIO"}, sweep_case{"read", "EIO"},
                      sweep_case{"write", "EIO"}, sweep_case{"write", "ENOSPC"},
                      sweep_case{"close", "EIO"}, sweep_case{"lseek", "EIO"},
                      sweep_case{"stat", "EACCES"}, sweep_case{"fstat", "EIO"},
                      sweep_case{"mkdir", "EACCES"}, sweep_case{"rename", "EIO"},
                      sweep_case{"unlink", "EIO"}, sweep_case{"fsync", "EIO"},
                      sweep_case{"fchmod", "EPERM"}, sweep_case{"opendir", "EACCES"},
                      sweep_case{"readdir", "EIO"}),
    [](const auto& info) {
        return std::string(info.param.service) + "_" + info.param.error;
    });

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
