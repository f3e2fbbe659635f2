// cfgi diff as a user runs it: two records that differ in one field of each
// kind, all of them at once, a control file against the record cfgc writes
// from it, and the bytes that no field shows differently: counted, and
// listed by --all.
#include <nlohmann/json.hpp>

#include "cfgi_fixture.h"

namespace {

using cfgi_diff = cfgi_fixture;

// One field of each kind changed in the record cfgc makes from an empty
// control file, at the field's offset in the record map.
struct field_change {
    const char* kind;
    std::size_t offset;
    std::string bytes;
    const char* line;
};
const field_change changes[] = {
    {"window colour", 4432, "\x1e", "FonBorderAttr: 7 -> 30"},  // window record 48, byte 0
    {"baud", 4824, "\x06", "Baud: 2400 -> 19200"},
    {"switch", 4826, "\x01", "LockBaud: off -> on"},
    {"word", 4859, std::string("\x00\x40", 2), "RBuff: 8192 -> 16384"},
    {"byte", 4891, "\x05", "ScrnBlank: 0 -> 5"},
    {"text", 25344, "ATZ", "Mdm_Init_A: \"\" -> \"ATZ\""},
    {"key macro", 12754, "<Dial>", "ALT-A: \"\" -> \"<Dial>\""},  // key slot 60
};

TEST_F(cfgi_diff, NamesTheOneFieldOfEachKindThatDiffers) {
    const std::string record = assemble("EMPTY", "");
    for (const field_change& change : changes) {
        write_changed("B.PRM", record, change.offset, change.bytes);
        const auto result = cfgi({"diff", "KES.PRM", "B.PRM"});
        EXPECT_EQ(result.exit_code, 1) << change.kind;
        EXPECT_EQ(result.out, std::string(change.line) + "\n") << change.kind;
        EXPECT_EQ(result.err, "");
    }
    const auto same = cfgi({"diff", "KES.PRM", "KES.PRM"});
    EXPECT_EQ(same.exit_code, 0);
    EXPECT_EQ(same.out, "");
}

TEST_F(cfgi_diff, AllChangesAtOnceInTheOrderOfTheRecordTablesAndAsJson) {
    std::string changed = assemble("EMPTY", "");
    std::string expected;
    for (const field_change& change : changes) {
        changed.replace(change.offset, change.bytes.size(), change.bytes);
        expected += std::string(change.line) + "\n";
    }
    kes_test::write_file(dir + "/B.PRM", changed);
    const auto result = cfgi({"diff", "KES.PRM", "B.PRM"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, expected);

    const auto json = cfgi({"diff", "B.PRM", "KES.PRM", "--json"});
    EXPECT_EQ(json.exit_code, 1);
    const auto out = nlohmann::json::parse(json.out);
    EXPECT_EQ(out["equal"], false);
    ASSERT_EQ(out["fields"].size(), std::size(changes));
    // A's value as "previous", B's as "value", in JSON's types.
    EXPECT_EQ(out["fields"][3], nlohmann::json({{"keyword", "RBuff"}, {"offset", 4859}, {"width", 2}, {"previous", 16384}, {"value", 8192}}));
    EXPECT_EQ(out["fields"][5]["previous"], "ATZ");
    EXPECT_FALSE(out.contains("areas"));
}

TEST_F(cfgi_diff, AControlFileEqualsTheRecordCfgcWritesFromIt) {
    assemble("EXAMPLE", kes_test::read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    for (const auto& args : {std::vector<std::string>{"diff", "EXAMPLE.CTL", "KES.PRM"},
                             std::vector<std::string>{"diff", "KES.PRM", "EXAMPLE.CTL", "--all"}}) {
        const auto result = cfgi(args);
        EXPECT_EQ(result.exit_code, 0) << result.out;
        EXPECT_EQ(result.out, "");
    }
    // A control file against another: what cfgc makes of each.
    kes_test::write_file(dir + "/PLAIN.CTL", "; plain\r\n");
    kes_test::write_file(dir + "/FAST.CTL", "; fast\r\nBaud 38400\r\nLockBaud\r\n");
    const auto result = cfgi({"diff", "PLAIN.CTL", "FAST.CTL"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "Baud: 2400 -> 38400\nLockBaud: off -> on\n");
}

TEST_F(cfgi_diff, BytesNoFieldShowsAreCountedAndAllListsThem) {
    const std::string record = assemble("EMPTY", "");
    std::string changed = record;
    changed[64 + 91 * 5 + 2] = 0x44;  // window record 5, which has no keyword
    changed[4897] = 1;                // EnhancedKBD: 2 and 1 are both on
    changed[25344 + 39] = 'x';        // behind the end of the empty Mdm_Init_A
    changed[34449 + 3] = '?';         // the built-in texts
    changed[43584 + 9] = '!';         // the banner
    kes_test::write_file(dir + "/B.PRM", changed);

    // No field reads differently, yet the records differ: said, with the
    // count of the bytes, and exit status 1.
    const auto fields_only = cfgi({"diff", "KES.PRM", "B.PRM"});
    EXPECT_EQ(fields_only.exit_code, 1);
    EXPECT_EQ(fields_only.out, "5 bytes differ where no field reads differently (--all lists them)\n");
    const auto fields_json = nlohmann::json::parse(cfgi({"diff", "KES.PRM", "B.PRM", "--json"}).out);
    EXPECT_EQ(fields_json["equal"], false);
    EXPECT_EQ(fields_json["bytes_outside_fields"], 5);
    EXPECT_EQ(fields_json["fields"].size(), 0u);
    // Beside a field that reads differently, the bytes outside it.
    std::string with_baud = changed;
    with_baud[4824] = 6;
    kes_test::write_file(dir + "/D.PRM", with_baud);
    const auto both = cfgi({"diff", "KES.PRM", "D.PRM"});
    EXPECT_EQ(both.exit_code, 1);
    EXPECT_EQ(both.out, "Baud: 2400 -> 19200\n5 bytes differ outside the fields shown (--all lists them)\n");

    const auto all = cfgi({"diff", "KES.PRM", "B.PRM", "--all"});
    EXPECT_EQ(all.exit_code, 1);
    EXPECT_EQ(all.out,
              "bytes 521..521 (50 window records of 91 bytes): 1 byte differs\n"
              "bytes 4897..4897 (inside EnhancedKBD, whose value reads the same): 1 byte differs\n"
              "bytes 25383..25383 (inside Mdm_Init_A, whose value reads the same): 1 byte differs\n"
              "bytes 34452..34452 (built-in texts and the packed logo screen): 1 byte differs\n"
              "bytes 43593..43593 (signature byte and banner text): 1 byte differs\n");

    // Window colours of record 0 go to all 50 records: the field is named,
    // the 47 copies without a keyword are one range.
    changed = record;
    for (int window = 0; window < 50; ++window) changed[64 + 91 * window + 4] = 0x1F;  // TitleAttr
    kes_test::write_file(dir + "/C.PRM", changed);
    const auto spread = cfgi({"diff", "KES.PRM", "C.PRM", "--all", "--json"});
    EXPECT_EQ(spread.exit_code, 1);
    const auto out = nlohmann::json::parse(spread.out);
    ASSERT_EQ(out["fields"].size(), 3u);
    EXPECT_EQ(out["fields"][0]["keyword"], "TitleAttr");
    EXPECT_EQ(out["fields"][1]["keyword"], "FonTitleAttr");
    EXPECT_EQ(out["fields"][2]["keyword"], "DialTitleAttr");
    EXPECT_EQ(out["areas"], nlohmann::json::parse(R"([{"first": 159, "last": 4345, "bytes": 47,
                                                       "area": "50 window records of 91 bytes"}])"));
}

}  // namespace
