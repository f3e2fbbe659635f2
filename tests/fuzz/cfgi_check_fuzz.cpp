// Any bytes as the control file of `cfgi check`, through its command line
// as a person runs it, with every line read listed too: plainly for an
// input of even length, as JSON for an odd one (each input one run, so
// that the same bytes always take the same way). The directories it names
// are looked for on the scratch drives.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_dos.h"
#include "inspector/commands.h"

namespace {

// What the command prints goes nowhere.
struct quiet_output {
    std::ostringstream sink;
    std::streambuf* kept = std::cout.rdbuf(sink.rdbuf());
    ~quiet_output() { std::cout.rdbuf(kept); }
};

int run_cfgi(const std::string& file, bool json) {
    CLI::App app{"cfgi", "cfgi"};
    app.require_subcommand(1);
    cfgi_run run{-1};
    add_check_command(app, run);
    std::vector<std::string> arguments{"check", "--verbose", file};
    if (json) arguments.insert(arguments.begin() + 1, "--json");
    std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last first
    quiet_output quiet;
    app.parse(arguments);
    return run.status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_dos_reset();
    static const std::string file = fuzz_scratch_folder() + "/INPUT.CTL";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    fuzz_require(out != nullptr, "the input file cannot be made");
    fuzz_require(size == 0 || std::fwrite(data, 1, size, out) == size, "the input file cannot be written");
    std::fclose(out);

    const int status = run_cfgi(file, size % 2 == 1);
    fuzz_require(status == 0 || status == 1, "cfgi check did not read the file");
    return 0;
}
