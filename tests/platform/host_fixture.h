// A DOS stand-in started on a scratch folder: drive C: is the folder, the
// working directory is `start` inside it. Shared by the platform tests and
// the tests of the support library's DOS services.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "common/test_support.h"
#include "platform/host.h"
#include "platform/host_calls.h"
#ifdef KES_FAULT_INJECTION
#include "platform/host_faults.h"
#endif

struct host_fixture : ::testing::Test {
    kes_test::temp_dir drive;

    // Maps C: (and any further letters) and starts in `start` below C:.
    void start_in(const std::string& start, const std::string& drive_d = "") {
        host_config config;
        config.drives[2] = drive.path;
        config.drives[3] = drive_d;
        config.working_dir = drive.path + (start.empty() ? "" : "/" + start);
        host_init(config);
    }
    void SetUp() override { start_in(""); }
    void TearDown() override {
        host_init(host_config{});  // closes what a test left open
#ifdef KES_FAULT_INJECTION
        host_fault_reset();
#endif
        host_calls_restore();
    }
    std::string host(const std::string& name) const { return drive / name; }
};

// The bytes of a text, for the write services.
inline std::span<const std::uint8_t> bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The permission bits of a host file.
inline mode_t mode_of(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

using kes_test::listing;
