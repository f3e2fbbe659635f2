#pragma once
// A test in a real terminal: a tmux pane and a folder for drive C: with its
// KES folder. Skipped where tmux is not installed; a test's own SetUp calls
// this one first and returns when it skipped.
#include <gtest/gtest.h>

#include <string>

#include "common/test_support.h"
#include "common/tmux_pane.h"

namespace kes_test {

struct tmux_drive_fixture : ::testing::Test {
    tmux_pane pane;
    temp_dir drive;
    std::string dir = drive / "KES";

    void SetUp() override {
        if (!pane.available()) GTEST_SKIP() << "tmux is not installed";
        make_dirs(dir);
    }
    void TearDown() override { pane.stop(); }
};

}  // namespace kes_test
