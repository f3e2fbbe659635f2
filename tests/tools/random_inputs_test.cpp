// The input generator of tools/compare-outputs: what it reads from the tree,
// the drive rule that keeps cfgc's runs free of error boxes, that a seed
// gives the same files, and that the files reach what they are meant to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "control_files.h"
#include "random_source.h"
#include "records.h"
#include "source_tables.h"

namespace {

using namespace random_inputs;
using namespace std::string_literals;

// Reads the tables on the first call only, and every test shares that one object; if a file is
// missing, the exception is thrown inside whichever test calls this first.
const source_tables& tables() {
    static const source_tables read = read_source_tables(KES_SOURCE_DIR);
    return read;
}

// Searches in order for an exact, case-sensitive match and returns the first one, or nullptr. This
// is why the expected rows below are written in the spellings the tables hold.
const keyword* find_keyword(const std::string& name) {
    for (const keyword& word : tables().keywords)
        if (word.name == name) return &word;
    return nullptr;
}

TEST(RandomInputsTables, ReadsTheKeywordsKindsAndFieldsOfTheTree) {
    // Compares as a vector, so the directory words must come in this order as well as form this
    // set.
    EXPECT_EQ(tables().directory_words, (std::vector<std::string>{"FONDIR", "CAPTURES", "SCRIPTS", "TERMKEY",
                                                                  "DNLDDIR", "NODELIST", "MAILIN", "MAILOUT"}));
    EXPECT_EQ(tables().baud_offset, 4824u);
    const struct {
        const char* name;
        value_kind kind;
    } expected[] = {
        {"ALT-Z", value_kind::macro},        {"CTRL-MINUS", value_kind::macro}, {"CTRL--", value_kind::macro},
        {"Mdm_Init_A", value_kind::text},    {"IEMSI_Requests", value_kind::text},
        {"Port", value_kind::number},        {"BorderAttr", value_kind::number},
        {"LockBaud", value_kind::toggle},    {"SLOWMODEM", value_kind::toggle}, {"MailOut", value_kind::directory},
        {"XON/XOFF", value_kind::toggle},    {"FONFILE", value_kind::text},
    };
    for (const auto& row : expected) {
        const keyword* word = find_keyword(row.name);
        ASSERT_NE(word, nullptr) << row.name;
        EXPECT_EQ(word->kind, row.kind) << row.name;
    }
    // The reach test below reuses this length and the byte at 43584 to tell whether a full-length
    // record is signed.
    ASSERT_EQ(tables().golden_record.size(), 43744u);
    EXPECT_EQ(static_cast<unsigned char>(tables().golden_record[43584]), 0xFBu);
    // The s suffix keeps the final NUL, so all 13 bytes are compared; a plain literal would stop
    // at the NUL and give only 12.
    EXPECT_EQ(tables().golden_record.substr(30844, 13), "User Menu #1\0"s);
}

// A ':' that a directory field could get without a letter before it would
// name a drive cfgc cannot select, and its error box waits three seconds.
TEST(RandomInputsDrives, ColonsReachingADirectoryFieldFollowALetter) {
    // Each row pairs a file with how it must read after the edit. A ':' after a digit, backslash
    // or space becomes '.', and a ':' after a letter stays. "A\0:B" stays because the NUL is
    // skipped, which leaves the colon right after A.
    const struct {
        std::string file;
        std::string kept;
    } cases[] = {
        {"; x\r\nFONDIR 1:FOO\r\n", "; x\r\nFONDIR 1.FOO\r\n"},
        {"FONDIR C:\\A\\B\r\nfondir c:rel\\x:y\r\n", "FONDIR C:\\A\\B\r\nfondir c:rel\\x:y\r\n"},
        {"CAPTURES \\:X :Y\r\n", "CAPTURES \\.X .Y\r\n"},
        {"Port 2:3\r\nMAILIN A\r\n", "Port 2:3\r\nMAILIN A\r\n"},
        {"EMSI_Acka_A 2:999 MAILOUT 1:X\r\n", "EMSI_Acka_A 2:999 MAILOUT 1.X\r\n"},
        {"FON\0DIR 1\0:X\r\n"s, "FON\0DIR 1\0.X\r\n"s},     // NUL bytes are dropped before the lookup
        {"FONDIR A\0:B\r\n"s, "FONDIR A\0:B\r\n"s},
        {"FONDIR A\n1:X\r9:Z", "FONDIR A\n1:X\r9:Z"},  // the value ends at LF or CR
    };
    for (const auto& row : cases) {
        std::string file = row.file;
        // Edits the string in place. The whole file is compared, so any change outside the colons
        // also fails.
        keep_drives_to_letters(file, tables());
        EXPECT_EQ(file, row.kept) << row.file;
    }
}

TEST(RandomInputsSeeds, AFileDependsOnTheSeedAndItsNumberOnly) {
    // The middle argument of file_seed is 1 for control files and 2 for records, so the two kinds
    // draw from separate seeds for the same seed and number.
    const auto control = [](std::uint64_t seed, std::uint64_t number) {
        random_source random(file_seed(seed, 1, number));
        return random_control_file(tables(), random);
    };
    const auto record = [](std::uint64_t seed, std::uint64_t number) {
        random_source random(file_seed(seed, 2, number));
        return random_record(tables(), {}, random);
    };
    EXPECT_EQ(control(5, 17), control(5, 17));
    EXPECT_EQ(record(5, 17), record(5, 17));
    // Each inequality checks only one pair of inputs, so a collision for exactly these values
    // would fail the test even though the output is still reproducible.
    EXPECT_NE(control(5, 17), control(6, 17));
    EXPECT_NE(control(5, 17), control(5, 18));
    EXPECT_NE(record(5, 17), record(6, 17));
}

// Over a few hundred files each, every kind of input the comparison needs
// turns up.
TEST(RandomInputsReach, ControlFilesAndRecordsOfEveryKindTurnUp) {
    std::vector<std::string> controls;
    std::vector<std::string> records;
    // Makes 400 files of each kind from seed 1. Each check below needs just one matching file, so
    // the test depends on these fixed seeds producing every kind at least once.
    for (std::uint64_t i = 0; i < 400; ++i) {
        random_source control_random(file_seed(1, 1, i));
        controls.push_back(random_control_file(tables(), control_random));
        random_source record_random(file_seed(1, 2, i));
        records.push_back(random_record(tables(), {}, record_random));
    }
    const auto some_control = [&](auto test) { return std::any_of(controls.begin(), controls.end(), test); };
    const auto contains = [](const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    };
    EXPECT_TRUE(some_control([](const std::string& f) { return f.size() > 65534; })) << "past cfgc's limit";
    EXPECT_TRUE(some_control([](const std::string& f) { return f.empty(); })) << "empty";
    // The only condition is that the file has no CR, so a non-empty file with no line breaks at
    // all also counts.
    EXPECT_TRUE(some_control([&](const std::string& f) { return !f.empty() && !contains(f, "\r"); })) << "LF only";
    EXPECT_TRUE(some_control([&](const std::string& f) { return contains(f, "\r") && !contains(f, "\n"); }))
        << "CR only";
    EXPECT_TRUE(some_control([&](const std::string& f) { return contains(f, "\0"s); })) << "NUL bytes";
    EXPECT_TRUE(some_control([&](const std::string& f) { return contains(f, "<ENDKESTREL>"); })) << "end marker";
    // Both spellings must be absent, so a file with only "<ENDKESTREL>" in either case does not
    // count here.
    EXPECT_TRUE(some_control([&](const std::string& f) { return !contains(f, "KESTREL>") && !contains(f, "Kestrel>"); }))
        << "no end marker";
    EXPECT_TRUE(some_control([](const std::string& f) { return !f.empty() && std::isalpha(static_cast<unsigned char>(f[0])); }))
        << "a keyword on the first line";
    EXPECT_TRUE(some_control([&](const std::string& f) { return contains(f, "\\\\") || contains(f, ":\\"); }))
        << "directory paths";
    EXPECT_TRUE(some_control([&](const std::string& f) { return contains(f, "^M") && contains(f, "\t"); }))
        << "carets and tabs";

    const auto some_record = [&](auto test) { return std::any_of(records.begin(), records.end(), test); };
    const auto signed_record = [](const std::string& r) {
        return r.size() >= 43744 && static_cast<unsigned char>(r[43584]) == 0xFB;
    };
    EXPECT_TRUE(some_record([](const std::string& r) { return r.size() < 43744; })) << "short";
    EXPECT_TRUE(some_record([](const std::string& r) { return r.size() > 43744; })) << "long";
    EXPECT_TRUE(some_record([](const std::string& r) {
        return r.size() >= 43744 && static_cast<unsigned char>(r[43584]) != 0xFB;
    })) << "wrong signature";
    EXPECT_TRUE(some_record([&](const std::string& r) {
        // A record too short to reach offset 4824 reads as 1, which is in range, so short records
        // never pass this check.
        const auto baud = static_cast<unsigned char>(r.size() > 4824 ? r[4824] : 1);
        return signed_record(r) && (baud == 0 || baud > 9);
    })) << "a port speed code outside 1..9";
    // Requires byte-for-byte equality with the golden record, so the generator must sometimes emit
    // it unchanged.
    EXPECT_TRUE(some_record([&](const std::string& r) { return signed_record(r) && r == tables().golden_record; }))
        << "a record as cfgc writes it";
    EXPECT_TRUE(some_record([&](const std::string& r) {
        // Requires a record with no zero byte anywhere, not even in the NUL-ended text fields the
        // tables list.
        return signed_record(r) && r.find('\0') == std::string::npos;
    })) << "no NUL at all";
}

}  // namespace
