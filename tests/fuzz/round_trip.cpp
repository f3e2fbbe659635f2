#include "fuzz/round_trip.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "assembler/memory_assembly.h"
#include "disassembler/control_file_writer.h"
#include "disassembler/ctl_file.h"
#include "record/field_codec.h"
#include "fuzz/fuzz_dos.h"
#include "inspector/control_apply.h"
#include "record/field_catalogue.h"
#include "record/text_fields.h"
#include "support/text.h"

namespace {

// The field a byte of the record belongs to, for the failure message.
const field_row* field_at(std::size_t offset) {
    for (const field_row& field : field_catalogue())
        if (offset >= field.offset && offset < std::size_t{field.offset} + field.width) return &field;
    return nullptr;
}

// A field carries over when cfgd writes it under the keyword cfgc reads it
// by. The others (cfgd writes no line, cfgc reads none, or they name it
// differently, as the four CTRL keys and the IEMSI request word) are not
// compared: cfgc may even read such a field from a line cfgd writes for
// another one (the request word from the IEMSI_Requests text slot).
bool carries_over(const field_row& field) {
    const std::string_view written = field.cfgd_keyword;
    const std::string_view read = field.cfgc_keyword;
    if (written.empty() || read.empty() || written.size() != read.size()) return false;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (char_upper(written[i]) != char_upper(read[i])) return false;
    return true;
}

// Where the second and third record may differ by the programs' own rules,
// the value the second record holds tells:
// - a trigger (auto engage, auto log on, auto answer) holding a "^": cfgd
//   writes the caret as it stands, and cfgc, compiling it again, makes the
//   caret and the next character one control byte;
// - a trigger that begins with a blank (caret translation makes one of "^ "
//   or "^`"): cfgc removes the blanks at the start of every value;
// - an auto answer sub-string holding a CR or LF (cfgc makes them of "^M"
//   and "^J"): cfgd writes the sub-string without caret notation, and a
//   line of the control file cannot hold a CR or LF, so the value comes
//   back cut at the first of them;
// - a directory that ends in a backslash, or is a plain name (no drive, no
//   backslash): cfgc drops one trailing backslash on each compile, and puts
//   a plain name into the start directory.
bool documented_drift(const field_row& field, const prm_record& second) {
    const std::string_view value = second.text(field.offset, field.width);
    switch (field.reading) {
        case cfgc_reading::line_trigger:
            if (value.find('^') != std::string_view::npos || value.starts_with(' ')) return true;
            return field.format == value_format::text && value.find_first_of("\r\n") != std::string_view::npos;
        case cfgc_reading::line_directory:
            return value.ends_with('\\') || value.find_first_of(":\\") == std::string_view::npos;
        default:
            return false;
    }
}

void report_difference(std::size_t offset, const prm_record& second, const prm_record& third) {
    const field_row* field = field_at(offset);
    std::fprintf(stderr, "kes fuzz: the second and third record differ at offset %zu (%s): %u against %u\n", offset,
                 field != nullptr ? std::string(field->name()).c_str() : "no named field", second.byte(offset),
                 third.byte(offset));
    if (field != nullptr && field->encoding == field_encoding::text)
        std::fprintf(stderr, "kes fuzz:   \"%.*s\" against \"%.*s\"\n",
                     static_cast<int>(second.text(field->offset, field->width).size()),
                     second.text(field->offset, field->width).data(),
                     static_cast<int>(third.text(field->offset, field->width).size()),
                     third.text(field->offset, field->width).data());
}

}  // namespace

