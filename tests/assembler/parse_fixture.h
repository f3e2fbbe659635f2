// The parse pass run in-process: drive C: is a scratch folder and the
// current directory its root, the image block is fresh, and the control
// text is loaded the way the loader leaves it (comments gone, first words
// upper-cased, CR LF lines, two NUL bytes).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assembler/control_loader.h"
#include "assembler/control_text.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "common/test_support.h"
#include "parse_golden.h"
#include "platform/host.h"
#include "record/prm_image.h"
#include "support/dos.h"

namespace kes_test {

struct parsed_record : ::testing::Test {
    temp_dir drive;
    std::span<std::uint8_t> image;

    void SetUp() override {
        host_config config;
        config.drives[2] = drive.path;
        config.working_dir = drive.path;
        host_init(config);
        ASSERT_NE(dir_current(start_directory.data()), nullptr);
        ASSERT_EQ(prm_alloc(), prm_assembler_block);
        image = prm_image();
        ASSERT_EQ(image.size(), prm_size);
    }
    void TearDown() override {
        mem_free(prm_segment);
        prm_segment = 0;
    }

    // Zeroes the image as prm_alloc does, loads `file` (the bytes of a
    // control file, at most 30000 taken) into the control text as the
    // loader does, then runs the parse pass.
    void parse(const std::string& file) {
        std::fill(image.begin(), image.end(), std::uint8_t{0});
        control_text.fill('\0');
        const std::size_t count = std::min(file.size(), control_text_capacity);
        std::copy_n(file.begin(), count, control_text.begin());
        normalise_control_text(count);
        parse_control_text();
    }
    // The same with a first line of comment, so every setting line is read.
    void parse_lines(const std::string& lines) { parse("; control file\r\n" + lines); }

    std::uint8_t byte(std::size_t offset) const { return image[offset]; }
    std::uint16_t word(std::size_t offset) const { return get_u16le(image, offset); }
    std::string bytes(std::size_t offset, std::size_t count) const {
        return std::string(reinterpret_cast<const char*>(image.data() + offset), count);
    }
    // The whole image against the record expected (parse_golden.h).
    void expect_record(const std::vector<std::uint8_t>& want) const { expect_record_bytes(image.data(), want); }

    // The text stored at an offset, up to its NUL (at most `limit` bytes).
    std::string text(std::size_t offset, std::size_t limit = 200) const {
        std::string result;
        for (std::size_t at = offset; at < image.size() && result.size() < limit && image[at] != 0; ++at)
            result += static_cast<char>(image[at]);
        return result;
    }
};

}  // namespace kes_test
