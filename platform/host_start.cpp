// Start of the DOS stand-in for a program run: drive map and working
// directory from the environment, the command tail, and the reset used by
// in-process tests.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/dos_paths.h"
#include "platform/host.h"
#include "platform/host_calls.h"
#include "platform/host_faults.h"
#include "platform/host_state.h"
#include "platform/terminal.h"
#include "platform/visible_escapes.h"

host_system_state host_system{};

namespace {

constexpr std::size_t tail_offset = 0x80;

// The program's name as the host started it, without its folder.
std::string program_name(const char* program) {
    const std::string_view path = program ? program : "";
    return std::string(path.substr(path.find_last_of('/') + 1));
}
constexpr std::size_t tail_limit = 126;  // bytes of arguments; length byte and CR around them
constexpr std::uint8_t carriage_return = 0x0D;

// The program's path as DOS would give it: on its drive, in upper case, with
// backslashes; only the name when it lies on no drive.
std::string dos_program_path(const char* program) {
    char resolved[PATH_MAX];
    std::string host = (program && host_realpath(program, resolved)) ? resolved : std::string(program ? program : "");
    std::string name = host.substr(host.find_last_of('/') + 1);
    for (std::size_t i = 0; i < host_drives.size(); ++i) {
        const std::string& root = host_drives[i].root;
        if (root.empty()) continue;
        std::string prefix = root == "/" ? root : root + "/";
        if (host.compare(0, prefix.size(), prefix) != 0) continue;
        std::string text = std::string(1, static_cast<char>('A' + i)) + ":\\" + dos_upper(host.substr(prefix.size()));
        std::replace(text.begin(), text.end(), '/', '\\');
        return text;
    }
    return dos_upper(name);
}

// Standard input, output and error must be open: otherwise the first file
// opened would take one of their numbers and console output would land in it.
// The descriptors below `fd` are open by the time it is looked at, so the
// lowest free one, which an open hands out, is `fd` itself. It is closed on
// exec, as every descriptor of the layer: the programs start no other one.
void keep_standard_descriptors() {
    constexpr const char* null_device = "/dev/null";
    for (int fd = 0; fd < 3; ++fd) {
        struct stat info;
        if (host_fstat(fd, &info, nullptr) == 0 || errno != EBADF) continue;
        const int null_fd = host_open(null_device, fd == 0 ? O_RDONLY : O_WRONLY, 0, null_device);
        if (null_fd >= 0 && null_fd != fd) host_close(null_fd, null_device);
    }
}

// A drive variable that is set must name a folder. An empty one, one that
// names no folder, or a path longer than the host allows, would put the
// drive where the user did not mean it (an empty value would even leave C:
// on the host root): each is said on standard error, naming the variable,
// and the program ends before it starts. A folder the host cannot look at
// for another reason (permission, an input/output error) is left to the
// calls that use it.
bool drive_variables_usable(const host_config& config, const std::array<bool, 26>& set) {
    bool usable = true;
    for (std::size_t i = 0; i < config.drives.size(); ++i) {
        if (!set[i]) continue;
        const std::string variable = std::string("KES_DRIVE_") + static_cast<char>('A' + i);
        const std::string& folder = config.drives[i];
        const std::string letter = std::string(1, static_cast<char>('A' + i)) + ":";
        std::string problem;
        struct stat info {};
        if (folder.empty()) {
            problem = variable + " is set but empty";
        } else if (host_stat(folder.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) problem = variable + "=" + folder + " names no folder";
        } else if (errno == ENAMETOOLONG) {
            problem = variable + "=" + folder + " is a path too long for this system";
        } else if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) {
            problem = variable + "=" + folder + " names no folder";
        }
        if (problem.empty()) continue;
        host_say(problem + "; set it to the folder that stands for " + letter + ", or unset it\n");
        usable = false;
    }
    return usable;
}

