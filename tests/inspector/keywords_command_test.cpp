// cfgi keywords as a user runs it: the JSON form holds every row of the
// record's tables that has a keyword (the rows as the golden tables write
// them from the record's layout), in the section and with the built-in
// value of the control file cfgd writes for the default record; the
// Markdown and text forms hold the same rows.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <tuple>

#include "cfgi_fixture.h"

namespace {

using cfgi_keywords = cfgi_fixture;

// offset, width, cfgd keyword, cfgc keyword in upper case ("-" for none).
using table_row = std::tuple<std::size_t, std::size_t, std::string, std::string>;

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return text;
}

// The rows of a golden table file ("offset width cfgd cfgc", or with
// `slots` "slot offset cfgd cfgc" of 80-byte key slots) that have a keyword.
std::set<table_row> golden_rows(const std::string& name, bool slots = false) {
    std::set<table_row> rows;
    std::istringstream lines(golden(name));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::size_t first = 0, second = 0;
        std::string cfgd, cfgc;
        words >> first >> second >> cfgd >> cfgc;
        if (cfgd == "-" && cfgc == "-") continue;
        rows.insert(slots ? table_row{second, 80, cfgd, upper(cfgc)} : table_row{first, second, cfgd, upper(cfgc)});
    }
    return rows;
}

// The keyed bytes of window records 0, 48 and 49: byte, cfgd keyword stem,
// whether cfgc reads the Fon and Dial forms.
struct window_keyword {
    std::size_t byte;
    const char* stem;
    bool fon_dial_read;
};
constexpr window_keyword window_keywords[] = {
    {0, "BorderAttr", true},     {1, "BorderType", true},    {2, "LeftFieldAttr", true},
    {3, "RightFieldAttr", true}, {4, "TitleAttr", true},     {5, "ITitleAttr", true},
    {6, "SelectorAttr", true},   {7, "DisplayATTR", true},   {8, "BurstMenu", false},
    {9, "ChatterMenu", false},   {10, "WhistleMenu", false},
};

std::set<table_row> window_rows() {
    std::set<table_row> rows;
    for (const window_keyword& row : window_keywords) {
        rows.insert({64 + row.byte, 1, row.stem, upper(row.stem)});
        for (const auto& [window, prefix] : {std::pair{48, "Fon"}, std::pair{49, "Dial"}}) {
            std::string keyword = std::string(prefix) + row.stem;
            if (row.byte == 7) keyword = std::string(prefix) + "DisplayAttr";
            rows.insert({64 + 91 * window + row.byte, 1, keyword, row.fon_dial_read ? upper(keyword) : "-"});
        }
    }
    return rows;
}

nlohmann::json keywords_json(const cfgi_fixture& fixture) {
    const auto result = fixture.cfgi({"keywords", "--json"});
    EXPECT_EQ(result.exit_code, 0);
    const auto document = nlohmann::json::parse(result.out);
    EXPECT_EQ(document["schema"], 1);
    return document["keywords"];
}

