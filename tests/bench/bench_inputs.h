// The control files the speed measurements run on: three made to be slow
// for the lookups of the control text, each exactly `size` bytes, and the
// sample shipped in examples/.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench_inputs {

struct bench_input {
    std::string_view name;  // also the file name, with ".ctl"
    std::string (*make)(std::size_t size);
};

// Every line nearly one of the keywords cfgc reads: the keyword without its
// last character, a wrong one in its place, a value. The line lookups find
// the line's first word, the case-insensitive and exact searches compare
// most of their word at many places, and nothing is found.
std::string near_miss_lines(std::size_t size);
// Empty lines (CR LF after CR LF), with two settings at the very end: a
// line lookup of a keyword has every line start to pass.
std::string line_ends(std::size_t size);
// Long runs of the first letters of the keywords, in mixed case, before and
// after a blank: the searches find a candidate at nearly every byte.
std::string first_letters(std::size_t size);

// The three, in the order above.
const std::vector<bench_input>& generated_inputs();

}  // namespace bench_inputs
