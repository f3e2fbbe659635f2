// The in-memory work of cfgc on the speed measurements' control files (the
// three generated ones at the control text's bound of 65534 bytes and the sample): loading (the file's
// bytes taken, normalised and indexed into the control text) and the parse
// pass over the loaded text.
//
// Drive C: is a scratch folder (the directory stage checks its nine
// directories there); it is removed at the end.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/dos.h"
#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "bench_inputs.h"
#include "platform/host.h"
#include "record/prm_record.h"
#include "support/dos.h"

namespace {

control_text loaded;

void load(const std::string& file) {
    loaded.clear();
    control_file_reader reader{loaded.load_area()};
    reader.take(file);
    normalise_control_text(loaded, reader.length);
}

void load_bench(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        load(file);
        benchmark::DoNotOptimize(loaded.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void parse_pass_bench(benchmark::State& state, const std::string& file) {
    const mem_block block = prm_alloc();
    if (block == 0) {
        state.SkipWithError("no image block");
        return;
    }
    prm_record record(mem_bytes(block));
    load(file);
    for (auto _ : state) {
        parse_control_text(loaded, record);
        benchmark::DoNotOptimize(record.image().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    mem_free(block);
}

std::string sample_file() {
    std::ifstream file(std::string(KES_SOURCE_DIR) + "/examples/KES.CTL", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    char folder_template[] = "/tmp/kes_bench_XXXXXX";
    const char* const folder = mkdtemp(folder_template);
    if (folder == nullptr) return 1;
    host_config config;
    config.drives[2] = folder;
    config.working_dir = folder;
    host_init(config);

    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& input : bench_inputs::generated_inputs()) files.emplace_back(input.name, input.make(65534));
    files.emplace_back("sample", sample_file());
    for (const auto& [name, file] : files) {
        benchmark::RegisterBenchmark(("Load/" + name).c_str(), load_bench, file)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ParsePass/" + name).c_str(), parse_pass_bench, file)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
