#include "inspector/record_source.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "assembler/memory_assembly.h"
#include "record/prm_container.h"

bool names_control_file(const std::string& path) {
    if (path.size() < 4) return false;
    std::string extension = path.substr(path.size() - 4);
    for (char& c : extension) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return extension == ".CTL";
}

std::optional<std::vector<char>> read_host_file(const std::string& path, std::string& why) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        why = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        why = path + ": is a folder, not a file";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = path + ": is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // Read a piece at a time (the file's size is a hint only: it may grow).
    std::vector<char> bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 16384> piece;
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0)
        bytes.insert(bytes.end(), piece.data(), piece.data() + in.gcount());
    if (in.bad()) {
        why = path + ": cannot be read";
        return std::nullopt;
    }
    return bytes;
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
    source.file_size = bytes->size();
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
