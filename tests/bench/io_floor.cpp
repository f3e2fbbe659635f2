// io_floor: only the file input and output of a cfgc or cfgd run, done the
// way the programs do it, as the yardstick that tools/bench-programs times
// them against.
//
//   io_floor [--answer] --read FILE PIECE [--write NAME SIZE]...
//
// --answer reads one byte from standard input (cfgd's answer to its
// question). --read opens FILE, reads it in pieces of PIECE bytes until a
// read gives nothing, and closes it. Each --write replaces NAME in the
// current folder with SIZE bytes as the programs replace an output: the
// target's mode is looked up, the bytes go to a new file beside it in one
// write, and at the end, in the reverse order of the --write options (the
// order in which cfgc completes KES_DEF.KBD and then KES.PRM), each new file
// is synced, given the old file's mode, closed and renamed over its target.
// Nothing else: no parsing, no console output, no directory checks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct staged_output {
    std::string target;
    std::string temporary;
    int fd = -1;
    bool existed = false;
    mode_t mode = 0;
};

[[noreturn]] void fail(const std::string& what) {
    std::perror(what.c_str());
    std::exit(1);
}

[[noreturn]] void usage() {
    std::fputs("usage: io_floor [--answer] --read FILE PIECE [--write NAME SIZE]...\n", stderr);
    std::exit(2);
}

std::size_t size_argument(const char* text) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0' || value == 0) usage();
    return value;
}

void read_whole(const char* name, std::size_t piece) {
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(name);
    std::vector<char> buffer(piece);
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count < 0) fail(name);
        if (count == 0) break;
    }
    ::close(fd);
}

staged_output start_output(const std::string& name, std::size_t size, unsigned serial) {
    staged_output output;
    output.target = name;
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0) {
        output.existed = true;
        output.mode = info.st_mode & 07777;
    }
    output.temporary = "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(serial) + ".tmp";
    output.fd = ::open(output.temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (output.fd < 0) fail(output.temporary);
    const std::vector<char> bytes(size);
    if (::write(output.fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) fail(output.temporary);
    return output;
}

void finish_output(const staged_output& output) {
    if (::fsync(output.fd) != 0) fail(output.temporary);
    if (output.existed && ::fchmod(output.fd, output.mode) != 0) fail(output.temporary);
    if (::close(output.fd) != 0) fail(output.temporary);
    if (::rename(output.temporary.c_str(), output.target.c_str()) != 0) fail(output.target);
}

}  // namespace

int main(int argc, char** argv) {
    bool answer = false;
    const char* input = nullptr;
    std::size_t piece = 0;
    std::vector<std::pair<std::string, std::size_t>> writes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--answer") {
            answer = true;
        } else if (option == "--read" && i + 2 < argc) {
            input = argv[i + 1];
            piece = size_argument(argv[i + 2]);
            i += 2;
        } else if (option == "--write" && i + 2 < argc) {
            writes.emplace_back(argv[i + 1], size_argument(argv[i + 2]));
            i += 2;
        } else {
            usage();
        }
    }
    if (input == nullptr) usage();

    if (answer) {
        char key = 0;
        if (::read(0, &key, 1) < 0) fail("standard input");
    }
    read_whole(input, piece);
    std::vector<staged_output> outputs;
    for (const auto& [name, size] : writes) outputs.push_back(start_output(name, size, static_cast<unsigned>(outputs.size() + 1)));
    for (auto output = outputs.rbegin(); output != outputs.rend(); ++output) finish_output(*output);
    return 0;
}
