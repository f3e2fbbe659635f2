// The start of a run: command tail, environment block, DOS version, and
// host_start reading the drive map and test settings from the environment.
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos_host.h"
#include "platform/host_fixture.h"
#include "platform/terminal.h"

namespace {

// The command tail built from `args` (the program name comes first).
std::string tail_for(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    host_set_command_line(static_cast<int>(args.size()), argv.data());
    auto tail = dos_command_tail();
    return std::string(reinterpret_cast<const char*>(tail.data()), tail[0] + 2u);
}

using host_start_test = host_fixture;

TEST_F(host_start_test, TheCommandTailJoinsTheArgumentsWithOneBlank) {
    struct row {
        std::vector<std::string> args;
        std::string tail;  // length byte, text, CR
    };
    const std::string long_word(130, 'w');
    for (const row& r : {row{{"cfgc"}, std::string("\0\r", 2)}, row{{"cfgc", "KES"}, "\x03KES\r"},
                         row{{"cfgc", "KES.CTL", "x"}, "\x09KES.CTL x\r"},
                         row{{"cfgc", "a b", "\tc"}, "\x06" "a b \tc\r"},
                         row{{"cfgc", long_word}, "\x7e" + long_word.substr(0, 126) + "\r"}}) {
        EXPECT_EQ(tail_for(r.args), r.tail) << r.args.size();
    }
    EXPECT_EQ(dos_psp()[0x80], 126);  // the tail of the last row, in the PSP at 80h
}

TEST_F(host_start_test, TheEnvironmentBlockEndsWithTheProgramPath) {
    kes_test::make_dirs(host("bin"));
    kes_test::write_file(host("bin/cfgc"), "");
    std::string program = host("bin/cfgc");
    char* argv[] = {program.data(), nullptr};
    host_set_command_line(1, argv);
    auto block = dos_environment();
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block[0], 0);  // no variables
    EXPECT_EQ(block[1] | block[2] << 8, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data() + 3)), "C:\\BIN\\CFGC");
    EXPECT_EQ(block.back(), 0);
}

TEST_F(host_start_test, TheVersionIsFiveAndTheStrategyFirstFit) {
    EXPECT_EQ(dos_version().major, 5);
    EXPECT_EQ(dos_version().minor, 0);
    EXPECT_EQ(dos_get_strategy().value, 0);
}

// host_start reads the real environment: each case runs in a child process,
// which must leave alone the terminal the tests may run on.
// The status a refused start ends with, as the program asks for it.
constexpr int refused_status = 3;

void start_with(const char* drive, const char* variable, const char* value) {
    terminal_screen_disable();
    ::setenv("KES_DRIVE_C", drive, 1);
    if (variable) ::setenv(variable, value, 1);
    if (::chdir(drive) != 0) std::_Exit(2);
    char name[] = "prog";
    char arg[] = "KES";
    char* argv[] = {name, arg, nullptr};
    host_start(2, argv, refused_status);
    std::array<char, 65> text{};
    auto code = dos_current_dir(0, text);
    auto opened = dos_open("FILE", 0);
    std::fprintf(stderr, "[%c:%s %d.%d open %d tail %d]", 'A' + dos_current_drive(), code ? "?" : text.data(),
                 dos_version().major, dos_version().minor, opened.error, dos_command_tail()[0]);
    std::_Exit(0);
}

TEST_F(host_start_test, HostStartReadsTheDriveMapAndTheTestSettings) {
    kes_test::write_file(host("FILE"), "");
    EXPECT_EXIT(start_with(drive.path.c_str(), nullptr, nullptr), ::testing::ExitedWithCode(0),
                "\\[C: 5\\.0 open 0 tail 3\\]");
#ifdef KES_FAULT_INJECTION
    EXPECT_EXIT(start_with(drive.path.c_str(), "KES_TEST_DOS_VERSION", "2"), ::testing::ExitedWithCode(0),
                "\\[C: 2\\.0 open 0 tail 3\\]");
    EXPECT_EXIT(start_with(drive.path.c_str(), "KES_FAULT", "open:file:EACCES"), ::testing::ExitedWithCode(0),
                "\\[C: 5\\.0 open 5 tail 3\\]");
    EXPECT_EXIT(start_with(drive.path.c_str(), "KES_FAULT", "open:"), ::testing::ExitedWithCode(0),
                "KES_FAULT: rules not understood");
#endif
}

