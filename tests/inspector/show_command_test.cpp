// cfgi show as a user runs it: the record cfgc makes from an empty control
// file against a listing written from the control file cfgd writes for it,
// every line of cfgd's file for a full record, the marks of values that are
// not built in, a control file shown as the record cfgc makes of it, and
// the areas without a keyword in hex.
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cfgi_fixture.h"

namespace {

using kes_test::read_file;
using cfgi_show = cfgi_fixture;

// The switches of cfgd's file, as its option and colour sections write them.
const std::set<std::string> switches{
    "LockBaud", "TX", "Chain_IRQ", "CTS/RTS", "XON/XOFF", "Strip_HighBIT", "DropDTR", "DTR_BetweenRedial",
    "DCD_VerifyConnect", "AutoEngage", "FileResume", "XfrTimeSlice", "XfrBell", "StatusLine", "LogFile",
    "LogModemRes", "AutoSave", "SnowCheck", "SwapSpawn", "SwapShell", "EnhancedKBD", "MouseDetect", "BurstMenu",
    "ChatterMenu", "WhistleMenu", "FonBurstMenu", "FonChatterMenu", "FonWhistleMenu", "DialBurstMenu",
    "DialChatterMenu", "DialWhistleMenu",
};

using keyword_values = std::vector<std::pair<std::string, std::string>>;

// The keyword lines of a control file cfgd wrote, a switch as on or off.
keyword_values keyword_lines(const std::string& file) {
    keyword_values lines;
    std::size_t at = 0;
    while (at < file.size()) {
        std::size_t end = file.find("\r\n", at);
        if (end == std::string::npos) end = file.size();
        const std::string line = file.substr(at, end - at);
        at = end + 2;
        if (line.starts_with(";")) {
            const std::string word = line.substr(1, line.size() - 2);
            if (line.ends_with(" ") && switches.contains(word)) lines.emplace_back(word, "off");
            continue;
        }
        if (line.empty()) continue;
        const std::size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        lines.emplace_back(word, switches.contains(word) ? "on" : line.substr(blank + 1));
    }
    return lines;
}

TEST_F(cfgi_show, TheDefaultRecordAgainstTheListingWrittenFromCfgdsFile) {
    assemble("EMPTY", "");
    const auto before = kes_test::listing(dir);
    const auto result = cfgi({"show"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, golden("show_defaults.txt"));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(kes_test::listing(dir), before) << "show writes nothing";
}

TEST_F(cfgi_show, EveryLineCfgdWritesWithTheValueCfgdWritesForIt) {
    assemble("EXAMPLE", read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    const auto cfgd = kes_test::run_program(kes_test::cfgd_path(), {}, dir, {{"KES_DRIVE_C", drive.path}}, "y\n");
    ASSERT_EQ(cfgd.exit_code, 0);
    const keyword_values written = keyword_lines(read_file(dir + "/KES.CTL"));
    ASSERT_GT(written.size(), 400u);

    const auto result = cfgi({"show", "--json"});
    ASSERT_EQ(result.exit_code, 0);
    const auto shown = nlohmann::json::parse(result.out);
    keyword_values listed;
    const auto& sections = shown["sections"];
    for (std::size_t i = 0; i + 1 < sections.size(); ++i)  // the last section: fields only cfgc reads
        for (const auto& field : sections[i]["fields"])
        {
            // Values in JSON's types: a switch on or off, a number, a text.
            const auto& value = field["value"];
            const std::string text = value.is_boolean() ? (value.get<bool>() ? "on" : "off")
                                     : value.is_number() ? std::to_string(value.get<long>())
                                                         : value.get<std::string>();
            listed.emplace_back(field["keyword"].get<std::string>(), text);
        }
    EXPECT_EQ(listed, written);
    EXPECT_EQ(sections.back()["title"], "Read by cfgc only (cfgd writes no line)");
}

TEST_F(cfgi_show, ValuesThatAreNotBuiltInAreMarkedWithTheBuiltInValue) {
    // BorderAttr comes first, so that the general colour's lookup does not
    // find it inside FonBorderAttr.
    assemble("SET", "; set\r\nBorderAttr 7\r\nFonBorderAttr 30\r\nBaud 19200\r\nLockBaud\r\nMdm_Init_A ATZ\r\n"
                    "ALT-A <Dial>\r\nIEMSI_Requests NEWS MAIL\r\n");
    const auto result = cfgi({"show"});
    EXPECT_EQ(result.exit_code, 0);
    std::istringstream lines(result.out);
    std::string marked;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  * ")) marked += line + "\n";
    EXPECT_EQ(marked,
              "  * Baud                     19200  (built-in: 2400)\n"
              "  * LockBaud                 on  (built-in: off)\n"
              "  * FonBorderAttr            30  (built-in: 7)\n"
              "  * Mdm_Init_A               ATZ  (built-in: \"\")\n"
              "  * ALT-A                    <Dial>  (built-in: \"\")\n"
              "  * IEMSI_Requests (word at 5118) 3 (NEWS MAIL)  (built-in: 0)\n");
    EXPECT_TRUE(result.out.ends_with("\n6 of 485 fields differ from the built-in defaults (marked *).\n")) << result.out;
}

TEST_F(cfgi_show, ARecordEditedOutsideCfgcIsShownSafelyAndWhole) {
    // An escape sequence and a code page character (0x82, e acute) in a
    // modem string; a baud code without a speed, for which cfgd writes no
    // line at all.
    std::string record = assemble("EMPTY", "");
    record[4824] = 0;
    write_changed("ODD.PRM", record, 25384, std::string("A\x1b[2JB\x82", 7));
    const auto result = cfgi({"show", "ODD.PRM"});
    EXPECT_NE(result.out.find("  * Mdm_Init_B               A\\e[2JB\u00e9  (built-in: \"\")\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\n    Port                     1\n"
                              "  * Baud                     no speed (code 0)  (built-in: 2400)\n"),
              std::string::npos);
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << "no escape byte reaches the terminal";
    const auto json = nlohmann::json::parse(cfgi({"show", "ODD.PRM", "--json"}).out);
    EXPECT_EQ(json["sections"][7]["fields"][1]["keyword"], "Mdm_Init_B");
    EXPECT_EQ(json["sections"][7]["fields"][1]["value"], "A\x1b[2JB\u00e9");
}

TEST_F(cfgi_show, AControlFileIsShownAsTheRecordCfgcMakesOfIt) {
    assemble("EXAMPLE", read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    for (const auto& options : {std::vector<std::string>{}, std::vector<std::string>{"--all"}}) {
        std::vector<std::string> of_ctl{"show", "EXAMPLE.CTL"}, of_prm{"show", "KES.PRM"};
        of_ctl.insert(of_ctl.end(), options.begin(), options.end());
        of_prm.insert(of_prm.end(), options.begin(), options.end());
        const auto from_ctl = cfgi(of_ctl);
        EXPECT_EQ(from_ctl.exit_code, 0);
        EXPECT_EQ(from_ctl.out, cfgi(of_prm).out);
    }
    auto from_ctl = nlohmann::json::parse(cfgi({"show", "EXAMPLE.CTL", "--json"}).out);
    auto from_prm = nlohmann::json::parse(cfgi({"show", "KES.PRM", "--json"}).out);
    EXPECT_EQ(from_ctl["kind"], "control file");
    EXPECT_EQ(from_prm["kind"], "parameter record");
    EXPECT_GT(from_ctl["differing"].get<int>(), 100);
    EXPECT_EQ(from_ctl["sections"], from_prm["sections"]);
}

// The bytes of a hex listing's lines ("  75: ff 20 8 x 00"), by offset.
std::map<std::size_t, std::uint8_t> bytes_of_hex(const std::string& listing) {
    std::map<std::size_t, std::uint8_t> bytes;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(": ");
        if (!line.starts_with("      ") || colon == std::string::npos) continue;
        std::size_t at = std::stoul(line.substr(0, colon));
        std::istringstream words(line.substr(colon + 2));
        std::vector<std::string> tokens;
        for (std::string token; words >> token;) tokens.push_back(token);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            std::size_t count = 1;
            if (i + 2 < tokens.size() && tokens[i + 1] == "x") {
                count = std::stoul(tokens[i]);
                i += 2;
            }
            for (std::size_t k = 0; k < count; ++k) bytes[at++] = static_cast<std::uint8_t>(std::stoul(tokens[i], nullptr, 16));
        }
    }
    return bytes;
}

TEST_F(cfgi_show, AllListsEveryByteNoKeywordNamesInHex) {
    const std::string record = assemble("EMPTY", "");
    const auto result = cfgi({"show", "--all"});
    EXPECT_EQ(result.exit_code, 0);
    const std::string& out = result.out;
    // The reserved start, a window record's bytes 11..90 and the separator
    // line, as the record map and the built-in window record give them.
    EXPECT_NE(out.find("\nAreas without a keyword (hex; \"8 x 00\" is 8 bytes 00)\n"
                       "    bytes 0..63: reserved, zero (bytes 0-3 cleared by cfgc)\n"
                       "           0: 64 x 00\n"
                       "    bytes 75..154: 50 window records of 91 bytes, record 0\n"
                       "          75: ff 20 01 20 07 20 01 01 50 x 00 01 21 x 00\n"
                       "    bytes 155..245: 50 window records of 91 bytes, record 1\n"
                       "         155: 07 00 03 07 78 0a 02 30 00 00 00 ff 20 01 20 07\n"
                       "         171: 20 01 01 50 x 00 01 21 x 00\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("    bytes 4614..4704: separator line: 81 '-', then 10 zero bytes\n"
                       "        4614: 81 x 2d 10 x 00\n"),
              std::string::npos);

    // The hex lines give back the record's bytes; with the fields, every
    // byte of the record is listed exactly once.
    const auto listed = bytes_of_hex(out.substr(out.find("\nAreas without a keyword")));
    for (const auto& [offset, byte] : listed)
        ASSERT_EQ(byte, static_cast<std::uint8_t>(record[offset])) << "offset " << offset;
    const auto json = nlohmann::json::parse(cfgi({"show", "--all", "--json"}).out);
    std::vector<int> times(43744, 0);
    for (const auto& area : json["areas"]) {
        const std::size_t first = area["first"], last = area["last"];
        EXPECT_EQ(area["bytes"].get<std::string>().size(), 2 * (last - first + 1));
        for (std::size_t at = first; at <= last; ++at) {
            ++times[at];
            EXPECT_TRUE(listed.contains(at)) << at;
        }
    }
    for (const auto& section : json["sections"])
        for (const auto& field : section["fields"])
            for (std::size_t at = field["offset"]; at < field["offset"].get<std::size_t>() + field["width"].get<std::size_t>(); ++at)
                ++times[at];
    for (std::size_t at = 0; at < times.size(); ++at) ASSERT_EQ(times[at], 1) << "offset " << at;
}

}  // namespace
