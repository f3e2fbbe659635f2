// bench_inputs: writes the generated control files of the speed
// measurements into a folder, one of each kind at each size given.
//
//   bench_inputs FOLDER SIZE...
//
// Each file is FOLDER/NAME-SIZE.ctl (near-misses, line-ends, first-letters).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench_inputs.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: bench_inputs FOLDER SIZE...\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        char* end = nullptr;
        const unsigned long size = std::strtoul(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || size == 0 || size > 1000000) {
            std::fprintf(stderr, "bench_inputs: not a size: %s\n", argv[i]);
            return 2;
        }
        for (const auto& input : bench_inputs::generated_inputs()) {
            const std::string path = folder + "/" + std::string(input.name) + "-" + argv[i] + ".ctl";
            std::ofstream file(path, std::ios::binary);
            const std::string bytes = input.make(size);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!file) {
                std::fprintf(stderr, "bench_inputs: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
