/*
 * Helpers for the tests: scratch folders, whole-file reads and writes, host folder listings, and
 * running a program as a child process. run_program builds the child's environment with
 * child_environment, forks, wires three pipes to the child's standard streams and calls
 * exec_program in the child. The parent then polls: it feeds the input, collects output until both
 * output pipes reach their end, and kills the child's process group at the deadline.
 * terminal_process forks on its own but reuses child_environment and exec_program the same way.
 */
#include "common/test_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace kes_test {

temp_dir::temp_dir() {
    // mkdtemp replaces the six trailing X with unique characters in place, so it needs a writable
    // NUL-terminated copy of the pattern.
    std::string pattern = (std::filesystem::temp_directory_path() / "kes-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
    char resolved[PATH_MAX];
    // With symbolic links resolved, `path` is the folder's real name, as a program run in it would
    // see it.
    if (!realpath(buffer.data(), resolved)) throw std::runtime_error("realpath failed");
    path = resolved;
}

temp_dir::~temp_dir() {
    // Errors are collected here, not thrown, because a destructor that throws during unwinding
    // ends the test run.
    std::error_code ignored;
    // Give back write permission so read-only fixtures can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // A folder without owner write and search permission cannot have its entries removed, so
        // each entry gets them back before remove_all.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path, ignored);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool file_exists(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a dangling link counts as absent.
    return ::stat(path.c_str(), &st) == 0;
}

bool is_directory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void make_dirs(const std::string& path) { std::filesystem::create_directories(path); }

std::set<std::string> listing(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string name = entry->d_name;
            // readdir order is unspecified; the set sorts the names. A folder that cannot be
            // opened gives an empty set.
            if (name != "." && name != "..") names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

std::vector<std::string> child_environment(const std::vector<std::pair<std::string, std::string>>& env) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        // An entry without '=' keeps its whole text as the name.
        const std::string_view name = entry.substr(0, entry.find('='));
        // For example, with env {TERM, xterm} and an inherited TERM=screen, the inherited entry is
        // dropped here and TERM=xterm is appended below.
        const bool replaced = std::any_of(env.begin(), env.end(), [&](const auto& set) { return set.first == name; });
        if (!name.starts_with("KES_") && !replaced) environment.emplace_back(entry);
    }
    // Names starting with KES_ are still set when env gives them; only inherited ones are
    // filtered.
    for (const auto& [name, value] : env) environment.push_back(name + "=" + value);
    return environment;
}

void exec_program(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                  std::vector<std::string>& environment) {
    // An ignored signal stays ignored across execve, so the parent's SIG_IGN would otherwise reach
    // the program.
    signal(SIGPIPE, SIG_DFL);  // the program starts as it would from a shell
    // 126 means the folder could not be entered, 127 that execve failed, so a test can tell the
    // two apart.
    if (chdir(cwd.c_str()) != 0) _exit(126);
    // execve takes non-const pointers but does not change the strings.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
}

run_result run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::string& cwd,
                       const std::vector<std::pair<std::string, std::string>>& env,
                       const std::string& input, double time_limit) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(time_limit);
    signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not end the test
    int in_pipe[2], out_pipe[2], err_pipe[2];
    // These pipes lack O_CLOEXEC, so the child closes every original descriptor after dup2.
    if (pipe(in_pipe) || pipe(out_pipe) || pipe(err_pipe)) throw std::runtime_error("pipe failed");

    std::vector<std::string> environment = child_environment(env);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        // If the child kept in_pipe[1], its own standard input would never reach end of file.
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        // No controlling terminal for the child: it must not draw on the
        // test runner's terminal or wait for keys there.
        setsid();
        exec_program(program, args, cwd, environment);
    }
    // The parent drops the child's ends, so the output pipes reach end of file once the child and
    // its descendants close theirs.
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);

    run_result result;
    std::size_t written = 0;
    int in_fd = in_pipe[1];
    // With no input, standard input is closed at once and the child reads end of file.
    if (input.empty()) { close(in_fd); in_fd = -1; }
    fcntl(out_pipe[0], F_SETFL, O_NONBLOCK);
    fcntl(err_pipe[0], F_SETFL, O_NONBLOCK);
    bool out_open = true, err_open = true;
    // Output left open by a descendant keeps the loop going; after the time limit the group kill
    // closes it.
    while (out_open || err_open) {
        pollfd fds[3];
        int n = 0;
        if (out_open) fds[n++] = {out_pipe[0], POLLIN, 0};
        if (err_open) fds[n++] = {err_pipe[0], POLLIN, 0};
        if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 && !result.timed_out) {
            // The child leads a session of its own: its whole group goes.
            kill(-pid, SIGKILL);
            result.timed_out = true;
        }
        // Each poll waits at most one second: with 2500 ms left it waits 1000, with 300 ms it
        // waits 300.
        const int wait_ms = result.timed_out ? 1000 : static_cast<int>(std::min<long long>(left.count(), 1000));
        // The revents start at 0, so after EINTR the loop below finds nothing to handle.
        if (poll(fds, n, wait_ms) < 0 && errno != EINTR) break;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == in_fd) {
                ssize_t w = write(in_fd, input.data() + written, input.size() - written);
                if (w > 0) written += static_cast<std::size_t>(w);
                // A failed write, such as EPIPE once the child has exited, also closes the pipe so
                // it is no longer polled.
                if (w < 0 || written == input.size()) { close(in_fd); in_fd = -1; }
                continue;
            }
            char buf[4096];
            ssize_t r = read(fds[i].fd, buf, sizeof buf);
            if (r > 0) {
                (fds[i].fd == out_pipe[0] ? result.out : result.err).append(buf, static_cast<std::size_t>(r));
            } else if (r == 0 || (errno != EAGAIN && errno != EINTR)) {
                if (fds[i].fd == out_pipe[0]) out_open = false; else err_open = false;
            }
        }
    }
    if (in_fd >= 0) close(in_fd);
    close(out_pipe[0]);
    close(err_pipe[0]);
    int status = 0;
    // Reaping the child here leaves no zombie; a killed child reports -1 as its exit code.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace kes_test
