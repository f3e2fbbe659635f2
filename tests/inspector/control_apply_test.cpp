// Control files applied onto records in memory (what cfgi apply and cfgi
// edit do): the properties over thousands of random records, the forms a
// line may take, and the problems a line can have, each at its line and
// column.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assembler/memory_assembly.h"
#include "common/test_support.h"
#include "disassembler/control_file_writer.h"
#include "inspector/control_apply.h"
#include "platform/host.h"
#include "record/field_catalogue.h"
#include "record/field_codec.h"
#include "record/prm_image.h"
#include "records.h"
#include "control_files.h"
#include "source_tables.h"

namespace {

using block = std::vector<std::uint8_t>;

std::string control_text_of(block& bytes) { return control_file_bytes(prm_record{bytes}); }

// `file` applied onto a copy of `onto`: the copy and the problems.
std::pair<block, apply_result> applied(std::string_view file, const block& onto) {
    block copy = onto;
    prm_record record{copy};
    apply_result result = apply_control_file(file, record);
    return {std::move(copy), std::move(result)};
}

std::string problems_of(const apply_result& result) {
    std::string text;
    for (const apply_problem& problem : result.problems)
        text += std::to_string(problem.line) + ":" + std::to_string(problem.column) + ": " + problem.message + "\n";
    return text;
}

// A record file of the comparison tool's random kinds, as cfgd reads it
// into its block; none when it is too short to be one.
std::optional<block> random_record(const random_inputs::source_tables& tables, random_inputs::random_source& random) {
    const std::string file = random_inputs::random_record(tables, {}, random);
    if (file.size() < prm_size) return std::nullopt;
    block bytes(prm_loader_block, 0);
    std::copy_n(file.begin(), std::min(file.size(), bytes.size()), bytes.begin());
    return bytes;
}

// C: is a scratch folder and the current directory C:\KES, for cfgc's
// directory fields.
struct apply_fixture : ::testing::Test {
    kes_test::temp_dir drive;
    void SetUp() override {
        kes_test::make_dirs(drive / "KES");
        host_config config;
        config.drives[2] = drive.path;
        config.working_dir = drive / "KES";
        host_init(config);
    }
    void TearDown() override { host_init(host_config{}); }

