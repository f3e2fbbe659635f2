// The controlling terminal on a pseudo-terminal: raw mode on standard input
// and its restoration on every way out, and the video mirror drawing on the
// alternate screen and leaving it when the picture is restored.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>

#include "platform/critical_prompt.h"
#include "platform/host_faults.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace {

// Wraps one pseudo-terminal pair. The test keeps the master side, and `slave_name` stays empty if
// `posix_openpt`, `grantpt` or `unlockpt` fails, so each test asserts on it before opening the
// slave. The destructor closes only the master.
struct pseudo_terminal {
    int master = -1;
    std::string slave_name;
    pseudo_terminal() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) slave_name = ptsname(master);
    }
    ~pseudo_terminal() {
        if (master >= 0) close(master);
    }
    // By default `O_NOCTTY` stops the slave from becoming the controlling terminal of the opener.
    // Passing 0 in a child that has just called `setsid` makes it the controlling terminal.
    int open_slave(int flags = O_NOCTTY) const { return open(slave_name.c_str(), O_RDWR | flags); }
    // Everything the other side has written, until it closes or goes quiet.
    std::string drain() const {
        std::string out;
        for (;;) {
            pollfd ready{master, POLLIN, 0};
            // Going quiet means no data within the 500 ms poll. A read that returns zero or fails,
            // as after the other side has closed, also ends the loop.
            if (poll(&ready, 1, 500) <= 0) break;
            char buffer[4096];
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got <= 0) break;
            out.append(buffer, static_cast<std::size_t>(got));
        }
        return out;
    }
};

bool is_raw(int fd) {
    termios modes{};
    tcgetattr(fd, &modes);
    return (modes.c_lflag & (ICANON | ECHO)) == 0;
}

// Polls up to 100 times at 10 ms, about one second, because a continued child puts its own mode
// back at a moment the parent cannot observe.
bool becomes(int fd, bool raw) {
    for (int i = 0; i < 100; ++i) {
        if (is_raw(fd) == raw) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(terminal, RawModeOnStandardInputAndBack) {
    pseudo_terminal pty;
    ASSERT_FALSE(pty.slave_name.empty());
    const int slave = pty.open_slave();
    ASSERT_GE(slave, 0);
    // `terminal_raw_enter` works on standard input, so the slave is put there for the call, and
    // the saved copy puts it back. The modes are read before leaving raw mode, and the checks come
    // only after standard input is restored.
    const int saved_input = dup(STDIN_FILENO);
    dup2(slave, STDIN_FILENO);
    terminal_raw_enter();
    const bool raw = is_raw(slave);
    termios modes{};
    tcgetattr(slave, &modes);
    terminal_raw_leave();
    dup2(saved_input, STDIN_FILENO);
    close(saved_input);
    EXPECT_TRUE(raw);
    EXPECT_NE(modes.c_lflag & ISIG, 0u);  // Ctrl-C still becomes SIGINT
    EXPECT_FALSE(is_raw(slave));
    close(slave);
}

TEST(terminal, StopContinueAndTermPutTheTerminalBack) {
    pseudo_terminal pty;
    ASSERT_FALSE(pty.slave_name.empty());
    // The child writes one byte through this pipe once it has entered raw mode, so the parent
    // never reads the modes before they are set.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setpgid(0, 0);
        const int slave = pty.open_slave();
        dup2(slave, STDIN_FILENO);
        terminal_raw_enter();
        if (write(ready[1], "r", 1) != 1) _exit(2);
        // Keeps the child alive, so only the signals sent below stop or end it.
        for (;;) pause();
    }
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // Terminal modes belong to the terminal, not to a descriptor, so the parent's own descriptor
    // sees what the child set.
    const int slave = pty.open_slave();
    EXPECT_TRUE(is_raw(slave));

    kill(child, SIGTSTP);
    int status = 0;
    // `WUNTRACED` makes `waitpid` return on the stop, so the modes are checked only once the child
    // is stopped.
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    EXPECT_TRUE(WIFSTOPPED(status));
    EXPECT_FALSE(is_raw(slave)) << "put back before stopping";

    kill(child, SIGCONT);
    EXPECT_TRUE(becomes(slave, true)) << "the program's mode again after continuing";

    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must end by SIGTERM itself, not by an exit, and the terminal must already be back.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_FALSE(is_raw(slave)) << "put back before ending";
    close(slave);
    close(ready[0]);
    close(ready[1]);
}

TEST(terminal, TheMirrorDrawsOnTheAlternateScreenAndLeavesItWhenThePictureComesBack) {
    pseudo_terminal pty;
    ASSERT_FALSE(pty.slave_name.empty());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As a new session leader with no controlling terminal, the child gains the slave as its
        // controlling terminal, which is where the mirror draws.
        setsid();
        const int slave = pty.open_slave(0);  // becomes the controlling terminal
        if (slave < 0) _exit(2);
        const std::array<std::uint8_t, 2> frame{0xC9, 0x1E};  // ╔, yellow on blue
        const std::array<std::uint8_t, 2> blank{' ', 0x07};
        // Offset 2 * (80 + 2) = 164 is row 1, column 2 at 2 bytes per cell. The output positions
        // the cursor at 1-based row 2, column 1 and writes two spaces, so the glyph falls in
        // column 3.
        video_store(video_colour_segment, 2 * (80 + 2), frame);
        // Writing the blank cell back returns memory to its starting picture, after which the
        // output must hold the leave sequence.
        video_store(video_colour_segment, 2 * (80 + 2), blank);
        _exit(0);
    }
    const std::string out = pty.drain();
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // These are the switch to and from the terminal's alternate screen. The test requires the
    // order enter, glyph, leave, and only one enter.
    const std::size_t enter = out.find("\x1b[?1049h");
    const std::size_t glyph = out.find("\x1b[2;1H  \x1b[0;93;44m\u2554");  // row 2, column 3
    const std::size_t leave = out.find("\x1b[?1049l");
    ASSERT_NE(enter, std::string::npos) << out;
    ASSERT_NE(glyph, std::string::npos) << out;
    ASSERT_NE(leave, std::string::npos) << out;
    EXPECT_LT(enter, glyph);
    EXPECT_LT(glyph, leave);
    EXPECT_EQ(out.find("\x1b[?1049h", enter + 1), std::string::npos);
}

