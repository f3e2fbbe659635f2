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

#include "support/dos.h"
#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "common/test_support.h"
#include "control_text_fixture.h"
#include "parse_golden.h"
#include "platform/host.h"
#include "record/prm_record.h"
#include "support/dos.h"

namespace kes_test {

struct parsed_record : ::testing::Test {
    temp_dir drive;
    mem_block block = 0;
    prm_record record;
    std::span<std::uint8_t> image;

    void SetUp() override {
        host_config config;
        config.drives[2] = drive.path;
        config.working_dir = drive.path;
        host_init(config);
        block = prm_alloc();
        ASSERT_NE(block, 0);
        record = prm_record(mem_bytes(block));
        image = record.image();
        ASSERT_EQ(image.size(), prm_size);
    }
    void TearDown() override { mem_free(block); }

    static control_text& text() { return test_control_text(); }

    // Zeroes the image as prm_alloc does, loads `file` (the bytes of a
    // control file, as many as the control text takes) into the control
    // text as the loader does, then runs the parse pass.
    void parse(const std::string& file) {
        std::fill(image.begin(), image.end(), std::uint8_t{0});
        text().clear();
        control_file_reader reader{text().load_area()};
        reader.take(file);
        normalise_control_text(text(), reader.length);
        parse_control_text(text(), record);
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