std::string control_file_of(const prm_record& record) {
    // cfgd's own output file: created staged in the current directory of
    // the stand-in (C:'s root), written, and put in place.
    ctl_output out = ctl_create();
    fuzz_require(out.handle != 0, "cfgd cannot create its control file");
    write_control_file(record, out);
    ctl_close(out);
    static const std::string written = fuzz_scratch_folder() + "/C/" + ctl_file_name;
    std::FILE* in = std::fopen(written.c_str(), "rb");
    fuzz_require(in != nullptr, "cfgd's control file is not there");
    std::string bytes;
    char piece[8192];
    for (std::size_t count; (count = std::fread(piece, 1, sizeof piece, in)) != 0;) bytes.append(piece, count);
    std::fclose(in);
    return bytes;
}

void assemble(std::span<const char> file, assembled_record& into) {
    prm_record record = into.record();
    assemble_in_memory(std::vector<char>(file.begin(), file.end()), *into.text, record);
}

void require_exact_formats_parse_back(const prm_record& record) {
    static std::vector<std::uint8_t> copy;
    copy.assign(record.block_bytes().begin(), record.block_bytes().end());
    prm_record parsed{std::span<std::uint8_t>(copy)};
    for (const field_row& field : field_catalogue()) {
        const field_text text = format_field(field, record);
        if (!text.exact()) continue;
        const auto refusal = parse_field(field, text.view(), parsed);
        if (refusal || !std::equal(copy.begin() + field.offset, copy.begin() + field.offset + field.width,
                                   record.block_bytes().begin() + field.offset)) {
            std::fprintf(stderr, "kes fuzz: %s: \"%.*s\" does not parse back to the field's bytes\n",
                         std::string(field.name()).c_str(), static_cast<int>(text.view().size()), text.view().data());
            fuzz_require(false, "parse(format(v)) is not v");
        }
    }
}

namespace {

// Whether cfgc looks for the field's keyword anywhere in the text (and so
// may find it inside another line) rather than at the start of a line.
bool searched_anywhere(const field_row& field) {
    switch (field.reading) {
        case cfgc_reading::nocase_byte:
        case cfgc_reading::nocase_flag:
        case cfgc_reading::nocase_baud:
        case cfgc_reading::window_general_byte:
        case cfgc_reading::window_general_flag:
        case cfgc_reading::exact_flag:
        case cfgc_reading::exact_byte:
        case cfgc_reading::exact_word:
            return true;
        default:
            return false;
    }
}

// Whether the field's keyword stands in the control file elsewhere than at
// the start of its own line (inside another keyword, as "BurstMenu" in
// "FonBurstMenu", or inside a value), outside comments: cfgc's search may
// find it there first. Compared upper-cased (the search that heeds case
// looks for upper-case keywords, and a value may be either).
bool keyword_elsewhere(const field_row& field, std::string_view file) {
    const auto fold = [](std::string_view text) {
        std::string folded(text);
        for (char& c : folded) c = char_upper(c);
        return folded;
    };
    const std::string keyword = fold(field.cfgc_keyword);
    const std::string own = fold(field.cfgd_keyword) + " ";
    for (std::size_t start = 0; start < file.size();) {
        std::size_t end = file.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = file.size();
        const std::string line = fold(file.substr(start, std::min(end, file.find(';', start)) - start));
        const std::size_t at = line.find(keyword);
        if (at != std::string::npos && !(at == 0 && line.starts_with(own) && line.find(keyword, 1) == std::string::npos))
            return true;
        start = end + 1;
    }
    return false;
}

// Every field that carries over and whose value cfgd writes exactly comes
// back in cfgc's record of cfgd's file as the first record holds it, unless
// the programs' rules make it drift.
void require_written_fields_come_back(const prm_record& first, std::string_view file, const prm_record& second) {
    for (const field_row& field : field_catalogue()) {
        if (!carries_over(field) || documented_drift(field, first)) continue;
        const field_text written = format_field(field, first);
        if (!written.exact() || !written.line()) continue;
        const field_text read = format_field(field, second);
        if (read.view() == written.view()) continue;
        if (searched_anywhere(field) && keyword_elsewhere(field, file)) continue;
        std::fprintf(stderr, "kes fuzz: %s: cfgd wrote \"%.*s\", cfgc read \"%.*s\"\n", std::string(field.name()).c_str(),
                     static_cast<int>(written.view().size()), written.view().data(), static_cast<int>(read.view().size()),
                     read.view().data());
        fuzz_require(false, "cfgc does not read back a field cfgd wrote");
    }
}

}  // namespace

