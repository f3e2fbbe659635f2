// What cfgi reads besides a named file: standard input ("-") wherever one
// file is read, a FIFO and a shell's <(...) read as a stream, --as for a
// file whose name does not say what it is; streams read within a bound,
// devices refused; and code page text from a control file shown as UTF-8
// in text output and in JSON.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "cfgi_fixture.h"

namespace {

struct cfgi_input : cfgi_fixture {
    // cfgi run by sh, so that a test can give it pipes.
    kes_test::run_result sh(const std::string& script, const std::string& input = "") const {
        return kes_test::run_program("/bin/sh", {"-c", script, kes_test::cfgi_path()}, dir, {{"KES_DRIVE_C", drive.path}},
                                     input);
    }
    kes_test::run_result with_input(const std::vector<std::string>& args, const std::string& input) const {
        return kes_test::run_program(kes_test::cfgi_path(), args, dir, {{"KES_DRIVE_C", drive.path}}, input);
    }
};

const std::string control = "; mine\r\nBaud 9600\r\nPort 2\r\nLockBaud\r\n";

TEST_F(cfgi_input, StandardInputIsReadWhereverOneFileIs) {
    const std::string record = assemble("MINE", control);
    kes_test::write_file(dir + "/NOTES.TXT", control);
    const auto named = cfgi({"show", "KES.PRM"});
    ASSERT_EQ(named.exit_code, 0);
    EXPECT_EQ(with_input({"show", "-"}, record).out, named.out);
    EXPECT_EQ(with_input({"show", "--as", "ctl", "-"}, control).out, named.out);
    EXPECT_EQ(cfgi({"show", "--as=ctl", "NOTES.TXT"}).out, named.out);
    EXPECT_EQ(cfgi({"show", "--as=ctl", "KES.PRM"}).out, named.out) << "the name says what it is";
    EXPECT_EQ(with_input({"get", "-", "Baud", "Port"}, record).out, "9600\n2\n");
    EXPECT_EQ(with_input({"get", "--as", "ctl", "-", "Baud"}, control).out, "9600\n");
    auto preview = nlohmann::json::parse(with_input({"preview", "--json", "-"}, record).out);
    EXPECT_EQ(preview["file"], "-");
    preview["file"] = "KES.PRM";
    EXPECT_EQ(preview, nlohmann::json::parse(cfgi({"preview", "--json", "KES.PRM"}).out));

    const auto check = with_input({"check", "-"}, control + "Buad 2400\r\n");
    EXPECT_EQ(check.exit_code, 1);
    EXPECT_NE(check.out.find("-:5:1: "), std::string::npos) << check.out;

    kes_test::write_file(dir + "/EMPTY.PRM", assemble("EMPTY", ""));
    EXPECT_EQ(with_input({"diff", "EMPTY.PRM", "-"}, record).out, cfgi({"diff", "EMPTY.PRM", "MINE.CTL"}).out);
    EXPECT_EQ(with_input({"diff", "-", "EMPTY.PRM"}, record).exit_code, 1);

    const auto apply = with_input({"apply", "--dry-run", "-", "EMPTY.PRM"}, control);
    EXPECT_EQ(apply.exit_code, 0) << apply.err;
    EXPECT_EQ(apply.out, "Port: 1 -> 2\nBaud: 2400 -> 9600\nLockBaud: off -> on\n");
}

TEST_F(cfgi_input, PipesAndFifosAreReadAsStreams) {
    const std::string record = assemble("MINE", control);
    // A pipe, bash's <(...) where bash is installed, a FIFO whose writer
    // comes later.
    EXPECT_EQ(sh("cat KES.PRM | \"$0\" get - Baud").out, "9600\n");
    if (kes_test::file_exists("/bin/bash")) {
        const auto result = kes_test::run_program("/bin/bash", {"-c", "\"$0\" get <(cat KES.PRM) Baud", kes_test::cfgi_path()},
                                                  dir, {{"KES_DRIVE_C", drive.path}});
        EXPECT_EQ(result.out, "9600\n") << result.err;
    }
    const auto fifo = sh("mkfifo PIPE.CTL || exit; { sleep 0.3; cat MINE.CTL > PIPE.CTL; } & \"$0\" check PIPE.CTL; "
                         "echo \"status $?\"; wait");
    std::string expected = cfgi({"check", "MINE.CTL"}).out;
    for (std::size_t at = 0; (at = expected.find("MINE.CTL", at)) != std::string::npos;) expected.replace(at, 4, "PIPE");
    EXPECT_EQ(fifo.out, expected + "status 0\n") << fifo.err;
}

TEST_F(cfgi_input, WhatCannotBeReadIsRefused) {
    const std::string record = assemble("MINE", control);
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string err;
    } cases[] = {
        {{"diff", "-", "-"}, record, "cfgi diff: A and B cannot both be standard input (-)\n"},
        {{"set", "-", "Baud=9600"}, record, "cfgi set: standard input cannot be changed; name the record's file\n"},
        {{"show", "/dev/zero"}, "", "cfgi show: /dev/zero: is not a regular file, a pipe or a terminal\n"},
        {{"show", "-"}, record.substr(0, 100),
         "cfgi show: standard input: 100 bytes, too short for a parameter record (43744 bytes)\n"},
        {{"show", "-"}, control, "cfgi show: standard input: 37 bytes, too short for a parameter record (43744 bytes)\n"},
    };
    for (const auto& run : cases) {
        const auto result = with_input(run.args, run.input);
        EXPECT_EQ(result.exit_code, 2) << run.err;
        EXPECT_EQ(result.err, run.err);
        EXPECT_EQ(result.out, "");
    }
    // A stream is read to a bound, not without end.
    const auto endless = sh("yes '; a comment' | \"$0\" check -; echo \"status $?\"");
    EXPECT_EQ(endless.out, "status 2\n");
    EXPECT_EQ(endless.err, "cfgi check: standard input: more than 16777216 bytes, more than cfgi reads of a stream\n");
    const auto long_apply = sh("yes '; a comment' | \"$0\" apply - KES.PRM; echo \"status $?\"");
    EXPECT_EQ(long_apply.out, "status 2\n");
    EXPECT_EQ(long_apply.err, "cfgi apply: standard input: more than 1048576 bytes, more than cfgi reads (1048576)\n");
}

// A control file's code page characters (0x81 is u with two dots) are shown
// as UTF-8 in check's text and JSON alike; its control bytes stay escaped.
TEST_F(cfgi_input, CodePageTextIsShownAsUtf8) {
    assemble("EMPTY", "");
    kes_test::write_file(dir + "/KES.CTL", "; mine\r\nZ\x81rich\x1b[2J 5\r\n");
    const auto text = cfgi({"check"});
    EXPECT_NE(text.out.find("Z\xC3\xBCrich\\e[2J"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find('\x81'), std::string::npos);
    EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
    const auto json = cfgi({"check", "--json"});
    EXPECT_NE(json.out.find("Z\xC3\xBCrich\\u001b[2J"), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find("\xEF\xBF\xBD"), std::string::npos) << "no U+FFFD";
}

}  // namespace
