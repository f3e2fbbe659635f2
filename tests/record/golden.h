// Reading the golden data under tests/golden: bytes and texts written out
// by hand from the record's documented layout, one record per line, '#'
// lines are comments.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_support.h"

namespace golden {

inline std::vector<std::string> lines(const std::string& name) {
    std::istringstream in(kes_test::read_file(kes_test::source_dir() + "/tests/golden/" + name));
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') result.push_back(line);
    return result;
}

// "offset: XX XX .." lines into offset -> byte.
inline std::map<std::uint32_t, std::uint8_t> hex_bytes(const std::string& name) {
    std::map<std::uint32_t, std::uint8_t> bytes;
    for (const auto& line : lines(name)) {
        std::istringstream in(line);
        std::uint32_t offset = 0;
        char colon = 0;
        in >> offset >> colon;
        for (std::string hex; in >> hex; ++offset)
            bytes[offset] = static_cast<std::uint8_t>(std::stoul(hex, nullptr, 16));
    }
    return bytes;
}

// Whitespace-separated columns of each line.
inline std::vector<std::vector<std::string>> columns(const std::string& name) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& line : lines(name)) {
        std::istringstream in(line);
        std::vector<std::string> row;
        for (std::string word; in >> word;) row.push_back(word);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace golden
