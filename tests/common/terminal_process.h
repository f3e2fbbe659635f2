// A program run on a terminal of its own: a pseudo-terminal of 80 × 25 that
// is its controlling terminal and its standard input, while standard output
// and error stay pipes (or go to the terminal too, when asked). The test
// types keys, reads what the program drew, sends signals and reads the
// terminal's modes. Output processing is off, so that the bytes the program
// writes arrive as they are (a real terminal would turn LF into CR LF).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/test_support.h"

extern char** environ;

namespace kes_test {

class terminal_process {
public:
    // Starts `program` in `cwd`; the KES_* variables of the test's own
    // environment are removed and `env` set, as run_program does; TERM is
    // xterm unless `env` sets it.
    terminal_process(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                     const std::vector<std::pair<std::string, std::string>>& env = {}, bool output_on_terminal = false) {
        signal(SIGPIPE, SIG_IGN);
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pty");
        const std::string slave_name = ptsname(master_);
        // The test's own view of the terminal: its modes, before and after.
        slave_ = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave_ < 0) throw std::runtime_error("pty slave");
        winsize size{};
        size.ws_col = 80;
        size.ws_row = 25;
        ioctl(master_, TIOCSWINSZ, &size);
        termios modes{};
        tcgetattr(slave_, &modes);
        modes.c_oflag &= static_cast<tcflag_t>(~OPOST);
        tcsetattr(slave_, TCSANOW, &modes);
        started_modes_ = modes;

        int out_pipe[2], err_pipe[2];
        if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        // A terminal that addresses the cursor, whatever the tests run under,
        // unless the test names one.
        std::vector<std::pair<std::string, std::string>> settings = env;
        if (std::none_of(env.begin(), env.end(), [](const auto& set) { return set.first == "TERM"; }))
            settings.emplace_back("TERM", "xterm");
        std::vector<std::string> environment = child_environment(settings);

        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            setsid();
            // Opened without O_NOCTTY by a session leader: its controlling terminal.
            const int terminal = ::open(slave_name.c_str(), O_RDWR);
            if (terminal < 0) _exit(126);
            dup2(terminal, 0);
            dup2(output_on_terminal ? terminal : out_pipe[1], 1);
            dup2(output_on_terminal ? terminal : err_pipe[1], 2);
            if (terminal > 2) close(terminal);
            exec_program(program, args, cwd, environment);
        }
        close(out_pipe[1]);
        close(err_pipe[1]);
        out_ = out_pipe[0];
        err_ = err_pipe[0];
    }

    ~terminal_process() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (int fd : {master_, slave_, out_, err_}) {
            if (fd >= 0) close(fd);
        }
    }
    terminal_process(const terminal_process&) = delete;
    terminal_process& operator=(const terminal_process&) = delete;

    pid_t pid() const { return pid_; }
    // Everything the program wrote to the terminal so far.
    const std::string& screen() const { return screen_; }
    // The terminal's modes as the program found them, and as they are now.
    const termios& started_modes() const { return started_modes_; }
    termios modes() const {
        termios now{};
        tcgetattr(slave_, &now);
        return now;
    }

    void type(const std::string& keys) const {
        if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
            throw std::runtime_error("typing");
    }
    void send(int signal_number) const { kill(pid_, signal_number); }

    // Waits until the terminal no longer echoes (the program has taken it
    // over); keys typed before would be echoed by the terminal itself.
    bool wait_until_echo_off(double seconds = 20) {
        const auto until = clock::now() + std::chrono::duration<double>(seconds);
        while (modes().c_lflag & ECHO) {
            if (clock::now() >= until) return false;
            pump(10);
        }
        return true;
    }

    // Reads until the terminal shows `text` at or after offset `from` of
    // screen(); false when it does not within `seconds`.
    bool wait_for(const std::string& text, std::size_t from = 0, double seconds = 20) {
        const auto until = clock::now() + std::chrono::duration<double>(seconds);
        while (screen_.find(text, from) == std::string::npos) {
            if (clock::now() >= until) return false;
            pump(50);
        }
        return true;
    }
    // Reads for a while, e.g. to see that something does not come.
    void read_for(double seconds) {
        const auto until = clock::now() + std::chrono::duration<double>(seconds);
        while (clock::now() < until) pump(20);
    }

    struct outcome {
        run_result result;       // exit code, standard output and error
        int signal_number = 0;   // the signal that ended the program, 0 when it exited
        bool timed_out = false;  // killed by the test after `seconds`
    };
    // Waits for the program to end, `seconds` at most (then it is killed).
    outcome finish(double seconds = 60) {
        outcome end;
        const auto until = clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        for (;;) {
            pump(20);
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) break;
            if (clock::now() >= until) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                end.timed_out = true;
                break;
            }
        }
        ended_ = true;
        while (out_ >= 0 || err_ >= 0) pump(200);  // what is left in the pipes
        pump(50);                                  // and on the terminal
        end.result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        end.signal_number = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        end.result.out = out_text_;
        end.result.err = err_text_;
        return end;
    }

private:
    using clock = std::chrono::steady_clock;

    // One wait for output from the terminal and the pipes; a pipe at its
    // end is closed.
    void pump(int timeout_ms) {
        pollfd fds[3];
        int count = 0;
        fds[count++] = {master_, POLLIN, 0};
        if (out_ >= 0) fds[count++] = {out_, POLLIN, 0};
        if (err_ >= 0) fds[count++] = {err_, POLLIN, 0};
        if (poll(fds, static_cast<nfds_t>(count), timeout_ms) <= 0) return;
        for (int i = 0; i < count; ++i) {
            if (fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (fds[i].fd == master_) {
                if (got > 0) screen_.append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            int& fd = fds[i].fd == out_ ? out_ : err_;
            std::string& text = fds[i].fd == out_ ? out_text_ : err_text_;
            if (got > 0) {
                text.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fd);
                fd = -1;
            }
        }
    }

    int master_ = -1;
    int slave_ = -1;
    int out_ = -1;
    int err_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    termios started_modes_{};
    std::string screen_;
    std::string out_text_;
    std::string err_text_;
};

// Whether two sets of terminal modes are the same where programs change them.
inline bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

}  // namespace kes_test
