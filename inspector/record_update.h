// Changing a parameter record file: loading it for a change, saying what
// changed, and writing it back through the platform's staged file (a
// complete new file beside the old one, then one rename: on any failure the
// old record stays whole; a read-only record is refused; its mode, owner
// and group are kept), so that the same host faults reach it as reach cfgc.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "inspector/field_changes.h"
#include "inspector/record_source.h"

// A parameter record to change, as cfgd accepts it, and the bytes of its
// file: the record and whatever the file holds behind it, which a change
// keeps as it was. Refused (`why` says why): what load_record_source
// refuses, a control file (cfgc assembles those), and a file longer than
// cfgd reads.
std::optional<record_source> load_record_to_change(const std::string& path, std::string& why);
std::span<const std::uint8_t> file_bytes(const record_source& source);

// Replaces the file at `path` with `bytes`; nothing, or why it was not
// written (a DOS error text, "the disk is full"), the old file then as it was.
std::optional<std::string> write_record_file(const std::string& path, std::span<const std::uint8_t> bytes);

// The changes of `after` against `before`, one line each as cfgi says them,
// or "no change".
std::vector<std::string> change_lines(const prm_record& before, const prm_record& after, const output_style& style);

// What a person may not expect of the changes, one line each: request
// words written into IEMSI_Requests, the text cfgd writes, change the text;
// the request word cfgc builds from such a line is IEMSI_Request_Bits.
std::vector<std::string> change_notes(const prm_record& before, const prm_record& after);

// The changes as a JSON array of {"keyword", "offset", "width", "value",
// "previous"}.
nlohmann::json changes_json(const prm_record& before, const prm_record& after);

// The end of a change made by cfgi set or apply: `changed` (a copy of the
// source's block) is written, the file's bytes behind the record with it,
// to -o's file or else the record itself, when every value was `accepted`,
// it is no dry run, and it changed something or -o was given; a failure to
// write is said. Then the changes (or "no change") are printed, as lines or
// as one JSON object of `json_fields` with "schema", "file", "output",
// "dry_run" and "changes". The command's exit status.
struct record_change {
    std::string_view command;  // "set", "apply": the start of its messages
    const std::string& file;
    const std::string& output;  // -o's file; empty for the record itself
    bool dry_run;
    bool json;
    const output_style& style;
};
int finish_record_change(const record_change& change, record_source& source, std::vector<std::uint8_t>& changed,
                         bool accepted, nlohmann::json json_fields);
