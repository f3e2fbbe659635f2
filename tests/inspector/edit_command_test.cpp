// cfgi edit with small scripts as the editor: no change, a change saved
// with the previous record kept, a line that cannot be applied, an editor
// that fails; the kinds of edit people make, each landing as written or
// refused at its line; the questions on a real terminal (tmux); and Ctrl-C
// and SIGTERM while the editor runs. The temporary file never stays.
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "cfgi_fixture.h"
#include "common/terminal_process.h"
#include "common/tmux_drive_fixture.h"

namespace {

using kes_test::read_file;

// The record cfgc makes of the sample control file, in C:\KES, and a
// folder of its own for temporary files.
struct edit_fixture : cfgi_fixture {
    // The bytes cfgc writes for the sample control file; every test compares KES.PRM against them
    // to show whether cfgi wrote anything.
    std::string record;
    // Given to cfgi as TMPDIR, so the temporary file it edits lands here, where no_temporary_file
    // can look for it.
    std::string temporary = drive / "TMP";
    void SetUp() override {
        cfgi_fixture::SetUp();
        // The folder must exist before any run, because TMPDIR names it and no_temporary_file
        // lists it.
        kes_test::make_dirs(temporary);
        record = assemble("SAMPLE", read_file(kes_test::source_dir() + "/examples/KES.CTL"));
    }
    // A shell script in the drive's folder, as the editor.
    std::string editor(const std::string& name, const std::string& body) const {
        const std::string path = drive / name;
        kes_test::write_file(path, "#!/bin/sh\n" + body + "\n");
        // Mode 0755 lets cfgi start the script as a program through its "#!/bin/sh" line.
        chmod(path.c_str(), 0755);
        return path;
    }
    std::vector<std::pair<std::string, std::string>> environment(const std::string& editor_path) const {
        // VISUAL is given empty and EDITOR names the script, so the script is the editor named;
        // TMPDIR points at the fixture's own folder.
        return {{"KES_DRIVE_C", drive.path}, {"EDITOR", editor_path}, {"VISUAL", ""}, {"TMPDIR", temporary}};
    }
    kes_test::run_result edit(const std::string& editor_path, const std::vector<std::string>& args = {}) const {
        std::vector<std::string> all{"edit"};
        all.insert(all.end(), args.begin(), args.end());
        return kes_test::run_program(kes_test::cfgi_path(), all, dir, environment(editor_path));
    }
    // True when the TMP folder holds no entry, which is how the tests check that cfgi removed its
    // temporary file.
    bool no_temporary_file() const { return kes_test::listing(temporary).empty(); }
    // The line of the record's control text that starts with `start`, 1-based.
    std::size_t line_of(const std::string& start) const {
        // The record's control text as cfgi show --ctl gives it, with CRLF line ends; the tests
        // take its line numbers as those of the file the editor gets.
        const std::string text = cfgi({"show", "--ctl"}).out;
        std::size_t line = 1;
        // Counts lines while matching each line's start; for "; a\r\nBaud 19200\r\n" and "Baud "
        // it returns 2, and 0 when no line starts so.
        for (std::size_t at = 0; at < text.size(); ++line) {
            const std::size_t end = text.find("\r\n", at);
            if (text.compare(at, start.size(), start) == 0) return line;
            // On a last line without CRLF, end is npos and npos + 2 would wrap to 1, so the loop
            // stops here instead.
            if (end == std::string::npos) break;
            at = end + 2;
        }
        return 0;
    }
};

// sed expressions that replace the line of a keyword (on or off) by a new one.
std::string replace_line(const std::string& keyword, const std::string& line) {
    // Matches the keyword's line with or without a leading ";" and its trailing CR, keeping the
    // CR; for example "Baud", "Baud 9600" gives -e 's/^;\{0,1\}Baud .*\r$/Baud 9600\r/'. Keyword
    // and line go into sed as they are, so callers escape sed's special characters.
    return " -e 's/^;\\{0,1\\}" + keyword + " .*\\r$/" + line + "\\r/'";
}

TEST_F(edit_fixture, NoChangeWritesNothing) {
    // An editor that exits 0 without touching the file: cfgi reports no change and makes no .bak.
    const auto result = edit(editor("SAME.SH", "exit 0"));
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, "no change\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);
    EXPECT_FALSE(kes_test::file_exists(dir + "/KES.PRM.bak"));
    EXPECT_TRUE(no_temporary_file());
}

TEST_F(edit_fixture, AChangeIsListedConfirmedWithYesAndThePreviousRecordKept) {
    const std::string script = editor("FAST.SH", "sed -i" + replace_line("Baud", "Baud 9600") +
                                                     replace_line("RBuff", "RBuff 16384") + " \"$1\"");
    // Without a terminal to confirm on, and without --yes: nothing is written.
    const auto unconfirmed = edit(script);
    // Without --yes and without a terminal, the changes are still listed on standard output, but
    // cfgi exits 2 and writes nothing.
    EXPECT_EQ(unconfirmed.exit_code, 2);
    EXPECT_EQ(unconfirmed.out, "Baud: 19200 -> 9600\nRBuff: 8192 -> 16384\n");
    EXPECT_EQ(unconfirmed.err,
              "cfgi edit: no terminal to confirm the changes on (--yes saves them without asking); nothing written\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);

    const auto saved = edit(script, {"--yes", "KES.PRM"});
    EXPECT_EQ(saved.exit_code, 0) << saved.err;
    EXPECT_EQ(saved.out,
              "Baud: 19200 -> 9600\nRBuff: 8192 -> 16384\n"
              "KES.PRM written; the previous record is kept as KES.PRM.bak\n");
    // 9600 is stored as 5 at the Baud byte; RBuff is a little-endian word, so 16384 = 0x4000 is
    // 0x00 then 0x40.
    std::string changed = record;
    changed[4824] = 5;
    changed[4859] = 0x00;
    changed[4860] = 0x40;
    EXPECT_EQ(read_file(dir + "/KES.PRM"), changed);
    EXPECT_EQ(read_file(dir + "/KES.PRM.bak"), record);
    EXPECT_TRUE(no_temporary_file());
}

TEST_F(edit_fixture, ALineThatCannotBeAppliedOrAnEditorThatFailsWritesNothing) {
    // "Baud " is five characters, so the refused value starts at column 6.
    const auto refused = edit(editor("BAD.SH", "sed -i" + replace_line("Baud", "Baud 14400") + " \"$1\""), {"--yes"});
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(refused.out, "");
    const std::string at = ":" + std::to_string(line_of("Baud ")) + ":6: error: \"14400\" is no speed of the table";
    EXPECT_NE(refused.err.find(at), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("cfgi edit: 1 line cannot be applied; nothing written\n"), std::string::npos);

    // A valid change made by an editor that exits with status 3 is still discarded.
    const auto failed = edit(editor("FAIL.SH", "sed -i" + replace_line("Baud", "Baud 9600") + " \"$1\"; exit 3"), {"--yes"});
    EXPECT_EQ(failed.exit_code, 2);
    EXPECT_EQ(failed.err, "cfgi edit: the editor (" + drive.path + "/FAIL.SH) ended with status 3; nothing written\n");

    // An editor path that does not exist ends with status 127, the shell's status for a command
    // not found.
    const auto missing = edit(drive / "NO-SUCH-EDITOR", {"--yes"});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.err.find("ended with status 127; nothing written"), std::string::npos) << missing.err;

    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);
    EXPECT_FALSE(kes_test::file_exists(dir + "/KES.PRM.bak"));
    EXPECT_TRUE(no_temporary_file());
}

