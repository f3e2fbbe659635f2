// In-process runs of the disassembler on a scratch DOS drive: a KES.PRM made
// of given bytes, the console output captured, KES.CTL read back.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "disassembler/cfgd_driver.h"
#include "platform/host.h"
#include "platform/host_calls.h"
#include "platform/host_faults.h"
#include "support/dos.h"
#include "record/golden.h"

namespace cfgd_test {

inline constexpr std::size_t record_size = 43744;

// The console (DOS handle 1, the process's standard output) of a call,
// caught in a file.
template <typename Call>
std::string capture_console(Call call) {
    kes_test::temp_dir scratch;
    const std::string path = scratch / "console";
    std::fflush(stdout);
    const int saved = ::dup(1);
    std::FILE* sink = std::fopen(path.c_str(), "wb");
    ::dup2(::fileno(sink), 1);
    call();
    ::dup2(saved, 1);
    ::close(saved);
    std::fclose(sink);
    return kes_test::read_file(path);
}

inline void put_text(std::string& record, std::size_t offset, const std::string& text) {
    record.replace(offset, text.size(), text);
}
inline void put_u16(std::string& record, std::size_t offset, std::uint16_t value) {
    record[offset] = static_cast<char>(value & 0xFF);
    record[offset + 1] = static_cast<char>(value >> 8);
}

// The record cfgc writes for an empty control file in C:\KES, as far as the
// control file shows it: the window default in all 50 records and the
// options block (both from the golden data), the start directory in the
// nine directory fields, the five default menu titles, the signature.
inline std::string defaults_record() {
    std::string record(record_size, '\0');
    for (const auto& [at, byte] : golden::hex_bytes("window_default.hex"))
        for (std::size_t window = 0; window < 50; ++window) record[64 + 91 * window + at] = static_cast<char>(byte);
    for (const auto& [at, byte] : golden::hex_bytes("options_block.hex")) record[at] = static_cast<char>(byte);
    for (std::size_t k = 0; k < 9; ++k) put_text(record, 19074 + 70 * k, "C:\\KES");
    for (std::size_t m = 1; m <= 5; ++m) put_text(record, 30844 + 715 * (m - 1), "User Menu #" + std::to_string(m));
    record[43584] = static_cast<char>(0xFB);
    return record;
}

// The lines of a control file (each written as CR LF and the text).
inline std::vector<std::string> ctl_lines(const std::string& ctl) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while ((at = ctl.find("\r\n", at)) != std::string::npos) {
        at += 2;
        const std::size_t end = ctl.find("\r\n", at);
        lines.push_back(ctl.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return lines;
}

// The first line that starts with `keyword` and a blank; "<none>" if none.
inline std::string line_of(const std::string& ctl, const std::string& keyword) {
    for (const auto& line : ctl_lines(ctl))
        if (line.compare(0, keyword.size() + 1, keyword + " ") == 0) return line;
    return "<none>";
}

struct outcome {
    std::string console;
    bool written = false;  // KES.CTL exists afterwards
    std::string ctl;
};

// C: is a scratch folder, the current directory C:\KES.
struct cfgd_fixture : ::testing::Test {
    kes_test::temp_dir drive;
    std::string dir = drive / "KES";

    void SetUp() override {
        kes_test::make_dirs(dir);
        host_config config;
        config.drives[2] = drive.path;
        config.working_dir = dir;
        host_init(config);
#ifdef KES_FAULT_INJECTION
        host_fault_reset();
#endif
        first_block = probe_block();
    }

    // The block a small request gets: while every block is released, the
    // same as on a fresh arena.
    static mem_block probe_block() {
        const mem_block block = mem_alloc(16);
        mem_free(block);
        return block;
    }
    bool all_memory_released() const { return probe_block() == first_block; }
    mem_block first_block = 0;
    void TearDown() override {
        host_init(host_config{});
#ifdef KES_FAULT_INJECTION
        host_fault_reset();
#endif
        host_calls_restore();
    }

    std::string prm_path() const { return dir + "/KES.PRM"; }
    std::string ctl_path() const { return dir + "/KES.CTL"; }

    // Loads and disassembles the KES.PRM in place.
    outcome disassemble() {
        outcome result;
        result.console = capture_console([] { disassemble_prm(); });
        result.written = kes_test::file_exists(ctl_path());
        if (result.written) result.ctl = kes_test::read_file(ctl_path());
        return result;
    }
    outcome disassemble(const std::string& prm) {
        kes_test::write_file(prm_path(), prm);
        return disassemble();
    }
};

inline const std::string reading_line = "\r\n            Reading: KES.PRM";
inline const std::string create_line = "\r\n             Create: KES.CTL";
inline const std::string write_line = "\r\n Write new CTL file: KES.CTL";
inline const std::string accepted_console = reading_line + create_line + write_line;

}  // namespace cfgd_test
