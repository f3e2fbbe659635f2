// cfgi's command line as people expect it: a wrong one names the command,
// says what is wrong (the nearest name for a misspelt command or option)
// and prints the command's usage line, exit status 2; --version gives the
// project's version; help fits 80 columns when it is not shown on a
// terminal; and the manual page names every option of every command.
#include <nlohmann/json.hpp>

#include <regex>
#include <string>
#include <vector>

#include "cfgi_fixture.h"

namespace {

using cfgi_command_line = cfgi_fixture;

TEST_F(cfgi_command_line, AUsageErrorNamesTheCommandAndShowsItsUsage) {
    assemble("EMPTY", "");
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"diff", "KES.PRM"},
         "cfgi diff: B is required\nUsage: cfgi diff [OPTIONS] A B\nRun 'cfgi diff --help' for more information.\n"},
        {{"shwo"},
         "cfgi: unknown command 'shwo'; did you mean 'show'?\nUsage: cfgi [OPTIONS] COMMAND\n"
         "Run 'cfgi --help' for more information.\n"},
        {{"--color=never", "chekc", "KES.CTL"},
         "cfgi: unknown command 'chekc'; did you mean 'check'?\nUsage: cfgi [OPTIONS] COMMAND\n"
         "Run 'cfgi --help' for more information.\n"},
        {{"frobnicate"},
         "cfgi: unknown command 'frobnicate'\nUsage: cfgi [OPTIONS] COMMAND\nRun 'cfgi --help' for more information.\n"},
        {{},
         "cfgi: a command is required\nUsage: cfgi [OPTIONS] COMMAND\nRun 'cfgi --help' for more information.\n"},
        {{"show", "--jsno"},
         "cfgi show: unknown option '--jsno'; did you mean '--json'?\nUsage: cfgi show [OPTIONS] [FILE]\n"
         "Run 'cfgi show --help' for more information.\n"},
        {{"set", "KES.PRM", "Baud=9600", "--dryrun"},
         "cfgi set: unknown option '--dryrun'; did you mean '--dry-run'?\n"
         "Usage: cfgi set [OPTIONS] RECORD KEYWORD=VALUE...\nRun 'cfgi set --help' for more information.\n"},
        {{"keywords", "--colour=never"},
         "cfgi keywords: unknown option '--colour'; did you mean '--color'?\nUsage: cfgi keywords [OPTIONS]\n"
         "Run 'cfgi keywords --help' for more information.\n"},
        {{"keywords", "--color=blue"},
         "cfgi keywords: --color: blue not in {auto,always,never}\nUsage: cfgi keywords [OPTIONS]\n"
         "Run 'cfgi keywords --help' for more information.\n"},
        {{"show", "--as", "txt", "-"},
         "cfgi show: --as: txt not in {ctl,prm}\nUsage: cfgi show [OPTIONS] [FILE]\n"
         "Run 'cfgi show --help' for more information.\n"},
    };
    for (const auto& run : cases) {
        const auto result = cfgi(run.args);
        EXPECT_EQ(result.exit_code, 2) << run.err;
        EXPECT_EQ(result.err, run.err);
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(cfgi_command_line, TheVersionIsTheProjects) {
    const std::string lists = kes_test::read_file(kes_test::source_dir() + "/CMakeLists.txt");
    std::smatch version;
    ASSERT_TRUE(std::regex_search(lists, version, std::regex(R"(project\([^)]*VERSION ([0-9.]+))")));
    const auto result = cfgi({"--version"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "cfgi " + version[1].str() + "\n");
}

// Into a pipe, help is wrapped to 80 columns, every command's.
TEST_F(cfgi_command_line, HelpFitsEightyColumnsOffATerminal) {
    for (const char* command : {"", "check", "show", "diff", "preview", "keywords", "get", "set", "apply", "edit"}) {
        std::vector<std::string> args;
        if (*command != '\0') args.push_back(command);
        args.push_back("--help");
        const auto result = cfgi(args);
        EXPECT_EQ(result.exit_code, 0) << command;
        std::size_t widest = 0;
        for (std::size_t at = 0; at < result.out.size();) {
            const std::size_t end = std::min(result.out.find('\n', at), result.out.size());
            widest = std::max(widest, end - at);
            at = end + 1;
        }
        EXPECT_LE(widest, 80u) << command << "\n" << result.out;
        EXPECT_GE(widest, 70u) << command << "\n" << result.out;
    }
}

// cfgi(1) names every option of every command that cfgi --list-commands
// gives (the options the help shows), as roff writes them (\-\-json).
TEST_F(cfgi_command_line, TheManualPageNamesEveryOption) {
    const std::string page = kes_test::read_file(kes_test::source_dir() + "/docs/man/cfgi.1");
    const auto listing = nlohmann::json::parse(cfgi({"--list-commands"}).out);
    std::vector<nlohmann::json> commands{listing};
    for (const auto& command : listing["commands"]) commands.push_back(command);
    std::size_t named = 0;
    for (const auto& command : commands) {
        for (const auto& option : command["options"]) {
            for (const auto& name : option["names"]) {
                std::string roff;
                for (const char c : name.get<std::string>()) roff += c == '-' ? std::string("\\-") : std::string(1, c);
                if (roff == "\\-h" || roff == "\\-\\-help") continue;  // every command's, said once
                ++named;
                EXPECT_NE(page.find(roff), std::string::npos) << command["name"] << " " << name;
            }
        }
    }
    EXPECT_GT(named, 20u);
}

}  // namespace
