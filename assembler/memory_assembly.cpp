#include "assembler/memory_assembly.h"

#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"

void assemble_in_memory(std::span<const char> file, control_text& text, prm_record& record,
                        std::span<std::uint32_t> origin) {
    text.clear();
    control_file_reader reader{text.load_area()};
    reader.take(file);
    normalise_control_text(text, reader.length, origin);

    record.fill(0, prm_size, 0);
    for (const parse_stage& stage : parse_stages)
        if (stage.run != directory_creation_stage) stage.run(text, record);
}
