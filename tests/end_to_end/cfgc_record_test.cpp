// The record cfgc writes, as a process: from an empty control file and from
// the sample control file, compared whole with the golden records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/parse_golden.h"
#include "common/test_support.h"

namespace {

using kes_test::read_file;
using kes_test::temp_dir;

// Runs cfgc on `control` in C:\KES, drive C: being a scratch folder.
struct cfgc_record : ::testing::Test {
    temp_dir drive;
    std::string work = drive / "KES";

    kes_test::run_result assemble(const std::string& control) {
        kes_test::make_dirs(work);
        kes_test::write_file(work + "/KES.CTL", control);
        auto result = kes_test::run_program(kes_test::cfgc_path(), {"KES.CTL"}, work, {{"KES_DRIVE_C", drive.path}});
        EXPECT_EQ(result.exit_code, 0);
        return result;
    }
    std::vector<std::uint8_t> record() {
        const std::string bytes = read_file(work + "/KES.PRM");
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
};

// The golden empty record was made at the root of C:.
void expect_start_directory_fields(std::vector<std::uint8_t>& want, const std::string& start) {
    for (int n = 0; n < 9; ++n) {
        std::fill_n(want.begin() + 19074 + 70 * n, 70, std::uint8_t{0});
        kes_test::put_text(want, 19074 + 70 * n, start);
    }
}

TEST_F(cfgc_record, EmptyControlFileGivesTheDefaultRecordAndAnEmptyKeyboardFile) {
    assemble("");
    const std::vector<std::uint8_t> prm = record();
    ASSERT_EQ(prm.size(), kes_test::record_size);
    std::vector<std::uint8_t> want = kes_test::empty_record();
    expect_start_directory_fields(want, "C:\\KES");
    kes_test::expect_record_bytes(prm.data(), want);
    EXPECT_EQ(read_file(work + "/KES_DEF.KBD"), std::string(11120, '\0'));
}

TEST_F(cfgc_record, SampleControlFileLandsEveryValueInItsField) {
    const auto result = assemble(read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    EXPECT_EQ(result.out,
              "\r\nReading file:KES.CTL\r\nWriting file:C:\\KES\\KES.PRM\r\nWriting file:KES_DEF.KBD\r\n");

    const std::vector<std::uint8_t> prm = record();
    ASSERT_EQ(prm.size(), kes_test::record_size);
    std::vector<std::uint8_t> want = kes_test::empty_record();
    kes_test::apply_golden(want, "cfgc_example_record.txt");
    kes_test::expect_record_bytes(prm.data(), want);

    EXPECT_EQ(read_file(work + "/KES_DEF.KBD"), std::string(prm.begin() + 7954, prm.begin() + 19074));
    for (const char* folder : {"FON", "CAPTURE", "SCRIPTS", "KTS", "DOWNLOAD", "NODELIST", "INBOUND", "OUTBOUND"})
        EXPECT_TRUE(kes_test::is_directory(work + "/" + folder)) << folder;
}

}  // namespace
