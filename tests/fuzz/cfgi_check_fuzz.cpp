// Any bytes as the control file of `cfgi check`, through its command line
// as a person runs it, with every line read listed too: plainly for an
// input of even length, as JSON for an odd one (each input one run, so
// that the same bytes always take the same way). The directories it names
// are looked for on the scratch drives. What it prints must hold:
// - the status is 0 or 1 (the file is there and readable), or 2 with
//   nothing printed for a parameter record, which check refuses;
// - the plain listing holds no control byte but the line feed, no DEL and
//   no C1 character (raw or as UTF-8), whatever bytes the file holds;
// - the JSON parses, as an object with a list of findings;
// - every finding names a line the file has.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_dos.h"
#include "inspector/commands.h"
#include "record/prm_container.h"

namespace {

// What the command prints is kept for the checks.
struct captured_output {
    std::ostringstream sink;
    std::streambuf* kept = std::cout.rdbuf(sink.rdbuf());
    ~captured_output() { std::cout.rdbuf(kept); }
};

int run_cfgi(const std::string& file, bool json, std::string& printed) {
    CLI::App app{"cfgi", "cfgi"};
    app.require_subcommand(1);
    cfgi_run run{-1, colour_choice::never};  // plain output as on a terminal too, never coloured
    add_check_command(app, run);
    std::vector<std::string> arguments{"check", "--verbose", file};
    if (json) arguments.insert(arguments.begin() + 1, "--json");
    std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last first
    captured_output captured;
    app.parse(arguments);
    printed = captured.sink.str();
    return run.status;
}

// The lines of a file as cfgi numbers them (as cfgc reads them): a line
// ends at a LF, at a CR LF, and at a CR without LF; the bytes after the
// last end are a line too.
std::size_t line_count(const std::uint8_t* data, std::size_t size) {
    std::size_t lines = 0;
    for (std::size_t at = 0; at < size; ++at)
        if (data[at] == '\n' || (data[at] == '\r' && (at + 1 == size || data[at + 1] != '\n'))) ++lines;
    return lines + (size != 0 && data[size - 1] != '\n' && data[size - 1] != '\r' ? 1 : 0);
}

// The first byte of `text` that would act on a terminal or end a line: a
// control byte other than the line feed, DEL, or a C1 character, raw or
// encoded as UTF-8. Returns text.size() when there is none.
std::size_t first_control(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F)) return at;
        // U+0080..U+009F: 0xC2 then 0x80..0x9F. Other sequences pass whole.
        if (byte == 0xC2 && at + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[at + 1]);
            if (next >= 0x80 && next <= 0x9F) return at;
        }
        if (byte >= 0xC2 && byte <= 0xF4) {
            const std::size_t length = byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
            std::size_t continued = 1;
            while (continued < length && at + continued < text.size() &&
                   (static_cast<unsigned char>(text[at + continued]) & 0xC0) == 0x80)
                ++continued;
            if (continued == length) at += length - 1;  // a whole character; else the bytes are looked at alone
        }
    }
    return text.size();
}

void require_line(std::size_t line, std::size_t lines, std::string_view where) {
    if (line >= 1 && line <= lines) return;
    std::fprintf(stderr, "kes fuzz: a finding names line %zu of a file of %zu lines: %.*s\n", line, lines,
                 static_cast<int>(where.size()), where.data());
    fuzz_require(false, "a finding names a line the file does not have");
}

// Plain output: every line that begins with the file's name and a line
// number ("FILE:LINE:COLUMN: ...") names a line of the file.
void check_listing(const std::string& printed, const std::string& file, std::size_t lines) {
    const std::size_t bad = first_control(printed);
    if (bad != printed.size()) {
        std::fprintf(stderr, "kes fuzz: byte 0x%02x at %zu of cfgi check's output\n",
                     static_cast<unsigned char>(printed[bad]), bad);
        fuzz_require(false, "cfgi check printed a raw control byte");
    }
    const std::string prefix = file + ":";
    std::size_t start = 0;
    while (start < printed.size()) {
        std::size_t end = printed.find('\n', start);
        if (end == std::string::npos) end = printed.size();
        const std::string_view line(printed.data() + start, end - start);
        if (line.starts_with(prefix)) {
            const std::string_view rest = line.substr(prefix.size());
            std::size_t number = 0;
            const auto [after, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            if (error == std::errc() && after != rest.data() && after < rest.data() + rest.size() && *after == ':')
                require_line(number, lines, line);
        }
        start = end + 1;
    }
}

void check_json(const std::string& printed, std::size_t lines) {
    const nlohmann::json report = nlohmann::json::parse(printed, nullptr, false);
    fuzz_require(!report.is_discarded(), "cfgi check --json printed no valid JSON");
    fuzz_require(report.is_object() && report.contains("findings") && report["findings"].is_array(),
                 "cfgi check --json printed no list of findings");
    for (const nlohmann::json& finding : report["findings"]) {
        fuzz_require(finding.is_object() && finding.contains("line") && finding.contains("message"),
                     "a finding of cfgi check --json lacks its line or message");
        const nlohmann::json& line = finding["line"];
        if (line.is_null()) continue;
        fuzz_require(line.is_number_unsigned(), "a finding's line is not a number");
        require_line(line.get<std::size_t>(), lines, finding.dump());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_dos_reset();
    static const std::string file = fuzz_scratch_folder() + "/INPUT.CTL";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    fuzz_require(out != nullptr, "the input file cannot be made");
    fuzz_require(size == 0 || std::fwrite(data, 1, size, out) == size, "the input file cannot be written");
    std::fclose(out);

    const bool json = size % 2 == 1;
    std::string printed;
    const int status = run_cfgi(file, json, printed);
    // A parameter record is refused (status 2, nothing on standard output).
    if (prm_long_enough(size) && prm_signed(std::span<const std::uint8_t>(data, size))) {
        fuzz_require(status == 2 && printed.empty(), "cfgi check did not refuse a parameter record");
        return 0;
    }
    fuzz_require(status == 0 || status == 1, "cfgi check did not read the file");
    if (json)
        check_json(printed, line_count(data, size));
    else
        check_listing(printed, file, line_count(data, size));
    return 0;
}
