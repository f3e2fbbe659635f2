// random_inputs: writes random control files and random KES.PRM files for
// comparing two builds of cfgc and cfgd (tools/compare-outputs).
//
//   random_inputs --seed S --count N --out DIR [--source TREE] [--records DIR]
//
// writes DIR/ctl/00000.CTL .. and DIR/prm/00000.PRM .. (N of each). TREE is
// the source tree whose sample control files and golden tables give the
// keywords and the record's fields (default: the current folder). The
// records in --records (files of 43744 bytes, as cfgc wrote them) are the
// ones mutated; without them, the golden record of an empty control file.
// A file depends on the seed and its number only, not on the count.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "control_files.h"
#include "random_source.h"
#include "records.h"
#include "source_tables.h"

namespace {

namespace fs = std::filesystem;
using namespace random_inputs;

constexpr std::size_t record_size = 43744;

struct options {
    std::uint64_t seed = 1;
    std::size_t count = 0;
    fs::path out;
    fs::path source = ".";
    fs::path records;
};

constexpr std::string_view usage =
    "usage: random_inputs --seed S --count N --out DIR [--source TREE] [--records DIR]\n";

bool parse(int argc, char** argv, options& parsed) {
    bool have_count = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        try {
            if (name == "--seed") parsed.seed = std::stoull(value);
            else if (name == "--count") parsed.count = std::stoull(value), have_count = true;
            else if (name == "--out") parsed.out = value;
            else if (name == "--source") parsed.source = value;
            else if (name == "--records") parsed.records = value;
            else return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return have_count && !parsed.out.empty();
}

std::vector<std::string> read_templates(const fs::path& folder) {
    std::vector<fs::path> paths;
    if (!folder.empty())
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.file_size() == record_size) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());  // the same order on every run
    std::vector<std::string> templates;
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        templates.push_back(bytes.str());
    }
    return templates;
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string numbered(std::size_t number, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "%05zu.%s", number, extension);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    options parsed;
    if (!parse(argc, argv, parsed)) {
        std::cerr << usage;
        return 2;
    }
    try {
        const source_tables tables = read_source_tables(parsed.source);
        const std::vector<std::string> templates = read_templates(parsed.records);
        fs::create_directories(parsed.out / "ctl");
        fs::create_directories(parsed.out / "prm");
        for (std::size_t i = 0; i < parsed.count; ++i) {
            random_source control_random(file_seed(parsed.seed, 1, i));
            write_file(parsed.out / "ctl" / numbered(i, "CTL"), random_control_file(tables, control_random));
            random_source record_random(file_seed(parsed.seed, 2, i));
            write_file(parsed.out / "prm" / numbered(i, "PRM"), random_record(tables, templates, record_random));
        }
        std::cout << "random_inputs: " << parsed.count << " control files and " << parsed.count << " records ("
                  << (templates.empty() ? std::string("golden record") : std::to_string(templates.size()) + " templates")
                  << ") in " << parsed.out.string() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "random_inputs: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
