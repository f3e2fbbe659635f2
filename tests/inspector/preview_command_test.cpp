// cfgi preview: the windows' colours and the logo as JSON, and the preview
// itself on a real terminal (a tmux pane of 80 x 25): a window record's
// frame and colours cell by cell, paging with the arrow and page keys, the
// logo as unpacked from the record, and the terminal's screen and modes
// the same before and after. The terminal tests are skipped where tmux is
// not installed.
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cfgi_fixture.h"
#include "common/tmux_pane.h"

namespace {

// Window record 0 in colours that differ from each other (TitleAttr comes
// before ITitleAttr, so that its lookup does not find it inside the other).
constexpr char preview_control[] =
    "; preview\r\nBorderAttr 30\r\nBorderType 1\r\nLeftFieldAttr 78\r\nRightFieldAttr 47\r\nDisplayATTR 97\r\n"
    "TitleAttr 95\r\nITitleAttr 10\r\nSelectorAttr 60\r\n";

using cfgi_preview = cfgi_fixture;

TEST_F(cfgi_preview, JsonListsEveryWindowRecordsKeyedBytesAndTheLogo) {
    kes_test::write_file(dir + "/PV.CTL", preview_control);
    const auto result = cfgi({"preview", "--json", "PV.CTL"});
    EXPECT_EQ(result.exit_code, 0);
    const auto out = nlohmann::json::parse(result.out);
    ASSERT_EQ(out["windows"].size(), 50u);
    EXPECT_EQ(out["windows"][0], nlohmann::json::parse(R"({"window": 0, "name": "general", "fields": [
        {"keyword": "BorderAttr", "offset": 64, "width": 1, "value": 30},
        {"keyword": "BorderType", "offset": 65, "width": 1, "value": 1},
        {"keyword": "LeftFieldAttr", "offset": 66, "width": 1, "value": 78},
        {"keyword": "RightFieldAttr", "offset": 67, "width": 1, "value": 47},
        {"keyword": "DisplayATTR", "offset": 71, "width": 1, "value": 97},
        {"keyword": "TitleAttr", "offset": 68, "width": 1, "value": 95},
        {"keyword": "ITitleAttr", "offset": 69, "width": 1, "value": 10},
        {"keyword": "SelectorAttr", "offset": 70, "width": 1, "value": 60},
        {"keyword": "BurstMenu", "offset": 72, "width": 1, "value": false},
        {"keyword": "ChatterMenu", "offset": 73, "width": 1, "value": false},
        {"keyword": "WhistleMenu", "offset": 74, "width": 1, "value": false}]})"));
    EXPECT_EQ(out["windows"][48]["fields"][0]["keyword"], "FonBorderAttr");
    EXPECT_EQ(out["windows"][12]["fields"][0]["offset"], 64 + 12 * 91);
    EXPECT_EQ(out["windows"][48]["name"], "Fon");
    EXPECT_EQ(out["windows"][49]["name"], "Dial");
    EXPECT_EQ(out["windows"][12]["name"], "");
    ASSERT_EQ(out["logo"].size(), 9u);
    std::size_t characters = 0;
    for (const auto& line : out["logo"]) characters += nlohmann::json(line).get<std::string>().size();
    EXPECT_GT(characters, 9u * 39);  // block characters are three bytes of UTF-8 each
}

// A cell as the pane shows it: its character and its colours as the
// terminal's SGR numbers (30..37 and 90..97 foreground, 40..47 background).
struct pane_cell {
    std::string glyph;
    int foreground = 39;
    int background = 49;
};

// The cells of `capture-pane -p -e`, row by row; colours carry on from
// cell to cell until an escape changes them.
std::vector<std::vector<pane_cell>> pane_cells(const std::string& capture) {
    std::vector<std::vector<pane_cell>> rows(1);
    int foreground = 39, background = 49;
    for (std::size_t at = 0; at < capture.size();) {
        const char c = capture[at];
        if (c == '\n') {
            rows.emplace_back();
            ++at;
        } else if (c == '\x1b' && at + 1 < capture.size() && capture[at + 1] == '[') {
            const std::size_t end = capture.find('m', at);
            std::istringstream parameters(capture.substr(at + 2, end - at - 2));
            std::string number;
            std::vector<int> codes;
            while (std::getline(parameters, number, ';')) codes.push_back(number.empty() ? 0 : std::stoi(number));
            if (codes.empty()) codes.push_back(0);
            for (std::size_t i = 0; i < codes.size(); ++i) {
                const int code = codes[i];
                if (code == 0) foreground = 39, background = 49;
                if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97) || code == 39) foreground = code;
                if ((code >= 40 && code <= 47) || code == 49) background = code;
                if ((code == 38 || code == 48) && i + 2 < codes.size()) i += 2;  // 256 colours: not ours
            }
            at = end + 1;
        } else {
            const auto lead = static_cast<unsigned char>(c);
            const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            rows.back().push_back({capture.substr(at, length), foreground, background});
            at += length;
        }
    }
    return rows;
}

