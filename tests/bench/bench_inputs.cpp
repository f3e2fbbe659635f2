/*
 * Builds the generated control files from the cfgc keyword column of the field catalogue.
 * cfgc_keywords collects each keyword once, comparing them without regard to case, longest first.
 * The generators shape that list, or a run of empty lines, into text, and fill_lines or line_ends
 * brings it to exactly the requested size. generated_inputs pairs each generator with its name in
 * one table built on the first call.
 */
#include "bench_inputs.h"

#include <algorithm>
#include <set>

#include "record/field_catalogue.h"

namespace bench_inputs {

namespace {

// The keywords cfgc reads, each once, the longest first.
std::vector<std::string> cfgc_keywords() {
    // Upper-cased forms go in seen, so a keyword that differs only in case keeps its first
    // spelling from the catalogue.
    std::set<std::string> seen;
    std::vector<std::string> keywords;
    for (const field_row& field : field_catalogue()) {
        std::string keyword(field.cfgc_keyword);
        if (keyword.empty()) continue;
        std::string folded = keyword;
        // Upper-cases ASCII letters by subtracting 32 and leaves every other character as it is.
        for (char& c : folded) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        if (seen.insert(folded).second) keywords.push_back(keyword);
    }
    // stable_sort keeps catalogue order among keywords of equal length, so every call returns the
    // same list.
    std::stable_sort(keywords.begin(), keywords.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return keywords;
}

// Lines from `line` (0, 1, ...) after `head` until the file is `size` bytes.
template <typename Line>
std::string fill_lines(std::size_t size, std::string head, Line line) {
    std::string file = std::move(head);
    // Whole lines are appended until the text reaches size, and then it is cut, so the last line,
    // or even head itself, may end part-way.
    for (std::size_t i = 0; file.size() < size; ++i) file += line(i);
    file.resize(size);
    return file;
}

}  // namespace

std::string near_miss_lines(std::size_t size) {
    std::vector<std::string> keywords;
    for (const std::string& keyword : cfgc_keywords())
        if (keyword.size() >= 6) keywords.push_back(keyword);
    return fill_lines(size, "; near misses of the keywords\r\n", [&](std::size_t i) {
        std::string keyword = keywords[i % keywords.size()];
        // Swapping the last character for X, or for Q if it already is X, keeps each line one
        // character short of a real keyword.
        keyword.back() = keyword.back() == 'X' ? 'Q' : 'X';
        return keyword + " 1234\r\n";
    });
}

std::string line_ends(std::size_t size) {
    const std::string head = "; mostly line ends\r\n";
    const std::string tail = "\r\nPort 2\r\nBaud 9600\r\n";
    // When size leaves no room for a middle, the output is just the first size bytes of head and
    // tail.
    if (size <= head.size() + tail.size()) return (head + tail).substr(0, size);
    std::string middle;
    const std::size_t room = size - head.size() - tail.size();
    // The middle is built from two-byte CR LF pairs, so an odd room starts with ';'. For example,
    // size 100 with a 20-byte head and a 21-byte tail gives a room of 59: ';' followed by 29
    // pairs.
    if (room % 2 == 1) middle += ';';
    while (middle.size() < room) middle += "\r\n";
    return head + middle + tail;
}

std::string first_letters(std::size_t size) {
    std::string letters;
    for (const std::string& keyword : cfgc_keywords()) {
        // Gathers the distinct upper-cased first letters, in the longest-first order of the
        // keywords.
        const char first = keyword[0] >= 'a' && keyword[0] <= 'z' ? static_cast<char>(keyword[0] - 32) : keyword[0];
        if (letters.find(first) == std::string::npos) letters += first;
    }
    const auto run = [&](std::size_t start, std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            const char letter = letters[(start + i) % letters.size()];
            // A letter is lower-cased when its pass number plus i is odd, so neighbouring letters
            // alternate in case and the pattern shifts on every pass through the letters.
            const bool small = ((start + i) / letters.size() + i) % 2 == 1;
            text += small && letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + 32) : letter;
        }
        return text;
    };
    return fill_lines(size, "; runs of keyword first letters\r\n",
                      [&](std::size_t i) { return run(i, 40) + " " + run(i + 7, 150) + "\r\n"; });
}

const std::vector<bench_input>& generated_inputs() {
    // This is a function-local static, built once on the first call and shared after that.
    static const std::vector<bench_input> inputs{
        {"near-misses", near_miss_lines},
        {"line-ends", line_ends},
        {"first-letters", first_letters},
    };
    return inputs;
}

}  // namespace bench_inputs
