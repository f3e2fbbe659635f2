/*
 * Reads a source tree into the tables the generators draw from: field offsets and widths in the
 * record, keywords with their value kind and width, the sample control texts, and the golden
 * record of an empty control file. The golden tables under tests/golden are read first and fix
 * kinds and widths firmly. The option table and the sample control files then fill in only what is
 * still unknown, except that a one-byte option written bare becomes a switch. Keywords keep their
 * first-seen spelling order, but facts about them are merged by upper-case name.
 */
#include "source_tables.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace random_inputs {

namespace {

constexpr std::size_t record_size = 43744;
constexpr std::uint32_t key_slot_width = 80;
// A text field exactly 70 bytes wide is taken as a directory field.
constexpr std::uint32_t directory_width = 70;
// Window record i starts at 64 + 91 * i: record 2 starts at 246, and the fiftieth ends just before
// 4614.
constexpr std::uint32_t window_records = 50;
constexpr std::uint32_t window_first = 64;
constexpr std::uint32_t window_size = 91;

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string upper(std::string text) {
    // Passing through unsigned char keeps high bytes out of toupper's undefined negative range.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}


// Lines of a golden table, '#' lines left out.
std::vector<std::string> golden_lines(const std::filesystem::path& root, const std::string& name) {
    std::vector<std::string> lines;
    for (auto& line : text_lines(read_file(root / "tests" / "golden" / name)))
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

std::vector<std::vector<std::string>> golden_columns(const std::filesystem::path& root, const std::string& name) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& line : golden_lines(root, name)) {
        std::istringstream in(line);
        std::vector<std::string> row;
        for (std::string word; in >> word;) row.push_back(word);
        rows.push_back(row);
    }
    return rows;
}

// "offset: XX XX .." and "offset<TAB>text" lines into the record.
void apply_golden(std::string& record, const std::filesystem::path& root, const std::string& name) {
    for (const auto& line : golden_lines(root, name)) {
        const std::size_t tab = line.find('\t');
        // stoul reads the leading decimal offset and stops at the ':' or the tab. It throws if the
        // line does not start with a number.
        const std::size_t offset = std::stoul(line);
        if (tab != std::string::npos) {
            const std::string text = line.substr(tab + 1) + '\0';
            record.replace(offset, text.size(), text);
            continue;
        }
        std::istringstream in(line.substr(line.find(':') + 1));
        std::size_t at = offset;
        // Example: "100: 0A FF" puts 0x0A at 100 and 0xFF at 101. at() throws if a byte would fall
        // past the record.
        for (std::string hex; in >> hex; ++at) record.at(at) = static_cast<char>(std::stoul(hex, nullptr, 16));
    }
}

struct keyword_facts {
    value_kind kind = value_kind::text;
    std::uint32_t width = 0;
    // known separates a filled entry from a default one that std::map::operator[] created.
    bool known = false;
};

// A keyword and its sample value from one control line; empty name for a
// comment. A line ";Word" (a switch written out as off) counts as a switch.
std::pair<std::string, std::string> sample_line(const std::string& line) {
    std::size_t start = 0;
    if (!line.empty() && line[0] == ';') {
        // A ';' followed by nothing or by a non-letter is a plain comment.
        if (line.size() < 2 || !std::isalpha(static_cast<unsigned char>(line[1]))) return {};
        start = 1;
    }
    const std::size_t end = line.find_first_of(" \t;", start);
    std::string name = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (name.empty()) return {};
    std::string value;
    // Only a space starts a value, so a name ended by a tab or ';' has none. Example: "Baud 5
    // ;fast" gives {"Baud", "5"}.
    if (end != std::string::npos && line[end] == ' ') {
        value = line.substr(end + 1);
        value = value.substr(0, value.find(';'));
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    }
    if (start == 1) value.clear();
    return {name, value};
}

value_kind kind_of_sample(const std::string& value) {
    if (value.empty()) return value_kind::toggle;
    // A value with any non-digit, such as "-1", counts as text.
    if (std::all_of(value.begin(), value.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return value_kind::number;
    return value_kind::text;
}

}  // namespace

std::vector<std::string> text_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Dropping a trailing CR makes CR LF and LF files give the same lines. A final newline
        // adds no empty line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

source_tables read_source_tables(const std::filesystem::path& root) {
    source_tables tables{};
    std::vector<std::string> spellings;
    std::map<std::string, keyword_facts> facts;  // by upper-case name
    const auto add = [&](const std::string& name, value_kind kind, std::uint32_t width, bool firm) {
        if (name.empty() || name == "-") return;
        // Spellings that differ only in case are each listed but share one facts entry. A firm add
        // overwrites that entry; a loose one fills it only while it is unknown.
        if (std::find(spellings.begin(), spellings.end(), name) == spellings.end()) spellings.push_back(name);
        keyword_facts& known = facts[upper(name)];
        if (firm || !known.known) known = {kind, width, true};
    };

    // The golden tables first: they give kinds and widths for sure.
    for (const auto& row : golden_columns(root, "key_keywords.txt")) {
        // Column 1 is the slot offset. Both names in columns 2 and 3 become 80-byte macro
        // keywords.
        tables.text_fields.push_back({static_cast<std::uint32_t>(std::stoul(row.at(1))), key_slot_width});
        add(row.at(2), value_kind::macro, key_slot_width, true);
        add(row.at(3), value_kind::macro, key_slot_width, true);
    }
    for (const auto& row : golden_columns(root, "text_fields.txt")) {
        const field text{static_cast<std::uint32_t>(std::stoul(row.at(0))),
                         static_cast<std::uint32_t>(std::stoul(row.at(1)))};
        tables.text_fields.push_back(text);
        const value_kind kind = text.width == directory_width ? value_kind::directory : value_kind::text;
        add(row.at(2), kind, text.width, true);
        add(row.at(3), kind, text.width, true);
    }
    std::vector<std::string> option_words;
    for (const auto& row : golden_columns(root, "option_fields.txt")) {
        const field option{static_cast<std::uint32_t>(std::stoul(row.at(0))),
                           static_cast<std::uint32_t>(std::stoul(row.at(1)))};
        if (option.width == 1) tables.byte_fields.push_back(option);
        else if (option.width == 2) tables.word_fields.push_back(option);
        else tables.text_fields.push_back(option);
        if (upper(row.at(2)) == "BAUD") tables.baud_offset = option.offset;
        const value_kind kind = option.width <= 2 ? value_kind::number : value_kind::text;
        // These adds are not firm, so a name already fixed by the key or text tables keeps its
        // kind and width.
        add(row.at(2), kind, option.width, false);
        add(row.at(3), kind, option.width, false);
        option_words.push_back(upper(row.at(2)));
        option_words.push_back(upper(row.at(3)));
    }
    // Window records join byte_fields whole, so one random_byte_field call changes a single byte
    // inside one of them.
    for (std::uint32_t i = 0; i < window_records; ++i) tables.byte_fields.push_back({window_first + window_size * i, window_size});

    // The sample control files: every keyword line, also the switches
    // written out as off; their values tell numbers, switches and texts.
    for (const char* sample : {"examples/KES.CTL", "tests/golden/cfgd_defaults.ctl"}) {
        const std::string text = read_file(root / sample);
        tables.sample_controls.push_back(text);
        for (const auto& line : text_lines(text)) {
            const auto [name, value] = sample_line(line);
            if (name.empty()) continue;
            // For a keyword that appears only in the samples, operator[] inserts an unknown entry,
            // and its width stays 0.
            const keyword_facts& known = facts[upper(name)];
            // A keyed option byte written as a bare word is a switch.
            const bool option = std::find(option_words.begin(), option_words.end(), upper(name)) != option_words.end();
            // Only the first sample line of a keyword is firm, with one exception: a bare one-byte
            // option such as ";Word" overrides an earlier number and becomes a toggle.
            const bool firm = !known.known || (option && known.width == 1 && value.empty());
            add(name, kind_of_sample(value), known.width, firm);
        }
    }

    for (const auto& name : spellings) {
        const keyword_facts& known = facts[upper(name)];
        tables.keywords.push_back({name, known.kind, known.width});
        auto& folders = tables.directory_words;
        // directory_words holds upper-case names, once each even when several spellings share a
        // name.
        if (known.kind == value_kind::directory && std::find(folders.begin(), folders.end(), upper(name)) == folders.end())
            folders.push_back(upper(name));
    }

    tables.golden_record.assign(record_size, '\0');
    // The golden record starts as all zeros; each file then overwrites the bytes it names, and
    // later files win where offsets overlap.
    for (const char* name : {"cfgc_empty_record.txt", "builtin_areas.txt"})
        apply_golden(tables.golden_record, root, name);
    // The options block file uses the "offset: XX" form too.
    apply_golden(tables.golden_record, root, "options_block.hex");
    return tables;
}

}  // namespace random_inputs