// The last steps of every run that ends through exit: the terminal as the
// program found it, the shell's prompt on a line of its own, and no
// temporary file left of an output that was not committed.
void end_of_run() {
    terminal_restore();
    host_files_end_terminal_line_now();
    host_files_abandon_staged();
}

#ifdef KES_FAULT_INJECTION
// Where the counts of host calls go at exit (KES_FAULT_COUNT); runs after
// every other exit step, so that their calls are counted too.
void write_call_counts() {
    if (const char* path = std::getenv("KES_FAULT_COUNT")) host_fault_write_counts(path);
}
#endif

}  // namespace

void host_say(const std::string& text) {
    // What the line tells may come from outside (a folder's name): shown
    // escaped, it stays one line and cannot act on a terminal.
    const std::string_view told = std::string_view(text).substr(0, text.ends_with('\n') ? text.size() - 1 : text.size());
    std::string line = visible_escapes(told) + "\n";
    if (!host_system.program_name.empty()) line = visible_escapes(host_system.program_name) + ": " + line;
    host_write(STDERR_FILENO, line.data(), line.size(), nullptr);
}

void host_init(const host_config& config) {
    host_files_reset();
    host_memory_reset();
    host_system_reset();
    host_drives_reset(config);
    host_system.version = config.version;
}

void host_set_command_line(int argc, char** argv) {
    host_system.psp = {};
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    if (tail.size() > tail_limit) tail.resize(tail_limit);
    host_system.psp[tail_offset] = static_cast<std::uint8_t>(tail.size());
    std::copy(tail.begin(), tail.end(), host_system.psp.begin() + tail_offset + 1);
    host_system.psp[tail_offset + 1 + tail.size()] = carriage_return;

    // No variables (the empty string at once), the count 1, the program path.
    auto& block = host_system.environment;
    block = {};
    std::string path = dos_program_path(argc > 0 ? argv[0] : nullptr);
    path.resize(std::min(path.size(), block.size() - 4));
    block[0] = 0;
    block[1] = 1;
    block[2] = 0;
    std::copy(path.begin(), path.end(), block.begin() + 3);
    host_system.environment_size = 3 + path.size() + 1;
}

void host_start(int argc, char** argv, int refused_status) {
#ifdef KES_FAULT_INJECTION
    // The rules and the counts cover every host call of the run, the first
    // ones included.
    host_fault_reset();
    const char* faults = std::getenv("KES_FAULT");
    const bool faults_understood = !faults || host_fault_parse(faults);
    if (std::getenv("KES_FAULT_COUNT")) std::atexit(write_call_counts);
#endif
    keep_standard_descriptors();
    // A reader that goes away (cfgc ... | head) must not end the run half
    // way: the console write then fails and is recorded like any other.
    std::signal(SIGPIPE, SIG_IGN);
    host_config config;
    std::array<bool, 26> drive_set{};
    for (std::size_t i = 0; i < config.drives.size(); ++i) {
        std::string variable = std::string("KES_DRIVE_") + static_cast<char>('A' + i);
        if (const char* folder = std::getenv(variable.c_str())) {
            config.drives[i] = folder;
            drive_set[i] = true;
        }
    }
    host_system.program_name = program_name(argc > 0 ? argv[0] : nullptr);
    if (!drive_variables_usable(config, drive_set)) std::exit(refused_status);
#ifdef KES_FAULT_INJECTION
    if (const char* version = std::getenv("KES_TEST_DOS_VERSION")) {
        if (std::strcmp(version, "2") == 0) config.version = {2, 0};
    }
    if (!faults_understood) {
        // Only test builds get here; a rule that silently does nothing would
        // let a test pass for the wrong reason.
        static constexpr char warning[] = "KES_FAULT: rules not understood, none set\n";
        host_write(STDERR_FILENO, warning, sizeof warning - 1, nullptr);
    }
#endif
    host_init(config);
    host_set_command_line(argc, argv);
    std::atexit(end_of_run);
    terminal_quiet_enter();
}