    // What cfgc makes of a control file here, in a block of cfgd's size.
    static block assembled(const std::string& file) {
        block bytes(prm_assembler_block, 0);
        control_text text;
        prm_record record{bytes};
        assemble_in_memory(std::vector<char>(file.begin(), file.end()), text, record);
        bytes.resize(prm_loader_block, 0);
        return bytes;
    }
};

// The bytes of the fields cfgd writes a line for.
std::vector<bool> written_bytes() {
    std::vector<bool> written(prm_size, false);
    for (const field_row& field : field_catalogue())
        if (!field.cfgd_keyword.empty())
            for (std::size_t i = 0; i < field.width; ++i) written[field.offset + i] = true;
    return written;
}

TEST_F(apply_fixture, EveryRecordTakesItsOwnControlTextWithoutAChange) {
    const auto tables = random_inputs::read_source_tables(KES_SOURCE_DIR);
    random_inputs::random_source random(21);
    std::size_t records = 0;
    for (int n = 0; n < 3000; ++n) {
        const auto record = random_record(tables, random);
        if (!record) continue;
        ++records;
        block copy = *record;
        const std::string text = control_text_of(copy);
        const auto [after, result] = applied(text, *record);
        ASSERT_EQ(problems_of(result), "") << "record " << n;
        ASSERT_TRUE(std::equal(after.begin(), after.begin() + prm_size, record->begin())) << "record " << n;
    }
    EXPECT_GT(records, 2000u);
}

// Four shards of 500 control files, each from a seed of its own, so that
// they run side by side.
class apply_carry_over : public apply_fixture, public ::testing::WithParamInterface<int> {};

TEST_P(apply_carry_over, EveryFieldCfgdWritesCarriesOverOntoAnotherRecordAndNothingElseChanges) {
    const auto tables = random_inputs::read_source_tables(KES_SOURCE_DIR);
    random_inputs::random_source random(2021 + static_cast<std::uint64_t>(GetParam()));
    const std::vector<bool> written = written_bytes();
    block onto = assembled("");
    std::size_t trips = 0;
    for (int n = 0; n < 500; ++n) {
        block made = assembled(random_inputs::random_control_file(tables, random));
        const std::string text = control_text_of(made);
        const auto [after, result] = applied(text, onto);
        ASSERT_EQ(problems_of(result), "") << "control file " << n;
        block shown = after;
        ASSERT_EQ(control_text_of(shown), text) << "control file " << n;
        for (std::size_t at = 0; at < prm_size; ++at)
            if (!written[at]) {
                ASSERT_EQ(after[at], onto[at]) << "control file " << n << ", byte " << at;
            }
        ++trips;
        // The next one goes onto a random record, or onto this one.
        const auto record = random_record(tables, random);
        onto = record && n % 2 == 0 ? *record : made;
    }
    EXPECT_EQ(trips, 500u);
}

INSTANTIATE_TEST_SUITE_P(shards, apply_carry_over, ::testing::Range(0, 4));

TEST_F(apply_fixture, TheFormsOfALine) {
    const block defaults = assembled("");
    const struct {
        std::string lines;
        std::string keyword;
        std::string value;  // as cfgd writes it afterwards
    } cases[] = {
        {"\r\nLockBaud ", "LockBaud", "on"},                        // a switch: the keyword alone
        {"\r\nLockBaud", "LockBaud", "on"},                         // without its blank
        {"\r\n;DropDTR ", "DropDTR", "off"},                        // ";" before it: off
        {"\r\n;DropDTR ; comment", "DropDTR", "off"},
        {"\r\n; DropDTR", "DropDTR", "on"},                         // a comment
        {"\r\nDropDTR off", "DropDTR", "off"},
        {"\r\nBaud 19200   ; the speed", "Baud", "19200"},          // a comment after a value
        {"\r\nRBuff 16384  ", "RBuff", "16384"},                    // blanks after a number
        {"\nbaud 9600\nrbuff 4096\n", "Baud", "9600"},              // LF alone, any case
        {"\rRBuff 4096\rBaud 300\r", "Baud", "300"},                // CR alone
        {"\r\nSLOWMODEM", "InterByteDelay", "1"},                   // cfgc's presence word
        {"\r\nAUTODNLD", "AutoEngage", "on"},
        {"\r\nCTRL-MINUS <SendStr> ^_", "CTRL--", "<SendStr> ^_"},  // cfgc's name of the key
        {"\r\nctrl-- x", "CTRL--", "x"},
        {"\r\nALT-= <SendStr> ATZ^M", "ALT-=", "<SendStr> ATZ^M"},
        {"\r\nMdm_Init_A   ATZ", "Mdm_Init_A", "  ATZ"},           // a text keeps its blanks
        {"\r\nMdm_Init_A\tATZ", "Mdm_Init_A", "ATZ"},               // a tab after the keyword
        {"\r\nMdm_Init_A ATZ ; S0=0", "Mdm_Init_A", "ATZ ; S0=0"},   // a ";" of a text is the text's
        {"\r\nAutoDnld_A ;L", "AutoDnld_A", ";L"},
        {"\r\nIEMSI_BIRTHDATE 1970-01-01", "IEMSI_BIRTHDATE", "1970-01-01"},
        {"\r\nIEMSI_Request_Bits NEWS,HOT", "IEMSI_Request_Bits", "NEWS HOT"},
        {"\r\nAutoDnld_A **^XB00", "AutoDnld_A", "**^XB00"},
        {"\r\nAutoMacro_A <SendStr> ^m^@", "AutoMacro_A", "<SendStr> ^m^@"},  // as cfgd writes these characters
    };
    for (const auto& c : cases) {
        auto [after, result] = applied(c.lines, defaults);
        EXPECT_EQ(problems_of(result), "") << c.lines;
        const field_row* field = nullptr;
        for (const field_row& row : field_catalogue())
            if (row.name() == c.keyword || (c.keyword == "IEMSI_Request_Bits" && row.offset == 5118)) field = &row;
        ASSERT_NE(field, nullptr) << c.keyword;
        prm_record record{after};
        EXPECT_EQ(format_field(*field, record).view(), c.value) << c.lines;
    }
}

TEST_F(apply_fixture, ProblemsAreNamedAtTheirLineAndColumn) {
    const block defaults = assembled("");
    const std::string file =
        "; a control file\r\n"                       // 1
        "Buad 19200\r\n"                              // 2: unknown, near Baud
        "Baud 12000\r\n"                              // 3: no speed of the table
        "  RBuff 70000\r\n"                           // 4: out of range
        "LockBaud yes\r\n"                            // 5: no switch value
        "Request_file ABCDEFGHIJKLM\r\n"              // 6: 13 characters in 12
        "IEMSI_Request_Bits NEWS WEATHER\r\n"         // 7: no request word
        "Xyzzy_Plugh 1\r\n"                           // 8: nothing near
        "baud 2400\r\n"                               // 9: Baud again
        ";LockBaud\r\n";                              // 10: LockBaud again, as a switch off
    const auto [after, result] = applied(file, defaults);
    EXPECT_EQ(problems_of(result),
              "2:1: no keyword \"Buad\"; did you mean Baud?\n"
              "3:6: \"12000\" is no speed of the table; Baud takes a speed of the table: 300 1200 2400 4800 9600 "
              "19200 38400 57600 115200\n"
              "4:9: \"70000\" is out of range; RBuff takes a number from -32768 to 65535\n"
              "5:10: \"yes\" is neither on nor off; LockBaud takes on or off\n"
              "6:14: \"ABCDEFGHIJKLM\" is longer than the field holds; Request_file takes a text of at most 12 "
              "characters on one line\n"
              "7:20: \"NEWS WEATHER\" holds a word that is no request word; IEMSI_Request_Bits takes request words "
              "(NEWS MAIL FILE HOT CLR HUSH MORE FSED) or numbers up to 65535, separated by blanks or commas\n"
              "8:1: no keyword \"Xyzzy_Plugh\"\n"
              "9:1: Baud is given twice, on line 3 and on line 9; only one can be applied\n"
              "10:2: LockBaud is given twice, on line 5 and on line 10; only one can be applied\n");
}

TEST_F(apply_fixture, EverySettingOfTheSampleControlFileApplies) {
    const std::string sample = kes_test::read_file(kes_test::source_dir() + "/examples/KES.CTL");
    const auto [after, result] = applied(sample, assembled(""));
    EXPECT_EQ(problems_of(result), "");
    EXPECT_GT(result.settings, 400u);
}

}  // namespace
