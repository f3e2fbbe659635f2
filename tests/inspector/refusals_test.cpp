// What cfgi refuses, for every command that reads a record: a folder, a
// missing file, an unreadable one, one too short to be a record, one without
// the signature byte; each with a message on standard error, nothing on
// standard output, exit status 2, and no file written. A wrong command line
// is refused the same way.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "cfgi_fixture.h"

namespace {

using cfgi_refusals = cfgi_fixture;

// Each kind of file that is not a record is made in dir and run through every command that reads a
// record and every command that changes one. The listing taken before the loop must match the
// listing after it.
TEST_F(cfgi_refusals, WhatIsNotARecordIsRefusedByEveryCommand) {
    // assemble gives back the bytes of a record built from an empty control file. The SHORT and
    // UNSIGNED fixtures below are copies of it, cut short or changed.
    const std::string record = assemble("EMPTY", "");
    kes_test::make_dirs(dir + "/FOLDER.PRM");
    // One byte short: 43743 bytes, against the 43744 that the refusal gives as a record's length.
    kes_test::write_file(dir + "/SHORT.PRM", record.substr(0, 43743));
    // Full length, but a NUL is written at offset 43584, the offset where the refusal expects the
    // signature byte.
    write_changed("UNSIGNED.PRM", record, 43584, std::string(1, '\0'));
    write_changed("LOCKED.PRM", record, 0, "");
    // Mode 0 takes away every permission, so opening the file fails with Permission denied.
    ASSERT_EQ(chmod((dir + "/LOCKED.PRM").c_str(), 0), 0);
    const bool root = geteuid() == 0;  // root reads a file without permissions

    const struct {
        std::string file;
        std::string message;
    } files[] = {
        {"FOLDER.PRM", "FOLDER.PRM: is a folder, not a file"},
        {"NONE.PRM", "NONE.PRM: No such file or directory"},
        {"SHORT.PRM", "SHORT.PRM: 43743 bytes, too short for a parameter record (43744 bytes)"},
        {"UNSIGNED.PRM", "UNSIGNED.PRM: not a parameter record (no signature byte at offset 43584)"},
        {"LOCKED.PRM", "LOCKED.PRM: Permission denied"},
        {"NONE.CTL", "NONE.CTL: No such file or directory"},
    };
    // Taken once for the whole loop. CHANGE.CTL is removed at the end of each pass, so the final
    // comparison can still match.
    const auto before = kes_test::listing(dir);
    for (const auto& file : files) {
        // Skipped for root, which could read the file and so would never reach the refusal under
        // test.
        if (root && file.file == "LOCKED.PRM") continue;
        const struct {
            std::string command;
            std::vector<std::string> args;
        } runs[] = {
            {"show", {"show", file.file}},
            {"show", {"show", "--all", "--json", file.file}},
            {"diff", {"diff", file.file, "KES.PRM"}},
            {"diff", {"diff", "KES.PRM", file.file, "--all"}},
            {"preview", {"preview", file.file}},
            {"preview", {"preview", "--json", file.file}},
            {"show", {"show", "--ctl", file.file}},
            {"get", {"get", file.file, "Baud"}},
            {"get", {"get", "--json", file.file, "Baud", "LockBaud"}},
        };
        for (const auto& run : runs) {
            // NONE.PRM and NONE.CTL are never created, so they stand for a missing file of either
            // kind.
            const auto result = cfgi(run.args);
            EXPECT_EQ(result.exit_code, 2) << run.args[0] << " " << file.file;
            // The message is the same for every reading command and for either diff operand. The
            // readable KES.PRM on the other side of a diff does not change it.
            EXPECT_EQ(result.err, "cfgi " + run.command + ": " + file.message + "\n");
            EXPECT_EQ(result.out, "");
        }
        // The commands that change a record refuse a control file: cfgc makes records of those.
        const std::string message = file.file.ends_with(".CTL")
                                        ? file.file + ": a control file; cfgi changes parameter records (cfgc "
                                                      "assembles a control file into one)"
                                        : file.message;
        // A control file that apply can read, so the refusal comes from the record operand. It is
        // written on each pass and removed before the next one, so it never shows in the listing
        // compared at the end.
        kes_test::write_file(dir + "/CHANGE.CTL", "\r\nBaud 9600\r\n");
        const struct {
            std::string command;
            std::vector<std::string> args;
        } changes[] = {
            {"set", {"set", file.file, "Baud=9600"}},
            {"set", {"set", "--dry-run", file.file, "Baud=9600"}},
            {"apply", {"apply", "CHANGE.CTL", file.file}},
            {"edit", {"edit", "--yes", file.file}},
        };
        for (const auto& run : changes) {
            const auto result = cfgi(run.args);
            EXPECT_EQ(result.exit_code, 2) << run.args[0] << " " << file.file;
            // For NONE.CTL, the changing commands refuse it as a control file rather than as a
            // missing file, so their message differs from the one the reading commands give.
            EXPECT_EQ(result.err, "cfgi " + run.command + ": " + message + "\n");
            EXPECT_EQ(result.out, "");
        }
        std::remove((dir + "/CHANGE.CTL").c_str());
    }
    EXPECT_EQ(kes_test::listing(dir), before) << "nothing is ever written";
}

// A command without a file operand takes KES.PRM from the current folder. Each malformed command
// line exits with status 2, and --help exits with 0 for every command.
TEST_F(cfgi_refusals, ARecordWithoutDefaultFileAndAWrongCommandLine) {
    // No KES.PRM in the current folder.
    const auto show = cfgi({"show"});
    EXPECT_EQ(show.exit_code, 2);
    // With no operand, show names the default file in its refusal.
    EXPECT_EQ(show.err, "cfgi show: KES.PRM: No such file or directory\n");
    EXPECT_EQ(cfgi({"preview"}).exit_code, 2);

    // From here on KES.PRM exists, so each command line below fails because of its shape, not
    // because a file is missing.
    assemble("EMPTY", "");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"diff", "KES.PRM"},
                                                 {"show", "KES.PRM", "KES.PRM"},
                                                 {"preview", "--window", "50"},
                                                 {"keywords", "FILE"},
                                                 {"show", "--no-such-option"},
                                                 {"show", "--ctl", "--json"},
                                                 {"get", "KES.PRM"},
                                                 {"set", "KES.PRM"},
                                                 {"apply"},
                                                 {"edit", "KES.PRM", "KES.PRM"}})
        EXPECT_EQ(cfgi(args).exit_code, 2) << args[0] << " " << args[1];
    // Help goes to standard output with status 0. Every command except edit mentions --json, and
    // every command mentions its exit status.
    for (const char* command : {"show", "diff", "preview", "keywords", "get", "set", "apply", "edit"}) {
        const auto help = cfgi({command, "--help"});
        EXPECT_EQ(help.exit_code, 0) << command;
        if (std::string_view(command) != "edit") {
            EXPECT_NE(help.out.find("--json"), std::string::npos) << command;
        }
        EXPECT_NE(help.out.find("Exit status"), std::string::npos) << command;
    }
}

