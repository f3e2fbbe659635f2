// One JSON schema for every command: each --json document is an object
// with the same "schema" version at its top, and every field in it, in
// whatever command, is an object with keyword, offset and width as numbers
// and value in the JSON type of the field's kind (a number for numbers,
// ports and speeds, a boolean for a switch, a string for a text and for
// request words; null only where cfgd writes no value).
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "cfgi_fixture.h"
#include "record/field_row.h"
#include "record/keyword_lookup.h"

namespace {

using cfgi_json_schema = cfgi_fixture;

// Whether `value` has the JSON type of the field's values.
bool typed_for(const field_row& field, const nlohmann::json& value) {
    if (value.is_null()) return true;
    switch (field.format) {
        case value_format::number:
        case value_format::port:
        case value_format::baud: return value.is_number_integer();
        case value_format::toggle: return value.is_boolean();
        case value_format::text:
        case value_format::escaped_text:
        case value_format::request_words: return value.is_string();
    }
    return false;
}

// Every field object in `document` (an object with a "keyword") and every
// finding of check (one with a "level"), checked; the number found.
std::size_t check_fields(const nlohmann::json& document, const std::string& command) {
    std::size_t found = 0;
    if (document.is_object() && document.contains("level")) {
        // A finding of check: the word of its line, where it stands, what it says.
        for (const char* name : {"level", "kind", "line", "column", "keyword", "message"}) {
            EXPECT_TRUE(document.contains(name)) << command << ": a finding without " << name;
        }
        EXPECT_TRUE(document["level"] == "error" || document["level"] == "warning" || document["level"] == "note")
            << command << " " << document["level"];
        EXPECT_TRUE(document["line"].is_null() || document["line"].is_number_integer()) << command;
        EXPECT_TRUE(document["keyword"].is_null() || document["keyword"].is_string()) << command;
        EXPECT_TRUE(document["message"].is_string()) << command;
        return 1;
    }
    if (document.is_object() && document.contains("keyword")) {
        ++found;
        const std::string keyword = document["keyword"].get<std::string>();
        EXPECT_TRUE(document.contains("offset") && document["offset"].is_number_integer()) << command << " " << keyword;
        EXPECT_TRUE(document.contains("width") && document["width"].is_number_integer()) << command << " " << keyword;
        EXPECT_TRUE(document.contains("value")) << command << " " << keyword;
        const field_row* field = field_named(keyword);
        EXPECT_NE(field, nullptr) << command << ": " << keyword << " names no field";
        if (field != nullptr) {
            EXPECT_TRUE(typed_for(*field, document["value"])) << command << " " << keyword << " " << document["value"];
            for (const char* other : {"previous", "default"}) {
                if (document.contains(other)) {
                    EXPECT_TRUE(typed_for(*field, document[other])) << command << " " << keyword << " " << other;
                }
            }
        }
    }
    if (document.is_structured())
        for (const auto& item : document) found += check_fields(item, command);
    return found;
}

TEST_F(cfgi_json_schema, EveryCommandsJsonHasTheSchemaAndTheSameFieldNamesAndTypes) {
    // A record that differs from the built-in one in a number, a speed, a
    // switch, a text and the request words.
    const std::string record = assemble("SAMPLE", "; sample\r\nRBuff 8192\r\nBaud 19200\r\nLockBaud\r\n"
                                                  "Mdm_Init_A ATZ\r\nIEMSI_Requests NEWS,MAIL\r\n");
    kes_test::write_file(dir + "/CHANGE.CTL", "\r\nBaud 9600\r\n;LockBaud\r\nRBuff 4096\r\n");
    const struct {
        std::vector<std::string> args;
        std::size_t fields;  // at least this many field objects
    } runs[] = {
        {{"show", "--json"}, 200},
        {{"show", "--json", "--all", "SAMPLE.CTL"}, 200},
        {{"diff", "--json", "--all", "KES.PRM", "B.PRM"}, 1},
        {{"diff", "--json", "EMPTY.PRM", "KES.PRM"}, 4},
        {{"get", "--json", "KES.PRM", "RBuff", "Baud", "LockBaud", "Mdm_Init_A", "IEMSI_Requests", "IEMSI_Request_Bits"}, 6},
        {{"set", "--json", "--dry-run", "KES.PRM", "RBuff=1024", "LockBaud=off", "Mdm_Init_A=ATX"}, 3},
        {{"apply", "--json", "--dry-run", "CHANGE.CTL", "KES.PRM"}, 3},
        {{"preview", "--json"}, 50 * 11},
        {{"keywords", "--json"}, 200},
        {{"check", "--json", "--verbose", "SAMPLE.CTL"}, 5},
    };
    const std::string empty = assemble("EMPTY", "");
    kes_test::write_file(dir + "/EMPTY.PRM", empty);
    write_changed("B.PRM", empty, 4859, "\x01\x02");  // RBuff, and bytes no field shows otherwise
    kes_test::write_file(dir + "/KES.PRM", record);
    for (const auto& run : runs) {
        const auto result = cfgi(run.args);
        const std::string command = run.args[0] + " " + run.args[1];
        EXPECT_LE(result.exit_code, 1) << command << ": " << result.err;
        const auto document = nlohmann::json::parse(result.out, nullptr, false);
        ASSERT_TRUE(document.is_object()) << command << ": " << result.out.substr(0, 200);
        EXPECT_EQ(document["schema"], 1) << command;
        EXPECT_GE(check_fields(document, command), run.fields) << command;
    }
}

// The field names of diff: A's value as "previous", B's as "value", as a
// change made by set or apply gives them; the keyword is the one get and
// set take.
TEST_F(cfgi_json_schema, DiffGivesAsValueToBsAsAChange) {
    const std::string record = assemble("EMPTY", "");
    write_changed("B.PRM", record, 4824, "\x06");
    const auto out = nlohmann::json::parse(cfgi({"diff", "--json", "KES.PRM", "B.PRM"}).out);
    EXPECT_EQ(out["fields"], nlohmann::json::parse(
                                 R"([{"keyword": "Baud", "offset": 4824, "width": 1, "value": 19200, "previous": 2400}])"));
}

}  // namespace
