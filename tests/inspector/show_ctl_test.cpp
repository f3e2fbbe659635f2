// cfgi show --ctl against cfgd itself: for random records (records cfgc
// wrote with fields changed at random, random bytes, records without a NUL,
// short ones, wrong signatures) the control text on standard output is the
// KES.CTL that cfgd writes, byte for byte, and where cfgd refuses the
// record, cfgi refuses it too. Nothing is written.
#include "cfgi_fixture.h"
#include "records.h"
#include "source_tables.h"

namespace {

using kes_test::read_file;
using cfgi_show_ctl = cfgi_fixture;

void compare_with_cfgd(const cfgi_fixture& test, std::uint64_t seed, int count) {
    const auto tables = random_inputs::read_source_tables(KES_SOURCE_DIR);
    random_inputs::random_source random(seed);
    const std::string prm = test.dir + "/KES.PRM";
    const std::string ctl = test.dir + "/KES.CTL";
    int written = 0;
    for (int n = 0; n < count; ++n) {
        kes_test::write_file(prm, random_inputs::random_record(tables, {}, random));
        std::remove(ctl.c_str());
        kes_test::run_program(kes_test::cfgd_path(), {}, test.dir, {{"KES_DRIVE_C", test.drive.path}}, "y");
        const auto shown = test.cfgi({"show", "--ctl", "KES.PRM"});
        if (!kes_test::file_exists(ctl)) {
            ASSERT_EQ(shown.exit_code, 2) << "seed " << seed << " record " << n;
            ASSERT_EQ(shown.out, "");
            continue;
        }
        ++written;
        ASSERT_EQ(shown.exit_code, 0) << "seed " << seed << " record " << n << ": " << shown.err;
        ASSERT_EQ(shown.out, read_file(ctl)) << "seed " << seed << " record " << n;
        ASSERT_EQ(shown.err, "");
    }
    EXPECT_GT(written, count / 2);
}

TEST_F(cfgi_show_ctl, IsTheControlFileCfgdWritesForRandomRecords) { compare_with_cfgd(*this, 2101, 600); }
TEST_F(cfgi_show_ctl, IsTheControlFileCfgdWritesForMoreRandomRecords) { compare_with_cfgd(*this, 2102, 600); }

TEST_F(cfgi_show_ctl, OfTheSampleRecordAndOfAControlFileWithoutTouchingAFile) {
    assemble("SAMPLE", read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    const auto before = kes_test::listing(dir);
    const auto shown = cfgi({"show", "--ctl"});
    const auto of_control_file = cfgi({"show", "--ctl", "SAMPLE.CTL"});
    EXPECT_EQ(kes_test::listing(dir), before);
    kes_test::run_program(kes_test::cfgd_path(), {}, dir, {{"KES_DRIVE_C", drive.path}}, "y");
    EXPECT_EQ(shown.exit_code, 0);
    EXPECT_EQ(shown.out, read_file(dir + "/KES.CTL"));
    EXPECT_EQ(of_control_file.out, shown.out);
}

}  // namespace
