// Helpers shared by the test programs: scratch folders, files, and running
// cfgc / cfgd as real processes.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

// Skips a test that makes the programs' host calls fail (KES_FAULT) or
// report an old DOS (KES_TEST_DOS_VERSION): only a build with the host fault
// table has them, and the tests say so where they are skipped.
#ifdef KES_FAULT_INJECTION
#define KES_NEEDS_FAULT_TABLE() static_cast<void>(0)
#else
#define KES_NEEDS_FAULT_TABLE() \
    GTEST_SKIP() << "needs the host fault table: configure with -DKES_FAULT_INJECTION=ON"
#endif

namespace kes_test {

// A fresh folder under the system's temporary directory, removed with
// everything in it when the object goes.
struct temp_dir {
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    std::string path;  // symlink-resolved, without a trailing slash
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);
bool file_exists(const std::string& path);
bool is_directory(const std::string& path);
void make_dirs(const std::string& path);
// The names in a host folder, as the host lists them (without . and ..).
std::set<std::string> listing(const std::string& folder);

struct run_result {
    int exit_code = -1;  // -1 when the process did not exit normally
    std::string out;     // standard output, byte for byte
    std::string err;
    bool timed_out = false;  // still running after the time limit: killed
};

// Runs `program` with `args` in `cwd`. Every KES_* variable of the test's own
// environment is removed; `env` entries are then set. `input` is fed to
// standard input, which is closed afterwards. A run that takes longer than
// `time_limit` seconds is killed (with every process it started) and marked.
run_result run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd,
                       const std::vector<std::pair<std::string, std::string>>& env = {},
                       const std::string& input = "", double time_limit = 120);

// The environment of a program the tests run: the test's own without any
// KES_* variable, then `env` set (in place of the test's own of that name).
std::vector<std::string> child_environment(const std::vector<std::pair<std::string, std::string>>& env);
// In a forked child: changes to `cwd` and executes `program` with `args` in
// `environment`; never returns (exit 126 or 127 when it cannot).
[[noreturn]] void exec_program(const std::string& program, const std::vector<std::string>& args,
                               const std::string& cwd, std::vector<std::string>& environment);

inline std::string cfgc_path() { return KES_CFGC_PATH; }
inline std::string cfgd_path() { return KES_CFGD_PATH; }
inline std::string cfgi_path() { return KES_CFGI_PATH; }
inline std::string source_dir() { return KES_SOURCE_DIR; }

}  // namespace kes_test
