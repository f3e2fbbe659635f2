// A program started on this terminal beside the running one (an editor),
// through the table of host calls, so that the same faults reach it.
#pragma once

#include <string>
#include <vector>

// How a program run with host_program_run ended.
struct host_program_end {
    bool started = false;  // false: it could not be started (`error` says why)
    int error = 0;         // the host's error number when it was not started or not waited for
    bool exited = false;   // it ended by itself, with `status`
    int status = 0;
    int signal = 0;        // else the signal that ended it (0 when it was not waited for)
};

// Starts `arguments` (the first is the program's path) on this terminal and
// waits for it to end. Meanwhile the terminal has the modes the program
// found it in, Ctrl-C and Ctrl-\ reach the started program alone, and a
// signal that ends this program (SIGTERM, SIGHUP) ends the started one too.
host_program_end host_program_run(const std::vector<std::string>& arguments);
