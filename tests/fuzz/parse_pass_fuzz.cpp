// Any bytes as a control file, through cfgc's loader and the whole parse
// pass into its image block, the creation of directories included (on the
// scratch drives). The record must come out closed with its signature, as
// every record cfgc writes, and the file's LF twin (each line that ends in
// CR LF ending in LF alone, as the file saved on this host) must give the
// same record byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "support/dos.h"
#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "fuzz/fuzz_dos.h"
#include "record/prm_container.h"
#include "record/prm_record.h"

namespace {

// cfgc's record of the bytes, copied out of its image block; what the
// loader put into the load area, in `loaded`.
void record_of(std::span<const char> file, std::vector<std::uint8_t>& image, std::vector<char>& loaded) {
    static control_text text;
    fuzz_dos_reset();
    const mem_block block = prm_alloc();
    fuzz_require(block != 0, "no image block");
    prm_record record(mem_bytes(block));

    text.clear();
    control_file_reader reader{text.load_area()};
    reader.take(file);
    loaded.assign(text.load_area().begin(), text.load_area().begin() + static_cast<std::ptrdiff_t>(reader.length));
    normalise_control_text(text, reader.length);
    fuzz_require(text.length() <= control_text::capacity && text.c_str()[text.length()] == '\0',
                 "the control text is not ended");
    parse_control_text(text, record);

    fuzz_require(prm_signed(record.image()), "the record has no signature");
    image.assign(record.image().begin(), record.image().end());
    mem_free(block);
}

// The file with each CR LF made LF; a CR that follows a CR stays, since the
// LF after it would then follow a CR too and read otherwise. Empty when the
// file has no CR LF to change.
std::vector<char> lf_twin(std::span<const char> file) {
    std::vector<char> twin;
    bool changed = false;
    for (std::size_t at = 0; at < file.size(); ++at) {
        const bool pair = file[at] == '\r' && at + 1 < file.size() && file[at + 1] == '\n' &&
                          (at == 0 || file[at - 1] != '\r');
        if (pair) {
            changed = true;
            continue;
        }
        twin.push_back(file[at]);
    }
    if (!changed) twin.clear();
    return twin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::vector<std::uint8_t> first;
    static std::vector<std::uint8_t> second;
    static std::vector<char> loaded;
    static std::vector<char> twin_loaded;
    static std::vector<char> area(control_text::capacity);
    const std::span<const char> file(reinterpret_cast<const char*>(data), size);
    record_of(file, first, loaded);
    const std::vector<char> twin = lf_twin(file);
    if (twin.empty()) return 0;
    // What follows the loader depends on nothing but what it put into the
    // load area (the drives and the clock start alike): when the twin loads
    // the same bytes, its record is the same without a second parse.
    control_file_reader reader{area};
    reader.take(twin);
    if (std::equal(loaded.begin(), loaded.end(), area.begin(), area.begin() + static_cast<std::ptrdiff_t>(reader.length)))
        return 0;
    record_of(twin, second, twin_loaded);
    const auto differs = std::mismatch(first.begin(), first.end(), second.begin());
    if (differs.first == first.end()) return 0;
    std::fprintf(stderr, "kes fuzz: the LF twin's record differs at offset %td: %u against %u\n",
                 differs.first - first.begin(), *differs.first, *differs.second);
    fuzz_require(false, "a control file and its LF twin give different records");
    return 0;
}
