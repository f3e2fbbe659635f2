// A listing that cannot be written is no success: when standard output
// refuses cfgi's text (a full disk, /dev/full), every command says so on
// standard error and ends with exit status 2, whatever it found; a reader
// that goes away (a closed pipe) ends it with status 2 and no message.
#include "cfgi_fixture.h"

namespace {

using cfgi_output = cfgi_fixture;

TEST_F(cfgi_output, AWriteErrorOnStandardOutputIsToldAndExitsTwo) {
    const std::string record = assemble("EMPTY", "");
    write_changed("B.PRM", record, 4824, "\x06");
    kes_test::write_file(dir + "/KES.CTL", "; check\r\nRBuff 10\r\n");
    const std::vector<std::vector<std::string>> commands = {
        {"check"}, {"check", "--json"}, {"check", "-v", "--json"},
        {"show"}, {"show", "--json"}, {"show", "--all"},
        {"diff", "KES.PRM", "B.PRM"}, {"diff", "--json", "--all", "KES.PRM", "B.PRM"},
        {"keywords"}, {"keywords", "--json"}, {"keywords", "--markdown"},
        {"preview", "--json"}, {"keywords", "--man"},
        {"get", "KES.PRM", "Baud"}, {"get", "--json", "KES.PRM", "Baud"},
        {"set", "--dry-run", "KES.PRM", "Baud=9600"}, {"set", "--json", "-n", "KES.PRM", "Baud=9600"},
        {"apply", "--dry-run", "KES.CTL", "KES.PRM"}, {"apply", "--json", "-n", "KES.CTL", "KES.PRM"},
        {"show", "--ctl"}, {"show", "--as", "ctl", "KES.CTL"},
        {"--help"}, {"show", "--help"}, {"--version"},
    };
    for (const auto& command : commands) {
        std::vector<std::string> args{"-c", "exec \"$0\" \"$@\" >/dev/full", kes_test::cfgi_path()};
        args.insert(args.end(), command.begin(), command.end());
        const auto result = kes_test::run_program("/bin/sh", args, dir, {{"KES_DRIVE_C", drive.path}});
        EXPECT_EQ(result.exit_code, 2) << command[0];
        EXPECT_EQ(result.err, "cfgi: standard output cannot be written: No space left on device\n") << command[0];
    }
}

TEST_F(cfgi_output, AReaderThatGoesAwayEndsTheRunWithoutAWord) {
    assemble("EMPTY", "");
    const std::string script = "{ sleep 0.3; \"$0\" show --all; echo \"status $?\" >&2; } | true";
    const auto result = kes_test::run_program("/bin/sh", {"-c", script, kes_test::cfgi_path()}, dir,
                                              {{"KES_DRIVE_C", drive.path}});
    EXPECT_EQ(result.err, "status 2\n");
}

}  // namespace
