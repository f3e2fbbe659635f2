// run_pairs: times two commands as whole processes, run in turn (A B A B
// ...), and gives the ratio of the first to the second pair by pair, so that
// a drift of the machine's speed touches both sides alike.
//
//   run_pairs [--samples S] [--batch K] [--warmup W] [--stdin FILE] COMMAND_A ... --vs COMMAND_B ...
//
// A sample is K runs of each command in turn; its ratio is the median of
// the K ratios of A's time over B's, run by run (a shared machine stops a
// run now and then: the median of many pairs leaves those out). After W
// runs of each that are not counted, S samples are taken. Each run gets FILE afresh as standard input (default
// /dev/null); its output and errors are thrown away. One line is printed:
//
//   CPU_MEDIAN CPU_MIN CPU_MAX WALL_MEDIAN WALL_MIN WALL_MAX A_CPU_MS B_CPU_MS A_PEAK_KIB B_PEAK_KIB
//
// the ratio of processor time (user and system) and of elapsed time as the
// median, least and greatest over the samples, the median processor time of
// one run of each command, and the median over the runs of each command of
// the largest resident size the run reached (it varies by some pages from
// run to run, with where the system places the program's pieces). A command's own exit status is not judged (cfgi check exits 1
// when it has findings); exit status 1 when a command cannot be started or
// is ended by a signal.
//
// The largest resident size of a run is what the kernel reports for the
// child, which counts the pages it had between the fork and the exec: the
// timer's own. So the timer keeps itself small (no standard library that
// needs libstdc++ loaded, fixed arrays), well below any program it times.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

struct run_cost {
    double cpu_seconds = 0;
    double wall_seconds = 0;
    long peak_kib = 0;
};

[[noreturn]] void usage() {
    std::fputs("usage: run_pairs [--samples S] [--batch K] [--warmup W] [--stdin FILE] COMMAND_A ... --vs COMMAND_B ...\n",
               stderr);
    std::exit(2);
}

double seconds(const timeval& value) { return static_cast<double>(value.tv_sec) + static_cast<double>(value.tv_usec) / 1e6; }

double now() {
    timespec clock{};
    ::clock_gettime(CLOCK_MONOTONIC, &clock);
    return static_cast<double>(clock.tv_sec) + static_cast<double>(clock.tv_nsec) / 1e9;
}

void redirect(int fd, const char* path, int flags) {
    const int opened = ::open(path, flags);
    if (opened < 0 || ::dup2(opened, fd) < 0) ::_exit(127);
    ::close(opened);
}

constexpr int most_runs = 1000;  // of one command in one call
constexpr int most_words = 64;   // of one command

struct command_line {
    std::array<char*, most_words + 1> words{};
    int count = 0;
};

run_cost run_once(const command_line& command, const char* input) {
    const double started = now();
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        redirect(0, input, O_RDONLY);
        redirect(1, "/dev/null", O_WRONLY);
        redirect(2, "/dev/null", O_WRONLY);
        ::execvp(command.words[0], command.words.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        std::exit(1);
    }
    run_cost cost;
    cost.wall_seconds = now() - started;
    cost.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    cost.peak_kib = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
        std::fprintf(stderr, "run_pairs: %s could not be run or was ended by a signal\n", command.words[0]);
        std::exit(1);
    }
    return cost;
}

// The median of values[0, count), which it sorts.
double median(double* values, int count) {
    std::sort(values, values + count);
    const int middle = count / 2;
    return count % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int count_argument(const char* text, int least) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < least || value > 1000) usage();
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    int samples = 5;
    int batch = 20;
    int warmup = 3;
    const char* input = "/dev/null";
    int i = 1;
    for (; i + 1 < argc && std::string_view(argv[i]).starts_with("--"); i += 2) {
        const std::string_view option = argv[i];
        if (option == "--samples") samples = count_argument(argv[i + 1], 1);
        else if (option == "--batch") batch = count_argument(argv[i + 1], 1);
        else if (option == "--warmup") warmup = count_argument(argv[i + 1], 0);
        else if (option == "--stdin") input = argv[i + 1];
        else usage();
    }
    command_line first;
    command_line second;
    for (; i < argc && std::string_view(argv[i]) != "--vs"; ++i) {
        if (first.count == most_words) usage();
        first.words[first.count++] = argv[i];
    }
    for (++i; i < argc; ++i) {
        if (second.count == most_words) usage();
        second.words[second.count++] = argv[i];
    }
    if (first.count == 0 || second.count == 0 || samples * batch > most_runs) usage();

    for (int run = 0; run < warmup; ++run) {
        run_once(first, input);
        run_once(second, input);
    }
    static std::array<double, most_runs> cpu, wall, first_cpu, second_cpu, first_peak, second_peak;
    std::array<double, most_runs> cpu_ratios{}, wall_ratios{};
    int runs = 0;
    for (int sample = 0; sample < samples; ++sample) {
        for (int run = 0; run < batch; ++run) {
            const run_cost a = run_once(first, input);
            const run_cost b = run_once(second, input);
            cpu[run] = a.cpu_seconds / b.cpu_seconds;
            wall[run] = a.wall_seconds / b.wall_seconds;
            first_cpu[runs] = a.cpu_seconds;
            second_cpu[runs] = b.cpu_seconds;
            first_peak[runs] = static_cast<double>(a.peak_kib);
            second_peak[runs++] = static_cast<double>(b.peak_kib);
        }
        cpu_ratios[sample] = median(cpu.data(), batch);
        wall_ratios[sample] = median(wall.data(), batch);
    }
    const double cpu_median = median(cpu_ratios.data(), samples);  // sorts: the least first, the greatest last
    const double wall_median = median(wall_ratios.data(), samples);
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.0f %.0f\n", cpu_median, cpu_ratios[0], cpu_ratios[samples - 1],
                wall_median, wall_ratios[0], wall_ratios[samples - 1], median(first_cpu.data(), runs) * 1e3,
                median(second_cpu.data(), runs) * 1e3, median(first_peak.data(), runs), median(second_peak.data(), runs));
    return 0;
}