TEST_F(cfgi_refusals, PreviewWantsATerminalOnStandardOutput) {
    assemble("EMPTY", "");
    // The child's standard output is captured, so it is not a terminal. preview refuses and draws
    // nothing.
    const auto result = cfgi({"preview"});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "cfgi preview: standard output is not a terminal (the preview is drawn on one; --json lists the windows "
              "instead)\n");
}

// A folder that lies on no mapped drive has no DOS name: cfgc assembles
// nothing there, so neither does cfgi; show still lists a record and says
// that the built-in directories, which come from that folder, are empty.
TEST_F(cfgi_refusals, NoControlFileIsAssembledWhereCfgcCannotRun) {
    assemble("EMPTY", "");
    kes_test::write_file(dir + "/KES.CTL", "; plain\r\nPort 2\r\n");
    // A working folder outside the folder that KES_DRIVE_C maps as drive C, so the current folder
    // has no DOS name.
    kes_test::temp_dir elsewhere;
    const auto run = [&](const std::vector<std::string>& args) {
        return kes_test::run_program(kes_test::cfgi_path(), args, elsewhere.path, {{"KES_DRIVE_C", drive.path}});
    };
    // check must assemble the control file, and cannot do so here. The refusal names the file and
    // gives the reason in brackets.
    const auto check = run({"check", dir + "/KES.CTL"});
    EXPECT_EQ(check.exit_code, 2);
    EXPECT_EQ(check.err, "cfgi check: " + dir + "/KES.CTL: cfgc could not assemble it here: the current folder has no DOS "
                         "name (Path Not Found)\n");
    EXPECT_EQ(check.out, "");
    // diff must assemble a control-file operand, so it fails with status 2. Two records need no
    // assembly and are compared with status 0.
    EXPECT_EQ(run({"diff", dir + "/KES.PRM", dir + "/KES.CTL"}).exit_code, 2);
    EXPECT_EQ(run({"diff", dir + "/KES.PRM", dir + "/KES.PRM"}).exit_code, 0);

    // show still succeeds. It warns on standard error and lists DnldDir against a built-in value
    // shown as empty quotes.
    const auto show = run({"show", dir + "/KES.PRM"});
    EXPECT_EQ(show.exit_code, 0);
    EXPECT_EQ(show.err, "cfgi show: the current folder has no DOS name (Path Not Found): the built-in directories are "
                        "taken as empty\n");
    EXPECT_NE(show.out.find("  * DnldDir                  C:\\\\KES  (built-in: \"\")\n"), std::string::npos) << show.out;
}

}  // namespace