TEST_F(cfgi_keywords, JsonListsEveryRowOfTheRecordTablesThatHasAKeyword) {
    std::set<table_row> expected = window_rows();
    for (const auto& rows : {golden_rows("option_fields.txt"), golden_rows("text_fields.txt"),
                             golden_rows("key_keywords.txt", true)})
        expected.insert(rows.begin(), rows.end());

    const auto keywords = keywords_json(*this);
    std::set<table_row> listed;
    for (const auto& row : keywords) {
        const std::string cfgd = row["cfgd_writes"] ? row["keyword"].get<std::string>() : "-";
        const std::string cfgc = row["cfgc_reads"] ? upper(row["cfgc_keyword"].get<std::string>()) : "-";
        listed.insert({row["offset"], row["width"], cfgd, cfgc});
        EXPECT_EQ(row["cfgc_reads"], row["reading"] != "-") << row["keyword"];
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(keywords.size(), expected.size()) << "one row per field";
}

TEST_F(cfgi_keywords, SectionsAndBuiltInValuesAreThoseOfTheFileCfgdWritesForTheDefaultRecord) {
    // The golden control file cfgd writes for the record cfgc makes from an
    // empty control file: each keyword line's section and value.
    std::map<std::string, std::pair<std::string, std::string>> written;
    std::vector<std::string> order;
    const std::string file = golden("cfgd_defaults.ctl");
    std::string section;
    for (std::size_t at = 2; at < file.size();) {
        std::size_t end = file.find("\r\n", at);
        if (end == std::string::npos) end = file.size();
        const std::string line = file.substr(at, end - at);
        at = end + 2;
        if (line.starts_with(";;;  ")) {
            section = line.substr(5, line.find_last_not_of(' ') - 4);
            continue;
        }
        if (line.starts_with(";") && !(line.ends_with(" ") && line.find(' ') == line.size() - 1)) continue;
        const bool off = line.starts_with(";");
        const std::string keyword = line.substr(off ? 1 : 0, line.find(' ') - (off ? 1 : 0));
        const std::string value = line.substr(line.find(' ') + 1);
        written[keyword] = {section, off ? "off" : value};
        order.push_back(keyword);
    }

    std::vector<std::string> listed;
    for (const auto& row : keywords_json(*this)) {
        if (!row["cfgd_writes"]) {
            EXPECT_TRUE(row["section"].is_null());
            continue;
        }
        const std::string keyword = row["keyword"];
        listed.push_back(keyword);
        ASSERT_TRUE(written.contains(keyword)) << keyword;
        EXPECT_EQ(row["section"], written[keyword].first) << keyword;
        // The built-in value in JSON's types: a switch as a boolean, a
        // number as a number.
        const std::string& value = written[keyword].second;
        const nlohmann::json& builtin = row["value"];
        if (builtin.is_null()) {
            EXPECT_EQ(value, "C:\\KES") << keyword << ": only directories default to the start directory";
        } else if (row["written_as"] == "toggle") {
            EXPECT_EQ(builtin, value != "off") << keyword;
        } else if (builtin.is_number()) {
            EXPECT_EQ(std::to_string(builtin.get<long>()), value) << keyword;
        } else {
            EXPECT_EQ(builtin, value) << keyword;
        }
    }
    EXPECT_EQ(listed, order) << "in the order of cfgd's file";
}

TEST_F(cfgi_keywords, MarkdownHasATablePerSectionAndTheTextFormALinePerKeyword) {
    const auto keywords = keywords_json(*this);
    std::vector<std::string> sections;
    for (const auto& row : keywords) {
        const std::string section = row["section"].is_null() ? "Read by cfgc only (cfgd writes no line)" : row["section"];
        if (sections.empty() || sections.back() != section) sections.push_back(section);
    }

    const auto markdown = cfgi({"keywords", "--markdown"});
    EXPECT_EQ(markdown.exit_code, 0);
    std::istringstream lines(markdown.out);
    std::vector<std::string> headings;
    std::size_t table_rows = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) headings.push_back(line.substr(3));
        if (line.starts_with("| `")) ++table_rows;
    }
    sections.push_back("How cfgd writes values");
    EXPECT_EQ(headings, sections);
    EXPECT_EQ(table_rows, keywords.size());
    EXPECT_NE(markdown.out.find("| `CTRL-\\` | 18434 | 80 | `CTRL-SLASH` | "), std::string::npos);
    EXPECT_NE(markdown.out.find("| `Baud` | 4824 | 1 | `BAUD` | found anywhere, in any case: the first speed of the "
                                "baud table on its line | baud | 2400 |"),
              std::string::npos);

    const auto text = cfgi({"keywords"});
    EXPECT_EQ(text.exit_code, 0);
    for (const auto& row : keywords)
        EXPECT_NE(text.out.find("\n  " + row["keyword"].get<std::string>() + " "), std::string::npos) << row["keyword"];
    EXPECT_NE(text.out.find("\n  Port                       4823     1 same            line-port    port    1\n"),
              std::string::npos);
    EXPECT_NE(text.out.find("\n  InterByteDelay             5140     1 SLOWMODEM       upper-flag   number  1\n"),
              std::string::npos);
    EXPECT_TRUE(text.out.ends_with("\n485 keywords; cfgc reads 454 of them.\n")) << text.out;
    EXPECT_EQ(cfgi({"keywords", "--json", "--markdown"}).exit_code, 2);
}

}  // namespace
