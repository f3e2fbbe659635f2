#include "inspector/record_source.h"

#include <algorithm>
#include <cstring>

#include "assembler/memory_assembly.h"
#include "platform/host_file_read.h"
#include "record/prm_container.h"

bool names_control_file(const std::string& path) {
    if (path.size() < 4) return false;
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return extension == ".CTL";
}

std::optional<std::vector<char>> read_host_file(const std::string& path, std::string& why) {
    host_file_contents contents = host_read_whole_file(path);
    using outcome = host_file_contents::outcome;
    switch (contents.result) {
        case outcome::read: return std::move(contents.bytes);
        case outcome::failed: why = path + ": " + std::strerror(contents.error); break;
        case outcome::folder: why = path + ": is a folder, not a file"; break;
        case outcome::not_regular: why = path + ": is not a regular file"; break;
        case outcome::read_failed: why = path + ": cannot be read"; break;
    }
    return std::nullopt;
}

record_source assemble_control_file(const std::string& path, std::vector<char> file) {
    record_source source;
    source.path = path;
    source.block.assign(prm_assembler_block, 0);
    source.text = std::make_unique<control_text>();
    prm_record record = source.record();
    source.trace = assemble_in_memory(std::move(file), *source.text, record);
    return source;
}

record_source assemble_defaults() { return assemble_control_file("(built-in values)", {}); }

std::optional<record_source> load_record_source(const std::string& path, std::string& why) {
    auto bytes = read_host_file(path, why);
    if (!bytes) return std::nullopt;
    if (names_control_file(path)) return assemble_control_file(path, std::move(*bytes));

    // cfgd reads at most its block of 49152 bytes, and tests what it read.
    const std::size_t kept = std::min<std::size_t>(bytes->size(), prm_loader_block);
    record_source source;
    source.path = path;
    source.block.assign(prm_loader_block, 0);
    std::copy_n(bytes->begin(), kept, source.block.begin());
    switch (prm_accept(bytes->size(), std::span<const std::uint8_t>(source.block).first(kept))) {
        case prm_accept_status::accepted:
            return source;
        case prm_accept_status::size_error:
        case prm_accept_status::read_error:
            why = path + ": " + std::to_string(bytes->size()) + " bytes, too short for a parameter record (" +
                  std::to_string(prm_size) + " bytes)";
            return std::nullopt;
        case prm_accept_status::bad_signature:
            break;
    }
    why = path + ": not a parameter record (no signature byte at offset " + std::to_string(prm_signature_offset) + ")";
    return std::nullopt;
}
