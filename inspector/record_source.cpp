/*
 * Builds a record_source either by assembling a control file in memory or by reading a parameter
 * record into a fixed-size block checked by prm_accept. The choice follows the path's extension,
 * upper-cased, with the --as option deciding for other names. Assembly first requires the current
 * folder to have a DOS name, then feeds the file piece by piece to memory_assembly and finishes
 * into the source's own block. Every refusal returns nothing and puts the reason in `why`.
 */
#include "inspector/record_source.h"

#include <algorithm>
#include <array>

#include "assembler/memory_assembly.h"
#include "inspector/host_file.h"
#include "record/prm_container.h"
#include "support/dos.h"

namespace {

record_source control_source(const std::string& path) {
    record_source source;
    source.path = path;
    source.block.assign(prm_assembler_block, 0);
    // The control text is held by pointer, so memory_assembly's reference to it stays valid when
    // the source is moved out.
    source.text = std::make_unique<control_text>();
    return source;
}

}  // namespace

namespace {

// Whether a path ends in `extension` (".CTL"), letters in any case.
bool has_extension(const std::string& path, std::string_view extension) {
    // A path shorter than the extension cannot end in it.
    if (path.size() < extension.size()) return false;
    std::string end = path.substr(path.size() - extension.size());
    // Only ASCII a..z are upper-cased, so "kes.ctl" ends in ".CTL".
    for (char& c : end) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return end == extension;
}

}  // namespace

bool names_control_file(const std::string& path) { return has_extension(path, ".CTL"); }

file_kind kind_of(const std::string& path, file_kind unnamed) {
    // Only the extension counts; a .CTL name wins before .PRM is tested.
    if (has_extension(path, ".CTL")) return file_kind::control;
    return has_extension(path, ".PRM") ? file_kind::record : unnamed;
}

void add_kind_option(CLI::App& command, file_kind& unnamed) {
    // The lambda keeps a reference to `unnamed`, which must therefore outlive command parsing;
    // IsMember rejects any value but ctl and prm.
    command.add_option_function<std::string>(
               "--as", [&unnamed](const std::string& kind) { unnamed = kind == "ctl" ? file_kind::control : file_kind::record; },
                       "what a file is whose name does not end in .CTL or .PRM, standard input included: ctl (a "
                       "control file) or prm (a parameter record, the default)")
        ->check(CLI::IsMember({"ctl", "prm"}))
        ->type_name("ctl|prm")
        ->option_text("ctl|prm");
}

std::string current_folder_unnamed() {
    std::array<char, 70> current{};
    // A non-null result from dir_current means the folder has a DOS name; otherwise the last DOS
    // error's text, or "Path Not Found" when it has none.
    if (dir_current(current.data()) != nullptr) return {};
    const char* const text = last_dos_error.text;
    return text != nullptr ? text : "Path Not Found";
}

std::optional<record_source> assemble_control_file(const std::string& path, std::string& why, bool count_past_bound) {
    if (const std::string unnamed = current_folder_unnamed(); !unnamed.empty()) {
        why = shown_path(path) + ": cfgc could not assemble it here: the current folder has no DOS name (" + unnamed + ")";
        return std::nullopt;
    }
    record_source source = control_source(path);
    memory_assembly assembly(*source.text);
    const auto taken = [&](std::span<const char> piece) {
        assembly.take(piece);
        // Returning false stops reading once the assembly has passed its bound, unless
        // count_past_bound asks for the rest to be counted.
        return count_past_bound || !assembly.past_bound();
    };
    if (!read_host_file(path, taken, why)) return std::nullopt;
    // The record views the source's block, so finish writes the assembled bytes there.
    prm_record record = source.record();
    source.trace = assembly.finish(record);
    return source;
}

record_source assemble_defaults() {
    record_source source = control_source("(built-in values)");
    prm_record record = source.record();
    // Assembling no input leaves every field at its built-in value.
    source.trace = assemble_in_memory({}, *source.text, record);
    return source;
}

std::optional<record_source> load_record_source(const std::string& path, std::string& why, file_kind unnamed) {
    if (kind_of(path, unnamed) == file_kind::control) return assemble_control_file(path, why);

    // cfgd reads at most its block of 49152 bytes, and tests what it read
    // and the file's length.
    record_source source;
    source.path = path;
    source.block.assign(prm_loader_block, 0);
    std::size_t kept = 0;
    const auto taken = [&](std::span<const char> piece) {
        // Copies only up to the block's end: a 60000-byte file with a 49152-byte block keeps
        // 49152, while the returned size stays 60000.
        const std::size_t count = std::min(piece.size(), source.block.size() - kept);
        std::copy_n(piece.begin(), count, source.block.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += count;
        // Asks for more only while the block has room.
        return kept < source.block.size();
    };
    const std::optional<std::uint64_t> size = read_host_file(path, taken, why);
    if (!size) return std::nullopt;
    source.file_size = static_cast<std::size_t>(*size);
    const prm_accept_status status = prm_accept(*size, std::span<const std::uint8_t>(source.block).first(kept));
    switch (status) {
        case prm_accept_status::accepted:
            return source;
        case prm_accept_status::size_error:
        case prm_accept_status::read_error:
            // A file cut short while it was read is as short as what was read of it.
            why = shown_path(path) + ": " + std::to_string(status == prm_accept_status::read_error ? kept : *size) +
                  " bytes, too short for a parameter record (" +
                  std::to_string(prm_size) + " bytes)";
            return std::nullopt;
        case prm_accept_status::bad_signature:
            break;
    }
    // Reached only by bad_signature.
    why = shown_path(path) + ": not a parameter record (no signature byte at offset " +
          std::to_string(prm_signature_offset) + ")";
    return std::nullopt;
}
