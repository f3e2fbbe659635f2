// cfgi set and cfgi get as a user runs them: every field of the catalogue
// set to another value and read back, with only its own bytes changed;
// refused values, one of each form, that leave the record as it was; all
// values of a call or none; the ways a record is written (dry run, another
// file, read-only, its mode) and the JSON of both.
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "cfgi_fixture.h"
#include "record/field_catalogue.h"
#include "record/field_codec.h"
#include "record/keyword_lookup.h"

namespace {

using kes_test::read_file;
using cfgi_set = cfgi_fixture;

// The speeds of the baud codes 1 to 9, as the record's layout gives them.
const char* const speeds[] = {"300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};

// A value other than the field holds, as it is given to set, as get gives
// it back, and the first bytes it gives the field.
struct new_value {
    // given is the text after = in the set call. shown is what get prints back, which can differ
    // from given, as it does for two-byte numbers above 32767.
    std::string given;
    std::string shown;
    // Only the start of the field is compared against these bytes. For text, they end at the
    // terminating NUL.
    std::string bytes;
};

// Reads the field's current bytes at field.offset and builds, according to the field's format, a
// value whose bytes differ from them.
new_value other_value(const field_row& field, const std::string& record) {
    const auto byte = static_cast<unsigned char>(record[field.offset]);
    // Little-endian: the second byte is the high one, so bytes 0x10 0x20 give the word 0x2010.
    // as_bytes writes the low byte first in the same way.
    const auto word = static_cast<unsigned>(byte | static_cast<unsigned char>(record[field.offset + 1]) << 8);
    const auto as_bytes = [](unsigned value, std::size_t width) {
        std::string bytes(1, static_cast<char>(value & 0xFF));
        if (width == 2) bytes += static_cast<char>(value >> 8);
        return bytes;
    };
    switch (field.format) {
        case value_format::number: {
            if (field.width == 1) {
                // Wraps 255 to 0 so that the value stays within one byte.
                const unsigned next = (byte + 1) % 256;
                return {std::to_string(next), std::to_string(next), as_bytes(next, 1)};
            }
            const unsigned next = (word + 1) % 65536;
            // get shows two-byte numbers as signed. A held 32767 gives next 32768, which is given
            // to set as 32768 but shown as -32768.
            const int shown = next >= 32768 ? static_cast<int>(next) - 65536 : static_cast<int>(next);
            return {std::to_string(next), std::to_string(shown), as_bytes(next, 2)};
        }
        case value_format::port: {
            const unsigned next = (byte + 1) % 256;
            // set takes a port number one above the byte it stores. A stored 1 gives next 2, which
            // is given and shown as 3 while byte 2 is written.
            return {std::to_string((next + 1) % 256), std::to_string((next + 1) % 256), as_bytes(next, 1)};
        }
        case value_format::baud: {
            // Codes count from 1 into speeds, so 19200 (code 6) is chosen unless the field already
            // holds 6, in which case 38400 (code 7) is chosen.
            const unsigned code = byte == 6 ? 7 : 6;
            return {speeds[code - 1], speeds[code - 1], as_bytes(code, 1)};
        }
        case value_format::toggle:
            return byte != 0 ? new_value{"off", "off", std::string(1, '\0')} : new_value{"on", "on", "\x01"};
        case value_format::text: {
            // Compares the first four bytes with "Set" and its NUL. Whichever text is chosen, its
            // four bytes differ from the ones the field holds.
            const std::string text = record.compare(field.offset, 4, std::string("Set\0", 4)) == 0 ? "Put" : "Set";
            return {text, text, text + '\0'};
        }
        case value_format::escaped_text:
            // The caret form ^A is written as byte 0x01, so three bytes are expected: 0x01, X, and
            // the terminating NUL.
            return {"^AX", "^AX", std::string("\x01X\0", 3)};
        case value_format::request_words:
            // Only the low byte is tested. A low byte of 0x08 is taken as HOT, so CLR is given and
            // 0x10 is expected over the whole word; otherwise HOT is given and 0x08 is expected.
            return (word & 0xFF) == 0x08 ? new_value{"CLR", "CLR", as_bytes(0x10, 2)} : new_value{"HOT", "HOT", as_bytes(0x08, 2)};
    }
    return {};
}

// Walks the whole catalogue on the sample record with one set call per field. Each call works on
// the record the previous call left, and at the end a single get reads all the values back.
TEST_F(cfgi_set, EveryFieldSetToAnotherValueIsReadBackAndOnlyItsBytesChange) {
    std::string record = assemble("SAMPLE", read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    ASSERT_EQ(record.size(), 43744u);
    // Starts as the get command line. Each field's keyword is appended, so the final call asks for
    // every field in catalogue order.
    std::vector<std::string> keywords{"get", "KES.PRM"};
    std::vector<std::string> shown;
    for (const field_row& field : field_catalogue()) {
        const std::string keyword(companion_name(field));
        const new_value value = other_value(field, record);
        const auto result = cfgi({"set", "KES.PRM", keyword + "=" + value.given});
        ASSERT_EQ(result.exit_code, 0) << keyword << "=" << value.given << ": " << result.err;
        EXPECT_EQ(result.err, "");
        // set reports its change on standard output, on a line that begins with the keyword.
        EXPECT_TRUE(result.out.starts_with(keyword + ": ")) << result.out;
        const std::string after = read_file(dir + "/KES.PRM");
        ASSERT_EQ(after.size(), record.size());
        EXPECT_EQ(after.substr(field.offset, value.bytes.size()), value.bytes) << keyword;
        for (std::size_t at = 0; at < after.size(); ++at) {
            // The field's whole width is skipped here, even though only the first bytes of value
            // are compared above.
            if (at >= field.offset && at < std::size_t{field.offset} + field.width) continue;
            ASSERT_EQ(after[at], record[at]) << keyword << " changed byte " << at;
        }
        // The next field's value is chosen and checked against this updated record, so every
        // earlier change is carried along.
        record = after;
        keywords.push_back(keyword);
        shown.push_back(value.shown);
    }
    const auto got = cfgi(keywords);
    ASSERT_EQ(got.exit_code, 0) << got.err;
    std::string expected;
    // get prints one value per line, in the order the keywords were given.
    for (const std::string& value : shown) expected += value + "\n";
    EXPECT_EQ(got.out, expected);
}

// Each bad assignment follows a valid StatusLine=on. Status 2 with the file unchanged shows that
// one refused value stops the whole call.
TEST_F(cfgi_set, RefusedValuesOfEveryFormLeaveTheRecordAsItWas) {
    const std::string record = assemble("EMPTY", "");
    const struct {
        std::string assignment;
        std::string message;
    } cases[] = {
        {"RBuff=70000", "RBuff: \"70000\" is out of range; RBuff takes a number from -32768 to 65535"},
        {"TermColor=-1", "TermColor: \"-1\" is out of range; TermColor takes a number from 0 to 255"},
        {"Port=COM2", "Port: \"COM2\" is no number; Port takes a port number from 0 to 255 (1 is the first serial port)"},
        {"Baud=14400", "Baud: \"14400\" is no speed of the table; Baud takes a speed of the table: 300 1200 2400 4800 "
                       "9600 19200 38400 57600 115200"},
        {"LockBaud=yes", "LockBaud: \"yes\" is neither on nor off; LockBaud takes on or off"},
        {"About_file=ABOUTTHIS.TXT", "About_file: \"ABOUTTHIS.TXT\" is longer than the field holds; About_file takes a "
                                     "text of at most 12 characters on one line"},
        {"Mdm_Init_A=AT\nZ", "Mdm_Init_A: \"AT\\nZ\" holds a line break; Mdm_Init_A takes a text of at most 39 "
                             "characters on one line"},
        {"AutoDnld_A=**^@B00", "AutoDnld_A: \"**^@B00\" holds a NUL byte, which would end the text; AutoDnld_A takes a "
                               "text of at most 19 characters on one line, control characters written ^A to ^_"},
        {"IEMSI_Request_Bits=NEWS WEATHER", "IEMSI_Request_Bits: \"NEWS WEATHER\" holds a word that is no request word; "
                                            "IEMSI_Request_Bits takes request words (NEWS MAIL FILE HOT CLR HUSH MORE "
                                            "FSED) or numbers up to 65535, separated by blanks or commas"},
        {"Bauds=9600", "no keyword \"Bauds\"; did you mean Baud?"},
        {"Baud", "Baud: no value; give KEYWORD=VALUE"},
    };
    for (const auto& c : cases) {
        const auto result = cfgi({"set", "KES.PRM", "StatusLine=on", c.assignment});
        EXPECT_EQ(result.exit_code, 2) << c.assignment;
        EXPECT_EQ(result.err, "cfgi set: " + c.message + "\n");
        // Not even the valid change is reported once any value is refused.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(read_file(dir + "/KES.PRM"), record) << c.assignment << ": nothing is written";
    }
    // Keywords match in any case, so Baud and BAUD are the same field. The message quotes both
    // assignments as they were written.
    const auto twice = cfgi({"set", "KES.PRM", "Baud=9600", "BAUD=19200"});
    EXPECT_EQ(twice.exit_code, 2);
    EXPECT_EQ(twice.err, "cfgi set: Baud is given twice (Baud=9600, BAUD=19200); only one can be set\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);
}

// slowmodem is reported as InterByteDelay and ctrl-minus as CTRL--. In ALT-==..., the keyword is
// ALT-= and the second = separates it from the value.
TEST_F(cfgi_set, KeywordsInEitherSpellingAndAnyCaseWithChangesOrNoChange) {
    std::string record = assemble("EMPTY", "");
    const auto result = cfgi({"set", "KES.PRM", "ctrl-minus=<SendStr> ^_", "ALT-==<SendStr> ATZ^M", "baud=19200",
                              "Mdm_Init_A=AT&F^M", "slowmodem=5", "IEMSI_Requests=NEWS"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    // In the order of the record's tables.
    EXPECT_EQ(result.out,
              "Baud: 2400 -> 19200\n"
              "InterByteDelay: 1 -> 5\n"
              "IEMSI_Requests: \"\" -> \"NEWS\"\n"
              "Mdm_Init_A: \"\" -> \"AT&F^M\"\n"
              "ALT-=: \"\" -> \"<SendStr> ATZ^M\"\n"
              "CTRL--: \"\" -> \"<SendStr> ^_\"\n");
    // Baud code 6 is 19200, as the speeds table gives it.
    record.replace(4824, 1, "\x06");
    record.replace(5140, 1, "\x05");
    // Text is written with its terminating NUL, so NEWS takes five bytes.
    record.replace(5533, 5, std::string("NEWS\0", 5));
    // ^M stays two characters here, exactly as typed. This field holds its text unescaped.
    record.replace(25344, 7, std::string("AT&F^M\0", 7));
    // Key definitions are entries of 80 bytes in a table starting at offset 7954: ALT-= is entry
    // 59 and CTRL-- is entry 126.
    record.replace(7954 + 80 * 59, 16, std::string("<SendStr> ATZ^M\0", 16));
    record.replace(7954 + 80 * 126, 13, std::string("<SendStr> ^_\0", 13));
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);

    // Both values are already what the record holds, so set prints no change and leaves the file
    // as it was.
    const auto again = cfgi({"set", "KES.PRM", "Baud=19200", "LockBaud=off"});
    EXPECT_EQ(again.exit_code, 0);
    EXPECT_EQ(again.out, "no change\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);
}

TEST_F(cfgi_set, DryRunAnotherFileAReadOnlyRecordAndTheModeKept) {
    const std::string record = assemble("EMPTY", "");
    std::string changed = record;
    // Code 6 at the Baud offset: the record as it is after Baud=19200.
    changed[4824] = 6;

    // A dry run prints the change it would make but writes nothing.
    const auto dry = cfgi({"set", "--dry-run", "KES.PRM", "Baud=19200"});
    EXPECT_EQ(dry.exit_code, 0);
    EXPECT_EQ(dry.out, "Baud: 2400 -> 19200\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);

    // With -o the result goes to NEW.PRM, and the source record keeps its bytes.
    const auto other = cfgi({"set", "KES.PRM", "Baud=19200", "-o", "NEW.PRM"});
    EXPECT_EQ(other.exit_code, 0) << other.err;
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);
    EXPECT_EQ(read_file(dir + "/NEW.PRM"), changed);
    // Another file is written even when nothing changes.
    EXPECT_EQ(cfgi({"set", "KES.PRM", "Baud=2400", "-o", "SAME.PRM"}).out, "no change\n");
    EXPECT_EQ(read_file(dir + "/SAME.PRM"), record);

    ASSERT_EQ(chmod((dir + "/KES.PRM").c_str(), 0640), 0);
    EXPECT_EQ(cfgi({"set", "KES.PRM", "Baud=19200"}).exit_code, 0);
    EXPECT_EQ(read_file(dir + "/KES.PRM"), changed);
    struct stat info {};
    ASSERT_EQ(stat((dir + "/KES.PRM").c_str(), &info), 0);
    // The rewritten record keeps the mode 0640 it had before the rewrite.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    ASSERT_EQ(chmod((dir + "/KES.PRM").c_str(), 0444), 0);
    // A read-only record is refused with status 2 and its bytes stay unchanged. The listing below
    // shows that no temporary file is left beside it.
    const auto refused = cfgi({"set", "KES.PRM", "Baud=300"});
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(refused.err, "cfgi set: KES.PRM: not written: Access Denied; the record is as it was\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), changed);
    EXPECT_EQ(kes_test::listing(dir), (std::set<std::string>{"EMPTY.CTL", "KES.PRM", "KES_DEF.KBD", "NEW.PRM", "SAME.PRM"}))
        << "no temporary file is left";
}

TEST_F(cfgi_set, BytesBehindTheRecordStayAndAFileLongerThanCfgdReadsIsRefused) {
    const std::string record = assemble("EMPTY", "");
    const std::string tail(1256, '\x7E');
    // 1256 bytes past the 43744 of a record make 45000 bytes. set changes Baud and keeps the tail.
    kes_test::write_file(dir + "/LONG.PRM", record + tail);
    EXPECT_EQ(cfgi({"set", "LONG.PRM", "Baud=300"}).exit_code, 0);
    std::string changed = record + tail;
    // Baud=300 is code 1.
    changed[4824] = 1;
    EXPECT_EQ(read_file(dir + "/LONG.PRM"), changed);

    // 43744 plus 5409 is 49153, one byte over the 49152 that the refusal gives as cfgd's limit.
    kes_test::write_file(dir + "/HUGE.PRM", record + std::string(5409, '\x7E'));
    const auto huge = cfgi({"set", "HUGE.PRM", "Baud=300"});
    EXPECT_EQ(huge.exit_code, 2);
    EXPECT_EQ(huge.err, "cfgi set: HUGE.PRM: 49153 bytes, more than cfgd reads of a parameter record (49152); not changed\n");
}

TEST_F(cfgi_set, GetAndSetInJson) {
    assemble("EMPTY", "");
    // lockbaud comes back spelled LockBaud. Each value is typed: a speed as a number, a toggle as
    // a boolean, text and request words as strings (empty here).
    const auto got = cfgi({"get", "--json", "KES.PRM", "Baud", "lockbaud", "RBuff", "Mdm_Init_A", "IEMSI_Request_Bits"});
    ASSERT_EQ(got.exit_code, 0) << got.err;
    const auto fields = nlohmann::json::parse(got.out);
    EXPECT_EQ(fields["schema"], 1);
    EXPECT_EQ(fields["fields"],
              nlohmann::json::parse(R"([{"keyword": "Baud", "offset": 4824, "width": 1, "value": 2400},
                                        {"keyword": "LockBaud", "offset": 4826, "width": 1, "value": false},
                                        {"keyword": "RBuff", "offset": 4859, "width": 2, "value": 8192},
                                        {"keyword": "Mdm_Init_A", "offset": 25344, "width": 40, "value": ""},
                                        {"keyword": "IEMSI_Request_Bits", "offset": 5118, "width": 2, "value": ""}])"));

    // RBuff=40000 is written as the word 40000 and reported signed: 40000 - 65536 = -25536.
    // Changes are listed by record offset, so LockBaud at 4826 comes before RBuff at 4859.
    const auto set = cfgi({"set", "--json", "KES.PRM", "RBuff=40000", "LockBaud=on"});
    ASSERT_EQ(set.exit_code, 0) << set.err;
    const auto changes = nlohmann::json::parse(set.out);
    EXPECT_EQ(changes["schema"], 1);
    EXPECT_EQ(changes["output"], "KES.PRM");
    EXPECT_EQ(changes["errors"], nlohmann::json::array());
    EXPECT_EQ(changes["changes"],
              nlohmann::json::parse(R"([{"keyword": "LockBaud", "offset": 4826, "width": 1, "value": true, "previous": false},
                                        {"keyword": "RBuff", "offset": 4859, "width": 2, "value": -25536, "previous": 8192}])"));

    // An unknown keyword refuses the whole get, so no value is printed even for Baud. The message
    // suggests LockBaud instead.
    const auto unknown = cfgi({"get", "KES.PRM", "Baud", "Lockbad"});
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "cfgi get: no keyword \"Lockbad\"; did you mean LockBaud?\n");
}

}  // namespace
