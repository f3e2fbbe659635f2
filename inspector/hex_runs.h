// Bytes as hexadecimal text for people: runs of one byte written as
// "4096 x 00", the rest two digits a byte.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Lines of at most about 48 characters of tokens, each led by the record
// offset of its first byte ("   75: ff 20 01 .. 50 x 00").
std::vector<std::string> hex_lines(std::span<const std::uint8_t> bytes, std::uint32_t first_offset);

// Two lower-case digits a byte, nothing between (for JSON).
std::string hex_string(std::span<const std::uint8_t> bytes);