TEST_F(edit_fixture, ARecordChangedWhileItIsEditedIsNotOverwritten) {
    // After its edit the script appends a byte to KES.PRM, so the record on disk no longer matches
    // what cfgi read.
    const auto result = edit(editor("RACE.SH", "sed -i" + replace_line("Baud", "Baud 9600") +
                                                   " \"$1\" && printf x >> KES.PRM"),
                             {"--yes"});
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.err, "cfgi edit: KES.PRM was changed by another program while it was edited; nothing written\n");
    // The other program's change stays, and no .bak is made.
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record + "x");
    EXPECT_FALSE(kes_test::file_exists(dir + "/KES.PRM.bak"));
    EXPECT_TRUE(no_temporary_file());
}

// The kinds of edit a person makes (numbers, switches on and off, texts,
// speeds, colours, the four CTRL keys cfgc names otherwise, request words,
// fields cfgc does not read or cfgd writes no line for): every one lands as
// written, read back with cfgi get.
TEST_F(edit_fixture, EveryKindOfEditLandsAsWritten) {
    // "on" and "off" become switch lines; every other value is written after the keyword.
    const std::vector<std::pair<std::string, std::string>> edits{
        {"Baud", "9600"}, {"RBuff", "4096"}, {"TBuff", "1024"}, {"DialTimeout", "90"}, {"VideoRows", "50"},
        {"KeyRef", "-2"}, {"DropDTR", "off"}, {"LockBaud", "off"}, {"StatusLine", "on"}, {"MouseDetect", "off"},
        {"FonBurstMenu", "on"}, {"XfrBell", "off"}, {"BorderAttr", "31"}, {"FonTitleAttr", "112"},
        {"CurtainColor", "7"}, {"Mdm_Init_A", "AT&F1^M"}, {"AutoLogOn_A", "Name:^M"}, {"CTRL--", "<SendStr> -"},
        {"CTRL-[", "<SendStr> ["}, {"CTRL-]", "<SendStr> ]"}, {"CTRL-\\", "<SendStr> \\"}, {"User_1_Title", "Zip"},
    };
    std::string sed = "sed -i";
    std::vector<std::string> get{"get", "KES.PRM"};
    std::string expected;
    for (const auto& [keyword, value] : edits) {
        std::string sed_keyword;
        for (const char c : keyword) sed_keyword += std::string(c == '[' || c == ']' || c == '\\' ? "\\" : "") + c;
        // DropDTR off gives ";DropDTR ", StatusLine on gives "StatusLine ", Baud 9600 gives "Baud
        // 9600".
        std::string line = value == "on" ? keyword + " " : value == "off" ? ";" + keyword + " " : keyword + " " + value;
        std::string sed_line;
        // In sed's replacement & stands for the match and / ends it, so "AT&F1^M" becomes
        // "AT\&F1^M".
        for (const char c : line) sed_line += std::string(c == '&' || c == '\\' || c == '/' ? "\\" : "") + c;
        sed += replace_line(sed_keyword, sed_line);
        get.push_back(keyword);
        // cfgi get prints one value per line in the order of its keywords, so the expected text
        // follows the same order.
        expected += value + "\n";
    }
    // Lines cfgd does not write, added at the end.
    const std::string added = "\\r\\nIEMSI_BIRTHDATE 1970-01-01\\r\\nIEMSI_XLATTABL 437\\r\\nMDM_SETUP ATZ^M"
                              "\\r\\nFONFILE HOME.FON\\r\\nIEMSI_Request_Bits NEWS MAIL HOT";
    // printf turns the \r\n escapes into CR LF; each added line starts with one, so the first
    // joins the CRLF-ended text and the last has no line end.
    for (const char* keyword : {"IEMSI_BIRTHDATE", "IEMSI_XLATTABL", "MDM_SETUP", "FONFILE", "IEMSI_Request_Bits"})
        get.push_back(keyword);
    expected += "1970-01-01\n437\nATZ^M\nHOME.FON\nNEWS MAIL HOT\n";

    const auto result = edit(editor("MANY.SH", sed + " \"$1\" && printf '" + added + "' >> \"$1\""), {"--yes"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const auto got = cfgi(get);
    EXPECT_EQ(got.out, expected);
    const std::string now = read_file(dir + "/KES.PRM");
    // 4096 = 0x1000, little-endian 0x00 then 0x10.
    EXPECT_EQ(now.substr(4859, 2), std::string("\x00\x10", 2)) << "RBuff 4096";
    // The key's slot holds "<SendStr> -", 11 characters, and its NUL, 12 bytes in all.
    EXPECT_EQ(now.substr(18034, 12), std::string("<SendStr> -\0", 12)) << "the slot of CTRL--";
    // ^M is stored as a CR byte, then the NUL: "Name:" plus two bytes is 7.
    EXPECT_EQ(now.substr(28904, 7), std::string("Name:\r\0", 7)) << "AutoLogOn_A, ^M a CR";
}

TEST_F(edit_fixture, EditsThatCannotLandAreNamedAtTheirLinesAndNoneIsLost) {
    // Four of these lines are refused; the RBuff line is valid on its own.
    const std::string sed = "sed -i" + replace_line("Baud", "Baud 14400") + replace_line("TermColor", "TermColor 300") +
                            replace_line("Request_file", "Request_file REQUESTS.LIST") +
                            replace_line("LockBaud", "LockBaud maybe") + replace_line("RBuff", "RBuff 4096");
    const auto result = edit(editor("WRONG.SH", sed + " \"$1\""), {"--yes"});
    EXPECT_EQ(result.exit_code, 2);
    // Each column is the keyword's length plus two: "TermColor " is 10 characters, so 11.
    for (const auto& [start, column, message] :
         std::initializer_list<std::tuple<std::string, int, std::string>>{
             {"Baud ", 6, "\"14400\" is no speed of the table"},
             {"TermColor ", 11, "\"300\" is out of range; TermColor takes a number from 0 to 255"},
             {"Request_file ", 14, "\"REQUESTS.LIST\" is longer than the field holds"},
             {"LockBaud ", 10, "\"maybe\" is neither on nor off"}}) {
        const std::string at = ":" + std::to_string(line_of(start)) + ":" + std::to_string(column) + ": error: " + message;
        EXPECT_NE(result.err.find(at), std::string::npos) << at << "\n" << result.err;
    }
    EXPECT_NE(result.err.find("cfgi edit: 4 lines cannot be applied; nothing written"), std::string::npos);
    // One valid line among refused ones is not saved alone.
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record) << "RBuff 4096 is not written alone";
    EXPECT_TRUE(no_temporary_file());
}

// Ctrl-C reaches the editor alone; SIGTERM ends cfgi and its editor. Either
// way the record stays as it was and the temporary file goes.
TEST_F(edit_fixture, CtrlCAndSigtermWhileTheEditorRunsLeaveTheRecordAndNoTemporaryFile) {
    const std::string running = drive / "EDITOR.PID";
    // exec makes sleep take over the shell's process, so the PID written is that of the process
    // still running.
    const std::string script = editor("SLOW.SH", "echo $$ > '" + running + "'; exec sleep 30");
    for (const int how : {SIGINT, SIGTERM}) {
        // Removes the previous round's PID file so the wait below sees only the new editor.
        std::remove(running.c_str());
        kes_test::terminal_process terminal(kes_test::cfgi_path(), {"edit", "--yes"}, dir, environment(script));
        // Waits at most 400 × 25 ms = 10 s for the editor to start.
        for (int wait = 0; wait < 400 && !kes_test::file_exists(running); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        ASSERT_TRUE(kes_test::file_exists(running));
        EXPECT_FALSE(no_temporary_file()) << "the text being edited is there while the editor runs";
        // Ctrl-C is typed as the byte 0x03 on the terminal; SIGTERM is sent as a signal.
        if (how == SIGINT)
            terminal.type("\x03");
        else
            terminal.send(SIGTERM);
        const auto end = terminal.finish(20);
        EXPECT_FALSE(end.timed_out);
        if (how == SIGINT) {
            // After Ctrl-C cfgi exits 2 and reports the editor's end by signal 2, SIGINT's number.
            EXPECT_EQ(end.result.exit_code, 2);
            EXPECT_NE(end.result.err.find("was ended by signal 2"), std::string::npos) << end.result.err;
        } else {
            // After SIGTERM cfgi itself ends by that signal.
            EXPECT_EQ(end.signal_number, SIGTERM);
        }
        // The terminal's modes must be as they were before cfgi started.
        EXPECT_TRUE(kes_test::same_modes(terminal.modes(), terminal.started_modes()));
        const pid_t editor_pid = std::stoi(read_file(running));
        // kill with signal 0 only checks that the process exists; the loop waits at most 200 × 25
        // ms = 5 s for it to go.
        for (int wait = 0; wait < 200 && kill(editor_pid, 0) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        EXPECT_NE(kill(editor_pid, 0), 0) << "the editor ended with it";
        EXPECT_EQ(read_file(dir + "/KES.PRM"), record);
        EXPECT_TRUE(no_temporary_file());
    }
}

// The questions, on a real terminal: save or not, and edit again after a
// line that cannot be applied.
struct edit_terminal : kes_test::tmux_drive_fixture {
    std::string record;
    void SetUp() override {
        kes_test::tmux_drive_fixture::SetUp();
        // The base SetUp skips when tmux is missing; returning here avoids running cfgc for a
        // skipped test.
        if (IsSkipped()) return;
        kes_test::write_file(dir + "/KES.CTL", read_file(kes_test::source_dir() + "/examples/KES.CTL"));
        // cfgc KES builds KES.PRM from KES.CTL on the drive.
        kes_test::run_program(kes_test::cfgc_path(), {"KES"}, dir, {{"KES_DRIVE_C", drive.path}});
        record = read_file(dir + "/KES.PRM");
    }
    // Starts cfgi edit in the pane with `editor_body` as the editor; its exit
    // status goes to STATUS.
    void start(const std::string& editor_body) {
        const std::string script = drive / "EDITOR.SH";
        kes_test::write_file(script, "#!/bin/sh\n" + editor_body + "\n");
        chmod(script.c_str(), 0755);
        // cfgi's exit status goes to STATUS, and the trailing sleep keeps the pane open while the
        // test reads it.
        pane.start(dir, "cd '" + dir + "' && KES_DRIVE_C='" + drive.path + "' EDITOR='" + script + "' VISUAL= '" +
                            kes_test::cfgi_path() + "' edit; echo \"status $?\" > '" + drive.path + "/STATUS'; sleep 30");
    }
    std::string status() const {
        // Waits at most 10 s for STATUS and gives "" when it never appears.
        for (int wait = 0; wait < 400 && !kes_test::file_exists(drive / "STATUS"); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return kes_test::file_exists(drive / "STATUS") ? read_file(drive / "STATUS") : "";
    }
};

TEST_F(edit_terminal, SaveOrNotAsAnswered) {
    const std::string change = "sed -i 's/^Baud 19200\\r$/Baud 9600\\r/' \"$1\"";
    start(change);
    ASSERT_TRUE(pane.wait_for("save these changes to KES.PRM? (y)es or (n)o")) << pane.text();
    EXPECT_TRUE(pane.shows("Baud: 19200 -> 9600"));
    // Answering n gives exit status 1 and leaves the record as it was.
    pane.command({"send-keys", "n"});
    EXPECT_EQ(status(), "status 1\n");
    EXPECT_TRUE(pane.shows("cfgi edit: nothing written"));
    EXPECT_EQ(read_file(dir + "/KES.PRM"), record);

    // Removing STATUS makes status() wait for the second run instead of reading the first.
    std::remove((drive / "STATUS").c_str());
    start(change);
    ASSERT_TRUE(pane.wait_for("(y)es or (n)o")) << pane.text();
    // "x" is ignored and "y" saves; 5 at the Baud byte is 9600.
    pane.command({"send-keys", "x", "y"});  // a key that is no answer is passed over
    EXPECT_EQ(status(), "status 0\n");
    EXPECT_TRUE(pane.shows("KES.PRM written; the previous record is kept as KES.PRM.bak"));
    EXPECT_EQ(read_file(dir + "/KES.PRM.bak"), record);
    EXPECT_EQ(static_cast<unsigned char>(read_file(dir + "/KES.PRM")[4824]), 5u);
}

TEST_F(edit_terminal, EditAgainAfterALineThatCannotBeAppliedOrQuit) {
    // The first edit writes a speed that is none; the second mends it.
    const std::string mend_or_break =
        "if grep -q '^Baud 14400' \"$1\"; then sed -i 's/^Baud 14400\\r$/Baud 9600\\r/' \"$1\"; "
        "else sed -i 's/^Baud 19200\\r$/Baud 14400\\r/' \"$1\"; fi";
    // The script tells its two runs apart by the file's content: the first writes 14400, the run
    // after "e" finds it and writes 9600.
    start(mend_or_break);
    ASSERT_TRUE(pane.wait_for("(e)dit again or (q)uit without saving?")) << pane.text();
    EXPECT_TRUE(pane.shows("\"14400\" is no speed of the table"));
    pane.command({"send-keys", "e"});
    ASSERT_TRUE(pane.wait_for("(y)es or (n)o")) << pane.text();
    EXPECT_TRUE(pane.shows("Baud: 19200 -> 9600"));
    pane.command({"send-keys", "y"});
    EXPECT_EQ(status(), "status 0\n");
    EXPECT_EQ(static_cast<unsigned char>(read_file(dir + "/KES.PRM")[4824]), 5u);

    // Kept to show that quitting after a refused line leaves this record untouched.
    const std::string written = read_file(dir + "/KES.PRM");
    std::remove((drive / "STATUS").c_str());
    // "q" quits with exit status 1 and writes nothing.
    start("sed -i 's/^Baud 9600\\r$/Baud 14400\\r/' \"$1\"");
    ASSERT_TRUE(pane.wait_for("(e)dit again or (q)uit without saving?")) << pane.text();
    pane.command({"send-keys", "q"});
    EXPECT_EQ(status(), "status 1\n");
    EXPECT_EQ(read_file(dir + "/KES.PRM"), written);
}

}  // namespace