void require_stable_round_trip(const prm_record& first, bool made_by_cfgc) {
    static assembled_record second;
    static assembled_record third;

    require_exact_formats_parse_back(first);

    const std::string first_file = control_file_of(first);
    fuzz_require(first_file.size() <= control_text::capacity, "cfgd wrote more than cfgc reads of a control file");
    assemble(first_file, second);
    // A record made elsewhere may hold what no line of cfgc's can give
    // (blanks at the start, a ";", a flag off that cfgc only ever sets):
    // from cfgc's own record on, what cfgd writes comes back.
    if (made_by_cfgc) require_written_fields_come_back(first, first_file, second.record());
    const std::string second_file = control_file_of(second.record());
    // The same control file makes the same record: the trip is stable
    // without a third assembly.
    if (second_file == first_file) return;
    fuzz_require(second_file.size() <= control_text::capacity, "cfgd wrote more than cfgc reads of a control file");
    assemble(second_file, third);
    require_written_fields_come_back(second.record(), second_file, third.record());

    const auto a = second.record().image();
    const auto b = third.record().image();
    for (std::size_t offset = 0; offset < a.size(); ++offset) {
        if (a[offset] == b[offset]) continue;
        const field_row* field = field_at(offset);
        if (field != nullptr && (!carries_over(*field) || documented_drift(*field, second.record()))) {
            offset = std::size_t{field->offset} + field->width - 1;  // the whole field
            continue;
        }
        report_difference(offset, second.record(), third.record());
        fuzz_require(false, "the round trip is not stable");
    }
}

namespace {

// `text` applied onto a copy of `onto`, in `into`; aborts on a problem.
prm_record apply_onto(const std::string& text, const prm_record& onto, std::vector<std::uint8_t>& into) {
    into.assign(onto.block_bytes().begin(), onto.block_bytes().end());
    prm_record applied{std::span<std::uint8_t>(into)};
    const apply_result result = apply_control_file(text, applied);
    for (const apply_problem& problem : result.problems)
        std::fprintf(stderr, "kes fuzz: line %zu, column %zu: %s\n", problem.line, problem.column, problem.message.c_str());
    fuzz_require(result.problems.empty(), "a control file cfgd writes does not apply");
    return applied;
}

}  // namespace

void require_own_control_text_changes_nothing(const prm_record& record) {
    static std::vector<std::uint8_t> copy;
    const prm_record applied = apply_onto(control_file_bytes(record), record, copy);
    const auto before = record.image();
    const auto after = applied.image();
    for (std::size_t offset = 0; offset < before.size(); ++offset) {
        if (before[offset] == after[offset]) continue;
        report_difference(offset, record, applied);
        fuzz_require(false, "a record's own control text changes it");
    }
}

void require_control_text_carries_over(const prm_record& record, const prm_record& onto) {
    static std::vector<std::uint8_t> copy;
    const std::string text = control_file_bytes(record);
    const prm_record applied = apply_onto(text, onto, copy);
    fuzz_require(control_file_bytes(applied) == text, "a control text applied onto another record is not that record's");
    std::vector<bool> written(prm_size, false);
    for (const field_row& field : field_catalogue())
        if (!field.cfgd_keyword.empty()) std::fill_n(written.begin() + field.offset, field.width, true);
    const auto before = onto.image();
    const auto after = applied.image();
    for (std::size_t offset = 0; offset < before.size(); ++offset) {
        if (written[offset] || before[offset] == after[offset]) continue;
        report_difference(offset, onto, applied);
        fuzz_require(false, "a control text applied onto another record changes a byte of no line");
    }
}