// The terminal colours of a PC attribute: the PC counts blue as 1 and red
// as 4, the terminal the other way round; intensity gives the bright
// foreground.
std::pair<int, int> terminal_colours(std::uint8_t attribute) {
    constexpr int terminal_of_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return {((attribute & 0x08) ? 90 : 30) + terminal_of_pc[attribute & 0x07],
            40 + terminal_of_pc[(attribute >> 4) & 0x07]};
}

struct preview_terminal : cfgi_fixture {
    kes_test::tmux_pane pane;

    void SetUp() override {
        if (!pane.available()) GTEST_SKIP() << "tmux is not installed";
        cfgi_fixture::SetUp();
        kes_test::write_file(dir + "/PV.CTL", preview_control);
    }
    void TearDown() override { pane.stop(); }

    // A shell in a fresh pane prints a line, notes the terminal's modes,
    // runs the preview, notes the modes again and prints its exit status.
    void start(const std::string& arguments) {
        pane.start(dir, "printf 'before the preview\\n'; stty -g > modes.before; KES_DRIVE_C='" + drive.path + "' '" +
                            kes_test::cfgi_path() + "' preview " + arguments +
                            "; code=$?; stty -g > modes.after; printf 'exit=%s\\n' $code; sleep 60");
    }
    // Sends a key and waits for the title line to show `title`.
    bool press(const std::string& key, const std::string& title) {
        pane.command({"send-keys", key});
        return pane.wait_for(title);
    }
};