TEST_F(host_start_test, ADriveVariableThatNamesNoFolderEndsTheStartNamingIt) {
    kes_test::write_file(host("FILE"), "");
    struct row {
        const char* variable;
        std::string value;
        const char* said;  // on standard error
    };
    const row rows[] = {
        {"KES_DRIVE_C", "", "prog: KES_DRIVE_C is set but empty; set it to the folder that stands for C:, or unset it"},
        {"KES_DRIVE_D", "", "prog: KES_DRIVE_D is set but empty"},
        {"KES_DRIVE_Z", host("missing"), "prog: KES_DRIVE_Z=.*/missing names no folder; set it to the folder that "
                                         "stands for Z:, or unset it"},
        {"KES_DRIVE_D", host("FILE"), "KES_DRIVE_D=.*/FILE names no folder"},
        {"KES_DRIVE_D", host("FILE/below"), "KES_DRIVE_D=.*/FILE/below names no folder"},
    };
    for (const row& r : rows) {
        EXPECT_EXIT(start_with(drive.path.c_str(), r.variable, r.value.c_str()), ::testing::ExitedWithCode(refused_status),
                    r.said)
            << r.variable << "=" << r.value;
    }
    // Set to a folder, relative ones included, the start goes on.
    EXPECT_EXIT(start_with(drive.path.c_str(), "KES_DRIVE_D", "."), ::testing::ExitedWithCode(0), "\\[C: 5");
}

#ifdef KES_FAULT_INJECTION
TEST_F(host_start_test, AProgramPathTheHostCannotResolveIsTakenAsNamed) {
    kes_test::make_dirs(host("bin"));
    kes_test::write_file(host("bin/cfgc"), "");
    kes_test::temp_dir outside;
    ASSERT_EQ(::symlink(host("bin/cfgc").c_str(), (outside / "cfgc").c_str()), 0);
    struct row {
        const char* rule;
        std::string path;
    };
    for (const row& r : {row{"", "C:\\BIN\\CFGC"}, row{"realpath:cfgc:EIO", "CFGC"}}) {  // on no drive: the name
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(r.rule));
        std::string program = outside / "cfgc";
        char* argv[] = {program.data(), nullptr};
        host_set_command_line(1, argv);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(dos_environment().data() + 3)), r.path) << r.rule;
    }
}

// A run in a child process that ends through exit, as the programs do.
void run_counted(const char* drive, const char* counts) {
    terminal_screen_disable();
    ::setenv("KES_DRIVE_C", drive, 1);
    ::setenv("KES_FAULT", "open:file:EACCES", 1);
    ::setenv("KES_FAULT_COUNT", counts, 1);
    if (::chdir(drive) != 0) std::_Exit(2);
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    host_start(1, argv);
    dos_open("FILE", 0);
    dos_open("FILE", 0);
    std::exit(0);
}

TEST_F(host_start_test, TheCountsOfHostCallsAreWrittenAtExit) {
    kes_test::write_file(host("FILE"), "");
    const std::string counts = host("counts");
    EXPECT_EXIT(run_counted(drive.path.c_str(), counts.c_str()), ::testing::ExitedWithCode(0), "");
    const std::string text = kes_test::read_file(counts);
    // Every service has its line, in the order of the table.
    std::size_t at = 0;
    for (std::size_t i = 0; i < host_service_count; ++i) {
        const std::string name = host_service_name(static_cast<host_service>(i));
        const std::size_t line = text.find(name + " ", at);
        ASSERT_NE(line, std::string::npos) << name << " in\n" << text;
        at = line + name.size();
    }
    EXPECT_TRUE(text.starts_with("open 2\n")) << text;  // the refused one counts too
    EXPECT_NE(text.find("\ngetcwd 1\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nrule1 1\ninjected 1\n")) << text;
}
#endif

}  // namespace
