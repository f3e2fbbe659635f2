// The layers of the tree, read from its sources: every folder includes only
// its own headers and those of the layers below it, and only the platform
// layer includes the host's system headers (the C and POSIX ones: every
// other layer reaches the host through it).
//
//   base          width-named byte helpers
//   record        base
//   platform      base
//   support       platform, record, base
//   assembler     support, platform, record, base   (cfgc_main.cpp: audit too)
//   audit         assembler and below
//   disassembler  support, platform, record, base
//   inspector     every layer above
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::set<std::string>> may_include{
    {"base", {"base"}},
    {"record", {"record", "base"}},
    {"platform", {"platform", "base"}},
    {"support", {"support", "platform", "record", "base"}},
    {"assembler", {"assembler", "support", "platform", "record", "base"}},
    {"audit", {"audit", "assembler", "support", "platform", "record", "base"}},
    {"disassembler", {"disassembler", "support", "platform", "record", "base"}},
    {"inspector", {"inspector", "audit", "assembler", "disassembler", "support", "platform", "record", "base"}},
};
// A program's main file stands above its folder's library: it links what
// the library does not.
const std::map<std::string, std::set<std::string>> main_file_also{{"assembler/cfgc_main.cpp", {"audit"}}};

struct include_line {
    std::string file;  // folder/name
    int line;
    std::string target;
    bool angle;  // <...> rather than "..."
};

std::vector<include_line> includes_of_tree(const fs::path& root) {
    std::vector<include_line> found;
    for (const auto& [folder, allowed] : may_include) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                const std::size_t hash = text.find_first_not_of(" \t");
                if (hash == std::string::npos || text.compare(hash, 8, "#include") != 0) continue;
                const std::size_t open = text.find_first_of("<\"", hash + 8);
                if (open == std::string::npos) continue;
                const std::size_t close = text.find(text[open] == '<' ? '>' : '"', open + 1);
                if (close == std::string::npos) continue;
                found.push_back({folder + "/" + entry.path().filename().string(), number,
                                 text.substr(open + 1, close - open - 1), text[open] == '<'});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const include_line& a, const include_line& b) {
        return std::pair(a.file, a.line) < std::pair(b.file, b.line);
    });
    return found;
}

std::string folder_of(const std::string& path) { return path.substr(0, path.find('/')); }

TEST(Layers, EveryIncludeStaysInItsLayerOrBelow) {
    const auto found = includes_of_tree(KES_SOURCE_DIR);
    ASSERT_GT(found.size(), 300u) << "the tree's sources are read";
    for (const include_line& include : found) {
        if (include.angle) continue;
        const std::string folder = folder_of(include.file);
        std::set<std::string> allowed = may_include.at(folder);
        if (const auto also = main_file_also.find(include.file); also != main_file_also.end())
            allowed.insert(also->second.begin(), also->second.end());
        const std::string target_folder = folder_of(include.target);
        const bool rooted = include.target.find('/') != std::string::npos && include.target.find("..") == std::string::npos;
        EXPECT_TRUE(rooted && allowed.contains(target_folder))
            << include.file << ":" << include.line << " includes \"" << include.target << "\": " << folder
            << " may include only its own layer and those below it";
    }
}

TEST(Layers, OnlyThePlatformIncludesSystemHeaders) {
    for (const include_line& include : includes_of_tree(KES_SOURCE_DIR)) {
        if (!include.angle || folder_of(include.file) == "platform") continue;
        // The C++ library's headers have no extension; the host's C and
        // POSIX headers end in .h (libraries such as nlohmann's in .hpp).
        EXPECT_FALSE(include.target.ends_with(".h"))
            << include.file << ":" << include.line << " includes <" << include.target
            << ">: the host is reached through platform/";
    }
}

}  // namespace
