// cfgi apply as a user runs it: cfgd's own file onto its record changes
// nothing, the sample control file applies whole, a file with lines that
// cannot be applied is named line by line and writes nothing, and the
// changes come as lines or as JSON.
#include <nlohmann/json.hpp>

#include "cfgi_fixture.h"

namespace {

using kes_test::read_file;
using cfgi_apply = cfgi_fixture;

// Assembles the sample into KES.PRM, then runs cfgd in the folder, with drive C mapped to the
// fixture's drive and "y" as its input, so that it writes KES.CTL from that record. Applying that
// file back must print "no change" and leave both the record's bytes and the folder as they were.
TEST_F(cfgi_apply, CfgdsOwnFileOntoItsRecordChangesNothing) {
    const std::string record = assemble("SAMPLE", read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    kes_test::run_program(kes_test::cfgd_path(), {}, dir, {{"KES_DRIVE_C", drive.path}}, "y");
    // The listing is taken after cfgd has run, so any file that apply alone creates, stages or
    // changes makes it differ.
    const auto before = kes_test::listing(dir);
    const auto result = cfgi({"apply", "KES.CTL"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "no change\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);
    EXPECT_EQ(kes_test::listing(dir), before);
}

TEST_F(cfgi_apply, TheSampleControlFileAppliesOntoTheBuiltInRecord) {
    assemble("EMPTY", "");
    kes_test::write_file(dir + "/SAMPLE.CTL", read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    const auto result = cfgi({"apply", "SAMPLE.CTL", "KES.PRM"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err,
              "cfgi apply: note: IEMSI_Requests is the text cfgd writes; the request word, which cfgc reads from an "
              "IEMSI_Requests line, is IEMSI_Request_Bits and stays 0: IEMSI_Request_Bits=NEWS MAIL FILE sets it\n");
    // Each change is searched for anywhere in the output, so neither the order of the lines nor
    // any further changes are checked.
    for (const char* change : {"Baud: 2400 -> 19200\n", "LockBaud: off -> on\n", "BorderAttr: 7 -> 15\n",
                               "IEMSI_Requests: \"\" -> \"NEWS,MAIL,FILE\"\n", "IEMSI_BIRTHDATE: \"\" -> \"1970-01-01\"\n",
                               "MDM_SETUP: \"\" -> \"ATZ^M\"\n", "CTRL--: \"\" -> \"<SendStr> ^_\"\n",
                               "AutoDnld_A: \"\" -> \"**^XB00\"\n", "ALT-Z: \"\" -> \"<EndKestrel>\"\n"})
        EXPECT_NE(result.out.find(change), std::string::npos) << change << result.out;
    const std::string record = read_file(dir + "/KES.PRM");
    // The "^X" written in the sample must be stored as the single byte 0x18, followed by "B00" and
    // a zero byte, which makes 7 bytes from 27624 on.
    EXPECT_EQ(record.substr(27624, 7), std::string("**\x18" "B00\0", 7)) << "the trigger's caret is its byte";
}

TEST_F(cfgi_apply, LinesThatCannotBeAppliedAreNamedAndNothingIsWritten) {
    const std::string record = assemble("EMPTY", "");
    kes_test::write_file(dir + "/EDITED.CTL",
                         "; edited\r\n"
                         "Baud 19200\r\n"
                         "RBuf 16384\r\n"
                         "DialTimeout 300\r\n"
                         "BAUD 9600\r\n");
    const auto result = cfgi({"apply", "EDITED.CTL"});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    // Column 13 is where "300" starts: "DialTimeout" is 11 characters long and is followed by one
    // blank.
    EXPECT_EQ(result.err,
              "EDITED.CTL:3:1: error: no keyword \"RBuf\"; did you mean RBuff?\n"
              "EDITED.CTL:4:13: error: \"300\" is out of range; DialTimeout takes a number from 0 to 255\n"
              "EDITED.CTL:5:1: error: Baud is given twice, on line 2 and on line 5; only one can be applied\n"
              "cfgi apply: 3 lines cannot be applied; nothing written\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);

    const auto json = cfgi({"apply", "--json", "EDITED.CTL", "KES.PRM"});
    EXPECT_EQ(json.exit_code, 2);
    const auto out = nlohmann::json::parse(json.out);
    EXPECT_EQ(out["schema"], 1);
    EXPECT_EQ(out["output"], nullptr);
    EXPECT_EQ(out["changes"], nlohmann::json::array());
    ASSERT_EQ(out["errors"].size(), 3u);
    EXPECT_EQ(out["errors"][1], nlohmann::json::parse(R"({"line": 4, "column": 13,
        "message": "\"300\" is out of range; DialTimeout takes a number from 0 to 255"})"));
}

TEST_F(cfgi_apply, DryRunAnotherFileAndJson) {
    const std::string record = assemble("EMPTY", "");
    kes_test::write_file(dir + "/FAST.CTL", "\nBaud 19200\n;DropDTR\nRBuff 16384 ; the bigger buffer\n");
    const auto dry = cfgi({"apply", "-n", "FAST.CTL"});
    EXPECT_EQ(dry.exit_code, 0);
    // DropDTR appears only behind a ";", yet it is reported as going from on to off. It is listed
    // after RBuff even though it stands before RBuff in the file.
    EXPECT_EQ(dry.out, "Baud: 2400 -> 19200\nRBuff: 8192 -> 16384\nDropDTR: on -> off\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);

    const auto json = cfgi({"apply", "--json", "FAST.CTL", "KES.PRM", "-o", "FAST.PRM"});
    ASSERT_EQ(json.exit_code, 0) << json.err;
    const auto out = nlohmann::json::parse(json.out);
    EXPECT_EQ(out["output"], "FAST.PRM");
    EXPECT_EQ(out["changes"][2], nlohmann::json::parse(
                                     R"({"keyword": "DropDTR", "offset": 4870, "width": 1, "value": false, "previous": true})"));
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);
    // The three changes touch only these bytes: 4824 (Baud), 4859 and 4860, and 4870 (DropDTR, as
    // the JSON gives). 16384 is 0x4000, so its two bytes are 0x00 then 0x40, low byte first.
    std::string fast = record;
    fast[4824] = 6;
    fast[4859] = 0x00;
    fast[4860] = 0x40;
    fast[4870] = 0;
    EXPECT_EQ(read_file(dir + "/FAST.PRM"), fast);
}

}  // namespace