TEST_F(preview_terminal, AWindowRecordsFrameAndColoursCellByCell) {
    start("--window 0 PV.CTL");
    ASSERT_TRUE(pane.wait_for("page 2 of 51"));
    ASSERT_TRUE(pane.wait_for("\u2550 Selector \u2550"));  // drawn last
    const auto rows = pane_cells(pane.cells());
    ASSERT_GE(rows.size(), 25u);
    EXPECT_EQ(pane.text().substr(0, 35), " PV.CTL: window record 0 (general) ");

    // Columns 14 to 64 of rows 6 to 15: the window's frame one column right
    // of the shadow column, the background around it. Attribute letters:
    // B border 1Eh, T title 5Fh, L left field 4Eh, R right field 2Fh,
    // D display 61h, S selector 3Ch, C background 70h, G shadow 07h.
    const std::map<char, std::uint8_t> attribute_of{{'B', 0x1E}, {'T', 0x5F}, {'L', 0x4E}, {'R', 0x2F},
                                                    {'D', 0x61}, {'S', 0x3C}, {'C', 0x70}, {'G', 0x07}};
    const struct {
        const char* glyphs;
        const char* attributes;
    } picture[] = {
        {"░╔══ general: window 0 ═══════════════════════════╗",
         "CBBBTTTTTTTTTTTTTTTTTTTBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
        {"░║ Left field             Right field             ║",
         "GBBLLLLLLLLLLBBBBBBBBBBBBBRRRRRRRRRRRBBBBBBBBBBBBBB"},
        {"░║ BorderAttr      30 1Eh BorderType       1 01h  ║",
         "GBDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDB"},
        {"░║ TitleAttr       95 5Fh ITitleAttr      10 0Ah  ║",
         "GBDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDB"},
        {"░║ LeftFieldAttr   78 4Eh RightFieldAttr  47 2Fh  ║",
         "GBDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDB"},
        {"░║ SelectorAttr    60 3Ch DisplayATTR     97 61h  ║",
         "GBDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDB"},
        {"░║ BurstMenu      off     ChatterMenu    off      ║",
         "GBDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDB"},
        {"░║ WhistleMenu    off                             ║",
         "GBDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDB"},
        {"░╚═ Selector ═════════════════════════════════════╝",
         "GBBSSSSSSSSSSBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"},
        {"░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
         "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGC"},
    };
    for (std::size_t i = 0; i < std::size(picture); ++i) {
        const std::size_t row = 6 + i;
        const std::vector<pane_cell> expected_glyphs = pane_cells(picture[i].glyphs)[0];
        ASSERT_GE(rows[row].size(), 14 + expected_glyphs.size()) << "row " << row;
        for (std::size_t k = 0; k < expected_glyphs.size(); ++k) {
            const pane_cell& shown = rows[row][14 + k];
            const auto [foreground, background] = terminal_colours(attribute_of.at(picture[i].attributes[k]));
            EXPECT_EQ(shown.glyph, expected_glyphs[k].glyph) << "row " << row << ", column " << 14 + k;
            EXPECT_EQ(shown.foreground, foreground) << "row " << row << ", column " << 14 + k;
            EXPECT_EQ(shown.background, background) << "row " << row << ", column " << 14 + k;
        }
    }
    pane.command({"send-keys", "q"});
    ASSERT_TRUE(pane.wait_for("exit=0"));
}

TEST_F(preview_terminal, ArrowAndPageKeysStepThroughTheWindowsAndTheTerminalComesBackAsItWas) {
    start("PV.CTL");
    ASSERT_TRUE(pane.wait_for(" PV.CTL: the logo screen "));
    const std::string before = pane.normal_cells();
    EXPECT_NE(before.find("before the preview"), std::string::npos) << before;

    EXPECT_TRUE(press("Right", "window record 0 (general) "));
    EXPECT_TRUE(press("Down", "window record 1 "));
    EXPECT_TRUE(press("PageDown", "window record 2 "));
    EXPECT_TRUE(press("PageUp", "window record 1 "));
    // Records 1 to 47 take record 0's keyword values, the double frame too.
    EXPECT_TRUE(pane.wait_for("\u2554\u2550\u2550 window 1 \u2550"));  // ╔══ window 1 ═
    EXPECT_TRUE(press("Up", "window record 0 (general) "));
    EXPECT_TRUE(press("Left", "the logo screen"));
    EXPECT_TRUE(press("Left", "the logo screen")) << "no page before the first";
    EXPECT_TRUE(press("End", "window record 49 (Dial)"));
    EXPECT_TRUE(pane.wait_for(" Dial: window 49 "));
    EXPECT_TRUE(press("Right", "page 51 of 51")) << "no page after the last";
    EXPECT_TRUE(press("Left", "window record 48 (Fon)"));
    EXPECT_TRUE(press("Home", "the logo screen"));

    pane.command({"send-keys", "Escape"});
    ASSERT_TRUE(pane.wait_for("exit=0"));
    std::string after = pane.cells();
    after.erase(after.find("exit=0"), 6);
    EXPECT_EQ(after, before);
    EXPECT_EQ(kes_test::read_file(dir + "/modes.after"), kes_test::read_file(dir + "/modes.before"));
    EXPECT_FALSE(kes_test::read_file(dir + "/modes.before").empty());
}

TEST_F(preview_terminal, TheLogoIsUnpackedFromTheRecord) {
    // A logo area of the record's own: five full blocks and HI, a line
    // break, three light shades.
    std::string record = assemble("EMPTY", "");
    record.replace(41784, 11, std::string("\xFF\xDB\x05HI\r\n\xFF\xB0\x03\x00", 11));
    kes_test::write_file(dir + "/LOGO.PRM", record);
    start("LOGO.PRM");
    ASSERT_TRUE(pane.wait_for(" LOGO.PRM: the logo screen "));
    ASSERT_TRUE(pane.wait_for("\u2591\u2591\u2591"));  // the last line of the logo
    const auto rows = pane_cells(pane.cells());
    ASSERT_GE(rows.size(), 25u);
    // Two lines, the widest of seven characters, in the middle of the 23
    // rows between the title and the key line, in the terminal colour (7).
    const std::string lines[] = {"█████HI", "░░░"};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto expected = pane_cells(lines[i])[0];
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const pane_cell& shown = rows[11 + i][36 + k];
            EXPECT_EQ(shown.glyph, expected[k].glyph) << "row " << 11 + i << ", column " << 36 + k;
            EXPECT_EQ(shown.foreground, 37);
            EXPECT_EQ(shown.background, 40);
        }
    }
    EXPECT_EQ(rows[11][35].glyph, " ");
    pane.command({"send-keys", "q"});
    ASSERT_TRUE(pane.wait_for("exit=0"));
}

}  // namespace
