// cfgi check as a gate before cfgc: the level of each finding, the exit
// status it gives, the options that choose what is shown and counted, the
// findings of edits cfgc loses or changes without a word, the refusal of a
// parameter record, and the SARIF form.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "cfgi_fixture.h"

namespace {

using cfgi_gate = cfgi_fixture;

// The findings of a one-line control file (a comment line first, the end
// marker last) about its line 2, from --json.
nlohmann::json findings_of_line(const cfgi_fixture& fixture, const std::string& line) {
    // The comment first line and the end marker last keep first-line and end-marker findings out
    // of the way, so the only findings left to collect are those cfgc has about the one line under
    // test.
    kes_test::write_file(fixture.dir + "/KES.CTL", "; one line\r\n" + line + "\r\nALT-X <EndKestrel>\r\n");
    const auto result = fixture.cfgi({"check", "--json"});
    const nlohmann::json report = nlohmann::json::parse(result.out);
    nlohmann::json found = nlohmann::json::array();
    for (const auto& finding : report["findings"])
        if (finding["line"] == 2) found.push_back({finding["level"], finding["kind"], finding["message"]});
    return found;
}

// Each message gives what KES.PRM really gets and what to write instead. For the numbers, the
// suggested value is the decimal form of the hex: 0x70 is 112, 0x1F is 31, and $1FF is 511, which
// is past 255, so that message also says it does not fit.
TEST_F(cfgi_gate, EachEditCfgcLosesOrChangesHasAFindingThatSaysWhatToDo) {
    const struct {
        std::string line;
        std::string level, kind, message;
    } cases[] = {
        // Blanks before a comment stay in a text.
        {"DialTrans_A 1-555- ; local calls", "warning", "trailing-blank",
         "the blanks before the comment stay in the value: KES.PRM gets \"1-555- \"; put the comment on a line of its own"},
        // Numbers not in decimal: cfgc reads their leading decimal digits.
        {"CurtainColor 0x70", "warning", "not-decimal",
         "\"0x70\" is not decimal, and cfgc reads only the decimal digits it begins with: KES.PRM gets 0; write 112"},
        {"TermColor 1Fh", "warning", "not-decimal",
         "\"1Fh\" is not decimal, and cfgc reads only the decimal digits it begins with: KES.PRM gets 1; write 31"},
        {"BorderAttr 0x1F", "warning", "not-decimal",
         "\"0x1F\" is not decimal, and cfgc reads only the decimal digits it begins with: KES.PRM gets 7; write 31"},
        {"ScrnBlank $1FF", "warning", "not-decimal",
         "\"$1FF\" is not decimal, and cfgc reads only the decimal digits it begins with: KES.PRM gets 0; write 511, "
         "though it does not fit (0 to 255)"},
        // Request words cfgc does not know.
        {"IEMSI_Requests hot,news", "warning", "request-word",
         "no request words in \"hot news\": cfgc knows NEWS, MAIL, FILE, HOT, CLR, HUSH, MORE and FSED, in capitals; "
         "KES.PRM gets 0"},
        {"IEMSI_Requests QZX7 MAIL", "warning", "request-word",
         "no request word in \"QZX7\": cfgc knows NEWS, MAIL, FILE, HOT, CLR, HUSH, MORE and FSED, in capitals; "
         "KES.PRM gets 2 (MAIL)"},
        // UTF-8: what Kestrel shows (code page 437 bytes, shown here as JSON
        // shows them) and the code page 437 form.
        {"IEMSI_Location Z\xc3\xbcrich", "warning", "utf-8",
         "the text is UTF-8, which Kestrel shows in code page 437: \"Z\u251c\u255drich\"; written in code page 437 it "
         "is \"Z\u00fcrich\""},
        {"IEMSI_Name 5 \xe2\x82\xac", "warning", "utf-8",
         "the text is UTF-8, which Kestrel shows in code page 437: \"5 \u0393\u00e9\u00bc\"; written in code page 437 it "
         "is \"5 ?\" (code page 437 has no U+20AC)"},
        // A value after a switch.
        {"LogFile C:\\KES\\SESSION.LOG", "error", "switch-value",
         "LogFile is a switch, on wherever the word stands: cfgc drops \"C:\\KES\\SESSION.LOG\"; "
         "cfgi set KES.PRM LogFile=off switches it off"},
        {"SLOWMODEM 5", "error", "switch-value",
         "SLOWMODEM only switches InterByteDelay on (1) and drops \"5\"; cfgi set KES.PRM InterByteDelay=5 sets it"},
        // Suggestions among keywords that exist; a transposition is one edit.
        {"Schedule_J 1:00", "error", "unknown", "no program knows Schedule_J: the family runs from Schedule_A to Schedule_I"},
        {"Mdm_Inti_B ATZ", "error", "unknown",
         "no program knows Mdm_Inti_B; did you mean Mdm_Init_B? KES.PRM gets Mdm_Init_B's built-in value, \"\""},
        // The other name stores something else.
        {"InterByteDelay 5", "error", "other-name",
         "cfgc reads this setting only as SLOWMODEM, which stores 1 whenever the word stands in the file; this line "
         "is not read; cfgi set KES.PRM InterByteDelay=5 sets it"},
        // A line not read says what the field gets instead.
        {" Mdm_Init_A ATZ", "error", "hidden",
         "the line begins with a blank, so cfgc does not find Mdm_Init_A here; KES.PRM gets its built-in value, \"\""},
        {"Bawd 9600", "error", "unknown",
         "no program knows Bawd; did you mean Baud? KES.PRM gets Baud's built-in value, 2400"},
    };
    for (const auto& c : cases) {
        const nlohmann::json expected = nlohmann::json::array({{c.level, c.kind, c.message}});
        EXPECT_EQ(findings_of_line(*this, c.line), expected) << c.line;
    }
}

TEST_F(cfgi_gate, TheShadowedLineNamesTheLineToChange) {
    kes_test::write_file(dir + "/KES.CTL",
                         "; shadowed\r\n;BurstMenu\r\nFonBurstMenu\r\nFonBorderAttr 12\r\nBorderAttr 9\r\n"
                         "Port 2\r\nPort 3\r\nALT-X <EndKestrel>\r\n");
    // Excluding not-read hides the findings on the Fon lines themselves. What remains is the three
    // shadowed findings, and the summary counts only those: 3 not read as written. The comment
    // first line is not among the 7 lines looked at.
    const auto result = cfgi({"check", "--exclude", "not-read"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out,
              "KES.CTL:2:1: error: BurstMenu is on all the same: cfgc finds BurstMenu inside FonBurstMenu on line 3; "
              "comment out line 3 (FonBurstMenu), which cfgc does not read [shadowed]\n"
              "KES.CTL:5:1: error: cfgc takes BorderAttr from inside FonBorderAttr on line 4, not from this line; move "
              "this line above line 4 [shadowed]\n"
              "KES.CTL:7:1: error: cfgc takes Port from an earlier Port line (line 6), not from this line; delete the one "
              "cfgc should not take [shadowed]\n"
              "KES.CTL: 7 lines looked at, 3 not read as written; 3 errors\n");
}

TEST_F(cfgi_gate, TheBundledSampleInAnEmptyFolderPassesTheGateBeforeCfgc) {
    // The sample is checked in a folder with none of its directories yet, so each directory it
    // names gives a note. With no warnings or errors, the exit status is 0.
    kes_test::write_file(dir + "/KES.CTL", kes_test::read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    const auto result = cfgi({"check", "KES.CTL"});
    EXPECT_EQ(result.exit_code, 0) << result.out;
    // Only notes: the directories cfgc will create.
    std::size_t notes = 0;
    // Starting the next search one byte past each match keeps the same ": note: " from being
    // counted twice.
    for (std::size_t at = 0; (at = result.out.find(": note: ", at)) != std::string::npos; ++at) ++notes;
    EXPECT_GT(notes, 0u);
    EXPECT_EQ(result.out.find(": warning: "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find(": error: "), std::string::npos) << result.out;
    // The summary must give the same count of notes as there are note lines.
    EXPECT_NE(result.out.find("every one read as written; " + std::to_string(notes) + " notes\n"), std::string::npos);

    // As cfgc(1) shows it: the check gates cfgc.
    const std::string line = kes_test::cfgi_path() + " check KES.CTL >/dev/null && " + kes_test::cfgc_path() + " KES";
    // The shell runs cfgc only when check exits 0, so KES.PRM exists only if the gate let cfgc
    // through.
    const auto gated = kes_test::run_program("/bin/sh", {"-c", line}, dir, {{"KES_DRIVE_C", drive.path}});
    EXPECT_EQ(gated.exit_code, 0);
    EXPECT_TRUE(kes_test::file_exists(dir + "/KES.PRM"));
    // cfgc created the directories, so a second check has nothing left to note.
    EXPECT_EQ(cfgi({"check", "KES.CTL"}).out.find(": note: "), std::string::npos) << "cfgc made the directories";
}

// The control file cfgd writes of a record cfgc made of an empty file: its
// lines that cfgc does not read, or reads under another name, ask for what
// the record gets all the same, and the missing end marker loses no line:
// notes only, the gate passes. A line that asks for another value is an
// error.
TEST_F(cfgi_gate, TheControlFileCfgdWritesOfTheBuiltInRecordPassesTheGate) {
    const std::string written = kes_test::read_file(kes_test::source_dir() + "/tests/golden/cfgd_defaults.ctl");
    kes_test::write_file(dir + "/KES.CTL", written);
    const auto result = cfgi({"check", "KES.CTL"});
    EXPECT_EQ(result.exit_code, 0) << result.out;
    EXPECT_EQ(result.out.find(": error: "), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find(": warning: "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(": note: cfgc does not read DropDTR and writes its built-in value, on"), std::string::npos)
        << result.out;

    // Commenting out the DropDTR line changes a line that asks for what the record gets anyway.
    // The note becomes an error, and the gate fails with exit status 1.
    std::string changed = written;
    const std::size_t at = changed.find("\r\nDropDTR \r\n");
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, 13, "\r\n;DropDTR \r\n");
    kes_test::write_file(dir + "/KES.CTL", changed);
    const auto lost = cfgi({"check", "KES.CTL"});
    EXPECT_EQ(lost.exit_code, 1);
    EXPECT_NE(lost.out.find(": error: cfgc does not read DropDTR"), std::string::npos) << lost.out;
}

TEST_F(cfgi_gate, SeverityAndExcludeChooseWhatIsShownCountedAndGated) {
    // The file has one finding at each level: an unknown keyword (error), a byte out of range
    // (warning) and a missing directory (note).
    kes_test::write_file(dir + "/KES.CTL", "; levels\r\nBawd 1\r\nTermColor 300\r\nScripts SCR\r\nALT-X <EndKestrel>\r\n");
    const auto all = cfgi({"check"});
    EXPECT_EQ(all.exit_code, 1);
    EXPECT_EQ(all.out,
              "KES.CTL:2:1: error: no program knows Bawd; did you mean Baud? KES.PRM gets Baud's built-in value, 2400 "
              "[unknown]\n"
              "KES.CTL:3:1: warning: \"300\" does not fit a byte (0 to 255); KES.PRM gets 44 [range]\n"
              "KES.CTL:4:1: note: C:\\\\KES\\\\SCR does not exist; cfgc creates it [dir]\n"
              "KES.CTL: 4 lines looked at, 2 not read as written; 1 error, 1 warning, 1 note\n");
    const struct {
        std::vector<std::string> options;
        int exit_code;
        std::string summary;
    } cases[] = {
        {{"--severity", "warning"}, 1, "KES.CTL: 4 lines looked at, 2 not read as written; 1 error, 1 warning\n"},
        {{"--severity", "error"}, 1, "KES.CTL: 4 lines looked at, 1 not read as written; 1 error\n"},
        {{"--exclude", "unknown"}, 1, "KES.CTL: 4 lines looked at, 1 not read as written; 1 warning, 1 note\n"},
        {{"--exclude", "unknown,range"}, 0, "KES.CTL: 4 lines looked at, every one read as written; 1 note\n"},
        {{"--exclude=unknown", "--severity=warning", "--exclude=range"}, 0,
         "KES.CTL: 4 lines looked at, every one read as written\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"check"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto result = cfgi(args);
        EXPECT_EQ(result.exit_code, c.exit_code) << c.options[1];
        ASSERT_GE(result.out.size(), c.summary.size());
        EXPECT_EQ(result.out.substr(result.out.size() - c.summary.size()), c.summary) << result.out;
        // Each summary here has at most one finding per level, so the number of output lines can
        // be worked out from the summary text. The comma after "looked at" stands for the summary
        // line, each later comma adds one finding, and the ';' adds the first finding. For
        // example, "…; 1 error, 1 warning" has 2 commas and a ';', which gives 3 lines: two
        // findings and the summary.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'),
                  std::count(c.summary.begin(), c.summary.end(), ',') + (c.summary.find(';') != std::string::npos))
            << "a finding line for each one counted:\n" << result.out;
    }
    // An unknown severity, an unknown kind in an exclude list, or an unknown format is a
    // command-line error. Each gives exit status 2 and nothing on standard output.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"check", "--severity", "fatal"}, {"check", "--exclude", "unknown,nonsense"},
          {"check", "--format", "xml"}}) {
        const auto result = cfgi(wrong);
        EXPECT_EQ(result.exit_code, 2) << wrong[1];
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(cfgi_gate, AParameterRecordIsRefused) {
    // assemble returns the KES.PRM bytes that cfgc wrote. Copying them to RECORD.CTL shows that
    // the refusal rests on the file's contents, not its name.
    const std::string record = assemble("MINE", "; mine\r\nPort 2\r\n");
    kes_test::write_file(dir + "/RECORD.CTL", record);
    for (const std::string name : {"KES.PRM", "RECORD.CTL"}) {
        const auto result = cfgi({"check", name});
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "cfgi check: " + name + ": a parameter record; cfgi show reads it\n");
    }
}

TEST_F(cfgi_gate, SarifCarriesEveryFindingWithItsLevelAndRegion) {
    kes_test::write_file(dir + "/KES.CTL", golden("check_fixture.ctl"));
    // The JSON findings are the reference. The SARIF results must list the same findings in the
    // same order.
    const auto json = nlohmann::json::parse(cfgi({"check", "--json"}).out)["findings"];
    const auto result = cfgi({"check", "--format", "sarif"});
    EXPECT_EQ(result.exit_code, 1);
    const auto sarif = nlohmann::json::parse(result.out);
    EXPECT_EQ(sarif["version"], "2.1.0");
    EXPECT_TRUE(sarif["$schema"].is_string());
    ASSERT_EQ(sarif["runs"].size(), 1u);
    const auto& run = sarif["runs"][0];
    EXPECT_EQ(run["tool"]["driver"]["name"], "cfgi");
    const auto& rules = run["tool"]["driver"]["rules"];
    std::set<std::string> rule_ids;
    for (const auto& rule : rules) {
        rule_ids.insert(rule["id"].get<std::string>());
        EXPECT_FALSE(rule["shortDescription"]["text"].get<std::string>().empty());
    }
    // No two rules share an id, so each kind has one rule. ruleIndex must point at the rule whose
    // id is the finding's kind.
    EXPECT_EQ(rule_ids.size(), rules.size()) << "one rule per kind";
    const auto& results = run["results"];
    ASSERT_EQ(results.size(), json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto& result_i = results[i];
        EXPECT_EQ(result_i["ruleId"], json[i]["kind"]);
        EXPECT_EQ(rules[result_i["ruleIndex"].get<std::size_t>()]["id"], json[i]["kind"]);
        EXPECT_EQ(result_i["level"], json[i]["level"]);  // SARIF's levels have the same names
        EXPECT_EQ(result_i["message"]["text"], json[i]["message"]);
        const auto& location = result_i["locations"][0]["physicalLocation"];
        EXPECT_EQ(location["artifactLocation"]["uri"], "KES.CTL");
        // A finding tied to no line, such as the missing end marker, has no region. Every other
        // finding carries its line and column as startLine and startColumn.
        if (json[i]["line"].is_null()) {
            EXPECT_FALSE(location.contains("region"));
        } else {
            EXPECT_EQ(location["region"]["startLine"], json[i]["line"]);
            EXPECT_EQ(location["region"]["startColumn"], json[i]["column"]);
        }
    }
    // Because the fixture has findings at all three levels, the loop above checks the level
    // mapping for each of them.
    std::set<std::string> levels;
    for (const auto& finding : json) levels.insert(finding["level"].get<std::string>());
    EXPECT_EQ(levels, (std::set<std::string>{"error", "warning", "note"})) << "the fixture has every level";
}

}  // namespace
