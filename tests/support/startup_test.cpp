// Start-up and exit: the command-tail split and the directory restored at
// exit.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "platform/host.h"
#include "support/command_tail.h"
#include "support/dos.h"
#include "support/startup.h"

namespace {

// A PSP command tail: length byte, text, CR.
std::vector<std::uint8_t> tail_of(const std::string& text) {
    std::vector<std::uint8_t> tail(128, 0);
    tail[0] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size() && i + 1 < tail.size(); ++i) tail[i + 1] = static_cast<std::uint8_t>(text[i]);
    if (text.size() + 1 < tail.size()) tail[text.size() + 1] = '\r';
    return tail;
}

std::vector<std::string> split(const std::string& text) {
    command_args_split(tail_of(text));
    std::vector<std::string> words;
    for (int i = 0; i <= command_args.last_arg_index; ++i) words.emplace_back(command_args.table[i]);
    EXPECT_EQ(command_args.table[words.size() < 32 ? words.size() : 31] == nullptr, words.size() < 32);
    return words;
}

TEST(CommandTail, BlanksAndTabsSeparateACarriageReturnEnds) {
    using words = std::vector<std::string>;
    EXPECT_EQ(split(""), words{});
    EXPECT_EQ(split("  "), words{});
    EXPECT_EQ(command_args.last_arg_index, -1);
    EXPECT_EQ(command_args.table[0], nullptr);
    EXPECT_EQ(split("  KES.CTL  x"), (words{"KES.CTL", "x"}));
    EXPECT_EQ(command_args.last_arg_index, 1);
    EXPECT_EQ(split("\tone\ttwo \t three"), (words{"one", "two", "three"}));
    EXPECT_EQ(split("first\rsecond"), words{"first"});
    EXPECT_EQ(split(std::string(126, 'n')), words{std::string(126, 'n')});
}

TEST(CommandTail, TheLengthByteBoundsTheTail) {
    auto tail = tail_of("abc def");
    tail[0] = 5;  // "abc d"
    command_args_split(tail);
    ASSERT_EQ(command_args.last_arg_index, 1);
    EXPECT_STREQ(command_args.table[1], "d");
}

TEST(CommandTail, WordsBeyondThe32EntriesAreLeftOut) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "w ";
    const auto words = split(text);
    EXPECT_EQ(words.size(), 32u);
    EXPECT_EQ(command_args.last_arg_index, 31);
}

TEST(CommandTail, TextsFollowOneAnotherInTheArea) {
    split("ab cd");
    EXPECT_EQ(std::string(command_args.texts.data(), 6), std::string("ab\0cd\0", 6));
    EXPECT_EQ(command_args.table[1], command_args.texts.data() + 3);
}

// Runs a start-up in `start` (relative to a drive C: on a scratch folder),
// changes to `during`, and reports from an exit handler where the drive's
// current directory is once program_exit has run.
void run_and_exit(const std::string& drive, const std::string& start, const char* during) {
    setenv("KES_DRIVE_C", drive.c_str(), 1);
    if (chdir((drive + start).c_str()) != 0) std::abort();
    char name[] = "test";
    char* argv[] = {name, nullptr};
    host_start(1, argv);
    library_start();
    if (dir_change(during) == nullptr) std::abort();
    std::atexit([] {
        static char where[80];
        std::fprintf(stderr, "[%s]", dir_current(where) ? where : "?");
    });
    program_exit();
}

TEST(ProgramExit, ReturnsToTheStartDirectory) {
    kes_test::temp_dir drive;
    kes_test::make_dirs(drive / "KES/CFG");
    kes_test::make_dirs(drive / "OTHER");
    EXPECT_EXIT(run_and_exit(drive.path, "/KES/CFG", "C:\\OTHER"), ::testing::ExitedWithCode(0),
                "\\[C:\\\\KES\\\\CFG\\]");
    // A start at the root is saved as "C:" and must restore the root, not
    // only the drive.
    EXPECT_EXIT(run_and_exit(drive.path, "", "C:\\OTHER"), ::testing::ExitedWithCode(0), "\\[C:\\]");
}

}  // namespace
