// cfgi run as a user runs it, on a scratch drive: C: is a scratch folder and
// the current directory C:\KES. Records are made by cfgc from control files
// there, and changed byte by byte where a test needs a record cfgc does not
// write.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/test_support.h"

inline std::string golden(const std::string& name) {
    return kes_test::read_file(kes_test::source_dir() + "/tests/golden/" + name);
}

struct cfgi_fixture : ::testing::Test {
    kes_test::temp_dir drive;
    std::string dir = drive / "KES";
    void SetUp() override { kes_test::make_dirs(dir); }

    kes_test::run_result cfgi(const std::vector<std::string>& args, double time_limit = 120) const {
        return kes_test::run_program(kes_test::cfgi_path(), args, dir, {{"KES_DRIVE_C", drive.path}}, "", time_limit);
    }
    // Writes NAME.CTL and runs cfgc on it; the bytes of the KES.PRM it writes.
    std::string assemble(const std::string& name, const std::string& control) const {
        kes_test::write_file(dir + "/" + name + ".CTL", control);
        kes_test::run_program(kes_test::cfgc_path(), {name}, dir, {{"KES_DRIVE_C", drive.path}});
        return kes_test::read_file(dir + "/KES.PRM");
    }
    // A copy of `record` with `bytes` at `offset`, written as NAME in C:\KES.
    void write_changed(const std::string& name, std::string record, std::size_t offset, const std::string& bytes) const {
        record.replace(offset, bytes.size(), bytes);
        kes_test::write_file(dir + "/" + name, record);
    }
};
