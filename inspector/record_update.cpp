/*
 * Supports commands that change a record file: refusing sources that cannot be rewritten, writing
 * bytes through a staged create and commit, and reporting what changed as text lines, notes or
 * JSON. finish_record_change joins these steps: it decides whether to write, writes only as many
 * bytes as the original file held, then prints either one JSON document or the change lines and
 * notes, and returns the exit status. The text and JSON reports both list changes through
 * changed_field_bytes.
 */
#include "inspector/record_update.h"

#include <algorithm>

#include <iostream>

#include "inspector/display_text.h"
#include "inspector/exit_status.h"
#include "inspector/field_json.h"
#include "inspector/host_file.h"
#include "inspector/field_values.h"
#include "record/field_codec.h"
#include "platform/host_path_files.h"
#include "record/keyword_lookup.h"
#include "record/prm_image.h"
#include "support/dos.h"

namespace {

std::string reason_of(std::uint8_t code) {
    const char* text = dos_error_text_of(code);
    // A code without a text is shown by number.
    return text != nullptr ? text : "DOS error " + std::to_string(code);
}

}  // namespace

std::optional<record_source> load_record_to_change(const std::string& path, std::string& why) {
    if (path == standard_input_name) {
        why = "standard input cannot be changed; name the record's file";
        return std::nullopt;
    }
    if (names_control_file(path)) {
        why = escaped_bytes(path) + ": a control file; cfgi changes parameter records (cfgc assembles a control file into one)";
        return std::nullopt;
    }
    auto source = load_record_source(path, why);
    if (!source) return std::nullopt;
    // A file longer than the block would lose its tail if written back from the block, so it is
    // refused.
    if (source->file_size > source->block.size()) {
        why = escaped_bytes(path) + ": " + std::to_string(source->file_size) + " bytes, more than cfgd reads of a parameter record (" +
              std::to_string(source->block.size()) + "); not changed";
        return std::nullopt;
    }
    return source;
}

std::span<const std::uint8_t> file_bytes(const record_source& source) {
    // The file's own length, capped at the block: a 40000-byte file in a 49152-byte block gives
    // 40000 bytes.
    return std::span<const std::uint8_t>(source.block).first(std::min(source.file_size, source.block.size()));
}

std::optional<std::string> write_record_file(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The new contents take effect only at dos_commit; a failed or short write abandons the staged
    // file.
    const auto created = host_create_staged(path);
    if (created.error) return reason_of(created.error);
    const auto written = dos_write(created.value, bytes);
    if (written.error || written.value != bytes.size()) {
        dos_abandon(created.value);
        // A short write without an error code is reported as a full disk.
        return written.error ? reason_of(written.error) : std::string("the disk is full");
    }
    if (const dos_status committed = dos_commit(created.value)) return reason_of(committed);
    return std::nullopt;
}

std::vector<std::string> change_lines(const prm_record& before, const prm_record& after, const output_style& style) {
    std::vector<std::string> lines;
    for (const field_change& change : changed_field_bytes(before, after))
        lines.push_back(change_line(companion_name(*change.field), change, style));
    // The text report always has at least one line.
    if (lines.empty()) lines.emplace_back("no change");
    return lines;
}

// A note only when the IEMSI_Requests text changed to something non-empty while the request word
// stayed the same and would differ if parsed from that text.
std::vector<std::string> change_notes(const prm_record& before, const prm_record& after) {
    std::vector<std::string> notes;
    const field_row* text = field_named("IEMSI_Requests");
    const field_row* bits = field_named("IEMSI_Request_Bits");
    if (text == nullptr || bits == nullptr) return notes;
    const field_text written = format_field(*text, after);
    if (written.view().empty() || written.view() == format_field(*text, before).view() ||
        before.word(bits->offset) != after.word(bits->offset))
        return notes;
    // Parsed into a copy, so `after` keeps its request word.
    std::vector<std::uint8_t> scratch(after.block_bytes().begin(), after.block_bytes().end());
    prm_record words{std::span<std::uint8_t>(scratch)};
    // A truthy result from parse_field, or a word equal to the present one, gives no note.
    if (parse_field(*bits, written.view(), words) || words.word(bits->offset) == after.word(bits->offset)) return notes;
    notes.push_back("note: IEMSI_Requests is the text cfgd writes; the request word, which cfgc reads from an "
                    "IEMSI_Requests line, is IEMSI_Request_Bits and stays " + shown_value(*bits, after) +
                    ": IEMSI_Request_Bits=" + std::string(format_field(*bits, words).view()) + " sets it");
    return notes;
}

nlohmann::json changes_json(const prm_record& before, const prm_record& after) {
    nlohmann::json list = nlohmann::json::array();
    for (const field_change& change : changed_field_bytes(before, after)) {
        nlohmann::json item = field_json(*change.field, after);
        item["previous"] = field_json_value(*change.field, before);
        list.push_back(std::move(item));
    }
    return list;
}

int finish_record_change(const record_change& change, record_source& source, std::vector<std::uint8_t>& changed,
                         bool accepted, nlohmann::json json_fields) {
    const std::string& output = change.output.empty() ? change.file : change.output;
    const prm_record before = source.record();
    const prm_record after{std::span<std::uint8_t>(changed)};
    // Writes when accepted and not a dry run, and either the bytes changed or an output path was
    // named, so naming an output writes even an unchanged record.
    const bool writes = accepted && !change.dry_run && (changed != source.block || !change.output.empty());
    std::optional<std::string> failure;
    if (writes) {
        // Only the file's own length is written, never the slack of the block.
        std::vector<std::uint8_t> file(changed.begin(), changed.begin() + static_cast<std::ptrdiff_t>(file_bytes(source).size()));
        failure = write_record_file(output, file);
        if (failure)
            std::cerr << "cfgi " << change.command << ": " << escaped_bytes(output) << ": not written: " << *failure << "; "
                      << (change.output.empty() ? "the record is as it was" : "nothing was written") << '\n';
    }
    if (change.json) {
        json_fields["file"] = change.file;
        // null when nothing was written or the write failed.
        json_fields["output"] = writes && !failure ? nlohmann::json(output) : nlohmann::json(nullptr);
        json_fields["dry_run"] = change.dry_run;
        json_fields["changes"] = accepted ? changes_json(before, after) : nlohmann::json::array();
        print_json_document(std::move(json_fields));
    } else if (accepted) {
        for (const std::string& line : change_lines(before, after, change.style)) std::cout << line << '\n';
        for (const std::string& note : change_notes(before, after)) std::cerr << "cfgi " << change.command << ": " << note << '\n';
    }
    // Success needs both an accepted change and no write failure.
    return accepted && !failure ? exit_clean : exit_trouble;
}
