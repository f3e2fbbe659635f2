// Any bytes as a control file, through cfgc's loader and the whole parse
// pass into its image block, the creation of directories included (on the
// scratch drives). The record must come out closed with its signature, as
// every record cfgc writes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "support/dos.h"
#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"
#include "assembler/prm_writer.h"
#include "fuzz/fuzz_dos.h"
#include "record/prm_container.h"
#include "record/prm_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static control_text text;
    fuzz_dos_reset();
    const mem_block block = prm_alloc();
    fuzz_require(block != 0, "no image block");
    prm_record record(mem_bytes(block));

    text.clear();
    control_file_reader reader{text.load_area()};
    reader.take(std::span<const char>(reinterpret_cast<const char*>(data), size));
    normalise_control_text(text, reader.length);
    fuzz_require(text.length() <= control_text::capacity && text.c_str()[text.length()] == '\0',
                 "the control text is not ended");
    parse_control_text(text, record);

    fuzz_require(prm_signed(record.image()), "the record has no signature");
    mem_free(block);
    return 0;
}
