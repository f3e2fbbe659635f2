// The record expected from cfgc, built from golden data written from the
// layout tables: the record of an empty control file, to which a test adds
// the fields its control file sets, then compared whole.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "record/golden.h"

namespace kes_test {

inline constexpr std::size_t record_size = 43744;
inline constexpr std::size_t logo_at = 41784;
inline constexpr std::size_t logo_area = 400;
inline constexpr std::size_t banner_at = 43584;
inline constexpr std::size_t banner_field = 160;

// Applies golden lines "offset: XX XX .." (bytes) and "offset<TAB>text" (a
// text and its NUL) to an image.
inline void apply_golden(std::vector<std::uint8_t>& image, const std::string& name) {
    for (const auto& line : golden::lines(name)) {
        std::size_t at = 0;
        std::uint32_t offset = 0;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') offset = offset * 10 + (line[at++] - '0');
        ASSERT_LT(at, line.size()) << name << ": " << line;
        if (line[at] == '\t') {
            for (char c : line.substr(at + 1)) image.at(offset++) = static_cast<std::uint8_t>(c);
            image.at(offset) = 0;
        } else {
            ASSERT_EQ(line[at], ':') << name << ": " << line;
            std::istringstream bytes(line.substr(at + 1));
            for (std::string hex; bytes >> hex;) image.at(offset++) = static_cast<std::uint8_t>(std::stoul(hex, nullptr, 16));
        }
    }
}

// The record of a control file that sets nothing, run at the root of C:.
// The logo and the banner text are ours and not in it (see expect_record).
inline std::vector<std::uint8_t> empty_record() {
    std::vector<std::uint8_t> image(record_size, 0);
    apply_golden(image, "cfgc_empty_record.txt");
    apply_golden(image, "options_block.hex");
    apply_golden(image, "builtin_areas.txt");
    return image;
}

inline void put_text(std::vector<std::uint8_t>& image, std::size_t offset, const std::string& text) {
    std::copy(text.begin(), text.end(), image.begin() + offset);
    image.at(offset + text.size()) = 0;
}

// Compares a whole record with `want`, taking the logo area and the banner
// text (ours, checked by the empty-record test) as the record holds them.
inline void expect_record_bytes(const std::uint8_t* record, std::vector<std::uint8_t> want) {
    std::copy_n(record + logo_at, logo_area, want.begin() + logo_at);
    for (std::size_t at = banner_at + 1; at < banner_at + banner_field && record[at] != 0; ++at) want[at] = record[at];
    for (std::size_t at = 0; at < record_size; ++at)
        ASSERT_EQ(int(record[at]), int(want[at])) << "first difference at offset " << at;
}

}  // namespace kes_test
