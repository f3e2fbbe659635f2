#include "assembler/memory_assembly.h"

#include <algorithm>

#include "assembler/control_loader.h"
#include "assembler/parse_pass.h"

control_read_trace assemble_in_memory(std::vector<char> file, control_text& text, prm_record& record) {
    control_read_trace trace;
    text.clear();
    const std::span<char> area = text.load_area();
    trace.read_from.assign(area.size(), 0);
    control_file_reader reader{area, trace.read_from};
    reader.take(file);
    trace.read.assign(area.begin(), area.begin() + static_cast<std::ptrdiff_t>(reader.length));
    trace.read_from.resize(reader.length);
    trace.taken = reader.taken;
    trace.origin.assign(reader.length, 0);
    normalise_control_text(text, reader.length, trace.origin);
    trace.file = std::move(file);

    record.fill(0, prm_size, 0);
    text.observe(&trace.lookups);
    for (const parse_stage& stage : parse_stages)
        if (stage.run != directory_creation_stage) stage.run(text, record);
    text.observe(nullptr);
    return trace;
}
