// A real terminal for the tests: a detached tmux pane on a server of its
// own. Tests that need it skip where tmux is not installed.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/test_support.h"

namespace kes_test {

// The tmux program on the PATH, or "" when there is none.
inline std::string find_tmux() {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/tmux";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return "";
}

struct tmux_pane {
    std::string tmux = find_tmux();
    std::string socket;  // a new server for every session
    std::string cwd;
    unsigned sessions = 0;

    bool available() const { return !tmux.empty(); }

    // Runs a tmux command against the pane's server; returns what it printed.
    std::string command(const std::vector<std::string>& args) const {
        std::vector<std::string> all{"-S", socket};
        all.insert(all.end(), args.begin(), args.end());
        return run_program(tmux, all, cwd).out;
    }

    // Starts `shell_script` under sh in a fresh 80 × 25 pane. Sockets live in
    // `folder`; a server that is still shutting down never takes the session.
    void start(const std::string& folder, const std::string& shell_script) {
        if (!socket.empty()) stop();
        cwd = folder;
        socket = folder + "/tmux" + std::to_string(++sessions) + ".sock";
        command({"new-session", "-d", "-x", "80", "-y", "25", "sh", "-c", shell_script});
    }
    void stop() const {
        if (available() && !socket.empty()) command({"kill-server"});
    }

    // The screen as plain text; with colours and attributes as escapes; the
    // normal screen while the alternate one is shown.
    std::string text() const { return command({"capture-pane", "-p"}); }
    std::string cells() const { return command({"capture-pane", "-p", "-e"}); }
    std::string normal_cells() const { return command({"capture-pane", "-p", "-e", "-a"}); }
    bool shows(const std::string& what) const { return text().find(what) != std::string::npos; }

    // Waits until the pane shows `what` (or stops showing it); false on time-out.
    bool wait_for(const std::string& what, bool present = true, double seconds = 15) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (shows(what) == present) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        return false;
    }
};

}  // namespace kes_test
