// cfgc's end-of-run hint counts the lines of its own run: the loader keeps
// what it read (the file up to the bound, and the lines past it counted)
// and the parse pass its lookups, and the check engine accounts for them as
// it does for cfgi check's assembly in memory of the same bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "assembler/control_loader.h"
#include "assembler/memory_assembly.h"
#include "assembler/parse_pass.h"
#include "audit/control_audit.h"
#include "cfgi_fixture.h"
#include "platform/host.h"
#include "platform/host_calls.h"

namespace {

struct run_trace : ::testing::Test {
    kes_test::temp_dir drive;
    std::string dir = drive / "KES";
    void SetUp() override {
        kes_test::make_dirs(dir);
        host_config config;
        config.drives[2] = drive.path;
        config.working_dir = dir;
        host_init(config);
    }
    void TearDown() override { host_init(host_config{}); }
};

// The stages of a run, without the creation of directories.
void parse(const control_text& text, prm_record& record) {
    for (const parse_stage& stage : parse_stages)
        if (stage.run != directory_creation_stage) stage.run(text, record);
}

TEST_F(run_trace, TheRunsOwnReadingGivesTheAccountOfAnAssemblyInMemory) {
    const std::string fixture = golden("check_fixture.ctl");
    // The fixture, and a file past the bound whose last line is not read.
    const std::string long_file = "; long\r\n" + std::string(70000, ';') + "\r\nRBuff 4096\r\nPort 2\r\n";
    for (const std::string& file : {fixture, long_file}) {
        kes_test::write_file(dir + "/CHECK.CTL", file);
        auto text = std::make_unique<control_text>();
        std::vector<std::uint8_t> block(prm_assembler_block, 0);
        prm_record record{block};
        control_read_trace trace;
        testing::internal::CaptureStdout();
        control_file_name name{};
        const int loaded = load_control_file("check", name, *text, &trace);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "\r\nReading file:CHECK.CTL");
        ASSERT_EQ(loaded, 1);
        text->observe(&trace.lookups);
        parse(*text, record);
        text->observe(nullptr);

        auto memory_text = std::make_unique<control_text>();
        std::vector<std::uint8_t> memory_block(prm_assembler_block, 0);
        prm_record memory_record{memory_block};
        const control_read_trace memory =
            assemble_in_memory(std::vector<char>(file.begin(), file.end()), *memory_text, memory_record);

        EXPECT_EQ(std::string(trace.file.begin(), trace.file.end()), file.substr(0, trace.taken)) << "the file up to the bound";
        EXPECT_EQ(trace.file, memory.file);
        EXPECT_EQ(trace.past_bound.keyword_lines, memory.past_bound.keyword_lines);
        EXPECT_EQ(trace.past_bound.first_line, memory.past_bound.first_line);
        EXPECT_EQ(trace.past_bound.last_line, memory.past_bound.last_line);
        EXPECT_EQ(trace.past_bound.keyword_lines, file == fixture ? 0u : 2u) << "RBuff and Port past the bound";
        EXPECT_EQ(trace.read, memory.read);
        EXPECT_EQ(trace.read_from, memory.read_from);
        EXPECT_EQ(trace.taken, memory.taken);
        EXPECT_EQ(trace.origin, memory.origin);
        ASSERT_EQ(trace.lookups.events().size(), memory.lookups.events().size());
        for (std::size_t i = 0; i < trace.lookups.events().size(); ++i) {
            EXPECT_EQ(trace.lookups.events()[i].word, memory.lookups.events()[i].word);
            EXPECT_EQ(trace.lookups.events()[i].found, memory.lookups.events()[i].found);
        }
        const std::size_t counted = count_unread_lines(*text, record, trace);
        EXPECT_EQ(counted, audit_control_file(*memory_text, memory_record, memory, false).lines_not_read_as_written());
        EXPECT_GT(counted, file == fixture ? 10u : 1u);
    }
}

// A file that grows while the loader reads it: the lines past the bound
// are counted up to the size the file had when it was opened.
int growing_file = -1;
ssize_t read_while_the_file_grows(int fd, void* buffer, std::size_t count) {
    std::string more;
    for (int i = 0; i < 1000; ++i) more += "Baud 300\r\n";
    if (::write(growing_file, more.data(), more.size()) != static_cast<ssize_t>(more.size())) return -1;
    return ::read(fd, buffer, count);
}

TEST_F(run_trace, AFileThatGrowsIsCountedToItsSizeWhenOpened) {
    // 5 bytes, then 7000 lines of 10 bytes: the bound (65534) falls in line
    // 6554 (after its CR), so lines 6555 to 7001, 447 of them, lie past it.
    std::string file = "; g\r\n";
    for (int i = 0; i < 7000; ++i) file += "Baud 300\r\n";
    kes_test::write_file(dir + "/CHECK.CTL", file);
    growing_file = ::open((dir + "/CHECK.CTL").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(growing_file, 0);
    host_calls.read = read_while_the_file_grows;
    auto text = std::make_unique<control_text>();
    control_read_trace trace;
    testing::internal::CaptureStdout();
    control_file_name name{};
    const int loaded = load_control_file("check", name, *text, &trace);
    testing::internal::GetCapturedStdout();
    host_calls_restore();
    ::close(growing_file);
    ASSERT_EQ(loaded, 1);
    EXPECT_GT(kes_test::read_file(dir + "/CHECK.CTL").size(), file.size()) << "the file grew while it was read";
    EXPECT_EQ(trace.past_bound.keyword_lines, 447u);
    EXPECT_EQ(trace.past_bound.first_line, 6555u);
    EXPECT_EQ(trace.past_bound.last_line, 7001u);
}

}  // namespace
