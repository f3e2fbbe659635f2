// The whole parse pass over a full control text (30000 bytes) built to be
// slow for the lookups: every line nearly matches a long keyword, so the
// line-anchored search compares most of its pattern at every line start,
// and the case-insensitive scan starts a candidate at every line.
//
// Drive C: is a scratch folder (the directory stage checks its nine
// directories there); it is removed at the end.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "platform/host.h"
#include "record/prm_record.h"
#include "support/dos.h"

namespace {

// Long keywords less their last character, with one wrong character in its
// place; a few presence-flag keywords the same way.
const std::vector<std::string> near_misses{
    "MDM_CMD_LINE_TERMINATO", "HELPSCREENLASTERRORCOLO", "HELPSCREENSELECTORCOLO", "IEMSI_CAPABILITIE",
    "EMSI_SYSTEM_ADDRES", "PROGRAMSTARTMACR", "MDM_RES_NODIALTON", "MDM_RES_CONNECT_", "DIALRIGHTFIELDATT",
    "USER5_MACRO_", "AUTOLMACRO_", "CTRL-RIGH", "SHIFT-F1", "STATUSLIN", "SCRLBAKBU", "FONBORDERATT",
};

std::string slow_control_text() {
    std::string text = "; slow\r\n";
    for (std::size_t i = 0; text.size() < control_text::capacity; ++i)
        text += near_misses[i % near_misses.size()] + "X 1234\r\n";
    text.resize(control_text::capacity);
    return text;
}

control_text loaded;

void load(const std::string& text) {
    loaded.clear();
    std::copy(text.begin(), text.end(), loaded.load_area().begin());
    normalise_control_text(loaded, text.size());
}

void parse_pass(benchmark::State& state, const std::string& text) {
    char folder_template[] = "/tmp/kes_bench_XXXXXX";
    const char* const folder = mkdtemp(folder_template);
    if (folder == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    host_config config;
    config.drives[2] = folder;
    config.working_dir = folder;
    host_init(config);
    const mem_block block = prm_alloc();
    if (block == 0) {
        state.SkipWithError("no image block");
        return;
    }
    prm_record record(block);

    load(text);
    for (auto _ : state) {
        parse_control_text(loaded, record);
        benchmark::DoNotOptimize(record.image().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));

    mem_free(block);
    std::filesystem::remove_all(folder);
}

void BM_ParsePassNearMisses(benchmark::State& state) { parse_pass(state, slow_control_text()); }
BENCHMARK(BM_ParsePassNearMisses)->Unit(benchmark::kMillisecond);

void BM_ParsePassEmpty(benchmark::State& state) { parse_pass(state, "; nothing\r\n"); }
BENCHMARK(BM_ParsePassEmpty)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
