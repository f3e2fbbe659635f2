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
// one run of each command, and the largest resident size any run of each
// reached. Exit status 1 when a command cannot be run or does not exit 0.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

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

run_cost run_once(const std::vector<char*>& command, const char* input) {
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
        ::execvp(command[0], command.data());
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "run_pairs: %s did not exit 0\n", command[0]);
        std::exit(1);
    }
    return cost;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
    std::vector<char*> first;
    std::vector<char*> second;
    for (; i < argc && std::string_view(argv[i]) != "--vs"; ++i) first.push_back(argv[i]);
    for (++i; i < argc; ++i) second.push_back(argv[i]);
    if (first.empty() || second.empty()) usage();
    first.push_back(nullptr);
    second.push_back(nullptr);

    for (int run = 0; run < warmup; ++run) {
        run_once(first, input);
        run_once(second, input);
    }
    std::vector<double> cpu_ratios, wall_ratios, first_cpu, second_cpu;
    long first_peak = 0, second_peak = 0;
    for (int sample = 0; sample < samples; ++sample) {
        std::vector<double> cpu, wall;
        for (int run = 0; run < batch; ++run) {
            const run_cost a = run_once(first, input);
            const run_cost b = run_once(second, input);
            cpu.push_back(a.cpu_seconds / b.cpu_seconds);
            wall.push_back(a.wall_seconds / b.wall_seconds);
            first_cpu.push_back(a.cpu_seconds);
            second_cpu.push_back(b.cpu_seconds);
            first_peak = std::max(first_peak, a.peak_kib);
            second_peak = std::max(second_peak, b.peak_kib);
        }
        cpu_ratios.push_back(median(cpu));
        wall_ratios.push_back(median(wall));
    }
    const auto [cpu_min, cpu_max] = std::minmax_element(cpu_ratios.begin(), cpu_ratios.end());
    const auto [wall_min, wall_max] = std::minmax_element(wall_ratios.begin(), wall_ratios.end());
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %ld %ld\n", median(cpu_ratios), *cpu_min, *cpu_max,
                median(wall_ratios), *wall_min, *wall_max, median(first_cpu) * 1e3, median(second_cpu) * 1e3, first_peak,
                second_peak);
    return 0;
}
