// What a file or a file name holds never acts on the terminal that shows
// cfgi's text output, and never breaks its one-finding-per-line form: control
// bytes, ESC and DEL are shown as visible escapes, in check's findings, in
// show and diff's values, in every message that names a file, and in what the
// command line parser says of an argument; a file's code page characters
// (0x9b, a one-byte CSI on some terminals, is the cent sign) as UTF-8, and the
// C1 bytes of a host file name as escapes. JSON keeps the text, escaped its
// own way.
#include <nlohmann/json.hpp>

#include "cfgi_fixture.h"

namespace {

using cfgi_escapes = cfgi_fixture;

// The first byte of `text` that a terminal would act on (a line end is
// allowed where `line_ends` says so), or npos.
std::size_t first_raw_control(const std::string& text, bool line_ends = true) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\n' && line_ends) continue;
        if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F)) return at;
    }
    return std::string::npos;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST_F(cfgi_escapes, CheckShowsTheFilesBytesEscaped) {
    kes_test::write_file(dir + "/KES.CTL", std::string("; hostile\r\n"
                                                       "Bawd\x1b[2K\x1b[1A 1\r\n"
                                                       "Baud 12\x9b" "00\x7f\r\n"
                                                       "DnldDir Z:\\A\x1b[31m\x07\r\n"
                                                       "ALT-X <EndKestrel>\r\n"));
    for (const bool verbose : {false, true}) {
        const auto result = cfgi(verbose ? std::vector<std::string>{"check", "-v"} : std::vector<std::string>{"check"});
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(first_raw_control(result.out), std::string::npos) << result.out;
        if (verbose) continue;
        EXPECT_EQ(result.out,
                  "KES.CTL:2:1: error: no program knows Bawd\\e[2K\\e[1A [unknown]\n"
                  // 0x9B is the code page's cent sign, shown as UTF-8; DEL stays escaped.
                  "KES.CTL:3:1: warning: no speed of the table in \"12\xC2\xA2" "00\\x7f\"; KES.PRM keeps 2400 [baud]\n"
                  "KES.CTL:4:1: error: Z:\\\\A\\e[31m\\a does not exist and cannot be created: Invalid Drive [dir]\n"
                  "KES.CTL: 4 lines looked at, 2 not read as written; 2 errors, 1 warning\n");
    }
    // JSON escapes in its own way, and holds the bytes.
    const auto json = nlohmann::json::parse(cfgi({"check", "--json"}).out);
    EXPECT_EQ(json["findings"][0]["message"], "no program knows Bawd\x1b[2K\x1b[1A");
}

TEST_F(cfgi_escapes, AFileNameHoldingALineEndIsOneFindingPerLine) {
    const std::string name = "a\nb\x1b[31m\x9b.CTL";
    kes_test::write_file(dir + "/" + name, "; named\r\nBawd 1\r\nRBuff 10\r\nALT-X <EndKestrel>\r\n");
    const auto result = cfgi({"check", name});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out,
              "a\\nb\\e[31m\\x9b.CTL:2:1: error: no program knows Bawd; did you mean Baud? KES.PRM gets Baud's built-in value, 2400 [unknown]\n"
              "a\\nb\\e[31m\\x9b.CTL:3:1: error: cfgc does not read RBuff and writes its built-in value, 8192, into KES.PRM; cfgi set KES.PRM RBuff=10 sets it [not-read]\n"
              "a\\nb\\e[31m\\x9b.CTL: 3 lines looked at, 2 not read as written; 2 errors\n");
    const auto json = nlohmann::json::parse(cfgi({"check", "--json", name}).out);
    EXPECT_EQ(json["file"], "a\nb\x1b[31m\xef\xbf\xbd.CTL") << "JSON holds the name, in valid UTF-8";
}

TEST_F(cfgi_escapes, MessagesNamingAFileShowItEscaped) {
    const std::string name = "N\x1b[2K\n.PRM";
    const std::string shown = "N\\e[2K\\n.PRM";
    const std::string record = assemble("EMPTY", "");
    kes_test::write_file(dir + "/S\x1b[1A.PRM", record.substr(0, 100));
    const struct {
        std::vector<std::string> args;
        std::string err;
    } runs[] = {
        {{"show", name}, "cfgi show: " + shown + ": No such file or directory\n"},
        {{"diff", "KES.PRM", name}, "cfgi diff: " + shown + ": No such file or directory\n"},
        {{"preview", "--json", name}, "cfgi preview: " + shown + ": No such file or directory\n"},
        {{"check", name + ".CTL"}, "cfgi check: " + shown + ".CTL: No such file or directory\n"},
        {{"show", "S\x1b[1A.PRM"}, "cfgi show: S\\e[1A.PRM: 100 bytes, too short for a parameter record (43744 bytes)\n"},
    };
    for (const auto& run : runs) {
        const auto result = cfgi(run.args);
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_EQ(result.err, run.err);
        EXPECT_EQ(result.out, "");
    }
    // The command line parser quotes what it does not expect.
    const auto wrong = cfgi({"check", "KES.CTL", "x\x1b[2K\ny"});
    EXPECT_EQ(wrong.exit_code, 2);
    EXPECT_EQ(first_raw_control(wrong.err), std::string::npos) << wrong.err;
    EXPECT_NE(wrong.err.find("x\\e[2K\\ny"), std::string::npos) << wrong.err;
}

TEST_F(cfgi_escapes, RecordValuesInShowAndDiffAreEscapedCodePageTextIsUtf8) {
    const std::string record = assemble("EMPTY", "");
    write_changed("ODD.PRM", record, 25344, std::string("A\x1b[2J\\\x9b\x82", 8));  // Mdm_Init_A
    const auto diff = cfgi({"diff", "KES.PRM", "ODD.PRM"});
    EXPECT_EQ(diff.exit_code, 1);
    EXPECT_EQ(diff.out, "Mdm_Init_A: \"\" -> \"A\\e[2J\\\\\u00a2\u00e9\"\n");
    const auto show = cfgi({"show", "ODD.PRM"});
    EXPECT_EQ(first_raw_control(show.out), std::string::npos);
    EXPECT_NE(show.out.find("  * Mdm_Init_A               A\\e[2J\\\\\u00a2\u00e9  (built-in: \"\")\n"), std::string::npos);
    for (const std::string& line : lines_of(show.out)) EXPECT_EQ(line.find('\r'), std::string::npos);
}

}  // namespace