#ifdef KES_FAULT_INJECTION

// Runs `body` in a child whose controlling terminal is the pseudo-terminal;
// what the child wrote there, and its exit code (-1 when it did not exit, or
// still waited once it had gone quiet: it is ended then).
struct terminal_run {
    std::string out;
    // Stays -1 unless the child exited normally.
    int exit_code;
};
template <typename Body>
terminal_run run_on_terminal(const pseudo_terminal& pty, Body body) {
    const pid_t child = fork();
    // A failed fork gives empty output and -1.
    if (child < 0) return {"", -1};
    if (child == 0) {
        setsid();
        const int slave = pty.open_slave(0);  // becomes the controlling terminal
        if (slave < 0) _exit(2);
        _exit(body(slave));
    }
    // All output is collected first. Then the child is polled every 10 ms, and after 2000 ms it is
    // killed, which leaves `exit_code` at -1.
    terminal_run run{pty.drain(), -1};
    int status = 0;
    for (int waited_ms = 0; waitpid(child, &status, WNOHANG) == 0; waited_ms += 10) {
        if (waited_ms >= 2000) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    return run;
}

// One cell of colour text memory: row, column, character, attribute.
void store_cell(unsigned row, unsigned column, std::uint8_t character, std::uint8_t attribute) {
    const std::array<std::uint8_t, 2> cell{character, attribute};
    // Row 1, column 2 gives 2 * (80 + 2) = 164, the same cell the mirror test uses.
    video_store(video_colour_segment, static_cast<std::uint16_t>(2 * (80 * row + column)), cell);
}

TEST(terminal_faults, WritesTheTerminalRefusesDrawNothingAndTheProgramGoesOn) {
    pseudo_terminal pty;
    ASSERT_FALSE(pty.slave_name.empty());
    const terminal_run run = run_on_terminal(pty, [](int) {
        // From here the rule makes writes to the terminal fail, and `host_fault_reset` lets later
        // writes through.
        host_fault_parse("write#1+:TTY:EIO");
        store_cell(1, 2, 0xC9, 0x1E);  // ╔
        // Offset 0x8000 plus the cell offset is where a cell of the colour segment lies in
        // `video_memory`, so this checks that the cell was kept despite the failed write.
        const bool kept = video_memory()[0x8000 + 2 * (80 + 2)] == 0xC9;
        host_fault_reset();
        store_cell(1, 3, 0xBB, 0x1E);  // ╗, drawn once the terminal takes writes again
        // Exit code 3 tells a lost cell apart from code 2, which means the slave failed to open.
        return kept ? 0 : 3;
    });
    EXPECT_EQ(run.exit_code, 0) << "the cell is in video memory all the same";
    EXPECT_EQ(run.out.find("\u2554"), std::string::npos) << run.out;
    // Row 1, column 3 appears as 1-based row 2, column 4.
    EXPECT_NE(run.out.find("\x1b[2;4H\x1b[0;93;44m\u2557"), std::string::npos) << run.out;
}

TEST(terminal_faults, AKeyThatCannotBeReadAnswersTheCriticalPromptWithFail) {
    pseudo_terminal pty;
    ASSERT_FALSE(pty.slave_name.empty());
    const terminal_run run = run_on_terminal(pty, [](int slave) {
        termios before{};
        tcgetattr(slave, &before);
        host_fault_parse("read:TTY:EIO");
        // The answer becomes the exit code, and 3 is expected. The value 100 marks local or input
        // flags that were not put back.
        const std::uint8_t answer = critical_prompt_answer();
        termios after{};
        tcgetattr(slave, &after);
        const bool modes_back = after.c_lflag == before.c_lflag && after.c_iflag == before.c_iflag;
        return modes_back ? answer : 100;
    });
    EXPECT_EQ(run.exit_code, 3) << "fail, and the terminal's modes put back";
    EXPECT_NE(run.out.find("Abort, Retry, Fail?"), std::string::npos) << run.out;
}

TEST(terminal_faults, ATerminalThatCannotTellItsSizeIsTakenForEightyColumns) {
    // With the empty rule, the 20 reported columns hold and a cell at column 40 is not drawn. When
    // the size query fails, 80 columns are assumed and the cell is drawn.
    for (const char* rule : {"", "ioctl#1+:TTY:EIO"}) {
        SCOPED_TRACE(rule);
        pseudo_terminal pty;
        ASSERT_FALSE(pty.slave_name.empty());
        // `winsize` holds rows first, then columns: 5 rows by 20 columns.
        const winsize narrow{5, 20, 0, 0};  // rows, columns
        ASSERT_EQ(ioctl(pty.master, TIOCSWINSZ, &narrow), 0);
        const terminal_run run = run_on_terminal(pty, [rule](int) {
            host_fault_parse(rule);
            store_cell(2, 40, 0xC9, 0x1E);  // beyond the 20 columns the terminal has
            return 0;
        });
        EXPECT_EQ(run.exit_code, 0);
        const bool drawn = run.out.find("\x1b[0;93;44m\u2554") != std::string::npos;
        // The cell is drawn exactly when the rule is not empty.
        EXPECT_EQ(drawn, rule[0] != '\0') << run.out;
    }
}

#endif

}  // namespace
