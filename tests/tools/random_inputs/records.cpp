/*
 * Builds random KES.PRM images. random_record takes a base record (a template, or the golden
 * record when there are none) and does one of several things: mutates typed fields through
 * mutated_fields, scatters random bytes, replaces the whole record, cuts it short, spoils the
 * signature or appends bytes. mutated_fields hands each change to the text, byte or word writer,
 * using the offsets and widths from source_tables and giving the baud byte its own range. All
 * draws come from the one random_source, so a seed repeats the same file.
 */
#include "records.h"

#include <cstdint>

namespace random_inputs {

namespace {

constexpr std::size_t record_size = 43744;
// A full record carries 0xFB at 43584. random_record puts it back after any mutation, except in
// the cases meant to be short or to have a wrong signature.
constexpr std::size_t signature_offset = 43584;
constexpr char signature = static_cast<char>(0xFB);

// A text for a field: shorter than the field or filling it without a NUL,
// with control bytes, CR LF, carets, blanks and high bytes.
void random_text_field(std::string& record, const field& text, random_source& random) {
    // Form 5 can give a length equal to the width and still adds a NUL, which then lands on the
    // first byte after the field.
    const std::size_t form = random.weighted({35, 25, 15, 10, 10, 5});
    std::size_t length = 0;
    switch (form) {
        case 0: length = random.below(text.width); break;                       // NUL-ended
        case 1: length = text.width; break;                                      // no NUL
        case 2: length = text.width + random.between(1, 2 * text.width); break;  // runs into the next field
        case 3: length = 0; break;                                               // empty
        case 4: length = random.between(1, 3); break;
        default: length = random.below(text.width + 1); break;
    }
    static const std::string pieces[] = {"^", "^M", "\r\n", "\r", "\n", "\t", " ", "  ", ";", "<SendStr> ",
                                         "<EndKestrel>", "%FN", "\x1B[", "~", "`", "\"", "\\", ":"};
    std::string bytes;
    // A piece can overshoot the length, and the resize below cuts back to exactly length, so the
    // last piece may be split.
    while (bytes.size() < length) {
        switch (random.weighted({55, 20, 10, 10, 5})) {
            case 0: bytes += static_cast<char>(random.between(' ', '~')); break;
            case 1: bytes += pieces[random.below(std::size(pieces))]; break;
            case 2: bytes += static_cast<char>(random.between(1, 31)); break;
            case 3: bytes += static_cast<char>(random.between(0x7F, 0xFF)); break;
            default: bytes += random.byte(); break;
        }
    }
    bytes.resize(length);
    // Example: with width 10, form 0 with length 4 writes four bytes and a NUL at offset+4, while
    // form 1 writes ten bytes and no NUL.
    if (length < text.width || form == 5) bytes += '\0';
    // Writing stops at the record's end, so a long text near the end is clipped and does not grow
    // the record.
    for (std::size_t i = 0; i < bytes.size() && text.offset + i < record.size(); ++i) record[text.offset + i] = bytes[i];
}

void random_byte_field(std::string& record, const field& option, std::uint32_t baud_offset, random_source& random) {
    // The changed byte can be anywhere in the field, so a 91-byte window record gets one byte
    // changed at a random place.
    const std::size_t at = option.offset + random.below(option.width);
    if (at == baud_offset) {
        // Half the codes outside 1..9: 0 and 10..255.
        if (random.chance(50)) record[at] = static_cast<char>(random.between(1, 9));
        else record[at] = static_cast<char>(random.chance(25) ? 0 : random.between(10, 255));
        return;
    }
    switch (random.weighted({30, 30, 15, 15, 10})) {
        case 0: record[at] = random.byte(); break;
        case 1: record[at] = static_cast<char>(random.below(16)); break;
        case 2: record[at] = static_cast<char>(0xFF); break;
        case 3: record[at] = static_cast<char>(random.between(0x80, 0xFE)); break;
        default: record[at] = static_cast<char>(random.between(0x20, 0x7F)); break;
    }
}

void random_word_field(std::string& record, const field& word, random_source& random) {
    std::uint16_t value = 0;
    switch (random.weighted({40, 10, 10, 20, 20})) {
        case 0: value = static_cast<std::uint16_t>(random.between(32768, 65535)); break;  // negative as a signed word
        case 1: value = 0xFFFF; break;
        case 2: value = 0x8000; break;
        case 3: value = static_cast<std::uint16_t>(random.below(300)); break;
        default: value = static_cast<std::uint16_t>(random.below(65536)); break;
    }
    // The value is stored little-endian: 0x8000 writes 0x00 at the offset and 0x80 at the next
    // byte.
    record[word.offset] = static_cast<char>(value & 0xFF);
    record[word.offset + 1] = static_cast<char>(value >> 8);
}

std::string mutated_fields(const source_tables& tables, std::string record, random_source& random) {
    // The record is taken by value, so the caller's base stays as it was. 30% of calls make 1..300
    // changes, the rest 1..30.
    const std::size_t changes = random.between(1, random.chance(30) ? 300 : 30);
    for (std::size_t i = 0; i < changes; ++i) {
        switch (random.weighted({55, 25, 10, 10})) {
            case 0: random_text_field(record, random.pick(tables.text_fields), random); break;
            case 1: random_byte_field(record, random.pick(tables.byte_fields), tables.baud_offset, random); break;
            case 2: random_word_field(record, random.pick(tables.word_fields), random); break;
            // A one-byte field at the baud offset always sends random_byte_field into its baud
            // branch, which gives baud codes extra weight.
            default: random_byte_field(record, {tables.baud_offset, 1}, tables.baud_offset, random); break;
        }
    }
    return record;
}

std::string random_bytes(std::size_t size, bool without_nul, random_source& random) {
    std::string bytes(size, '\0');
    for (char& b : bytes) b = without_nul ? static_cast<char>(random.between(1, 255)) : random.byte();
    return bytes;
}

}  // namespace

std::string random_record(const source_tables& tables, const std::vector<std::string>& templates,
                          random_source& random) {
    const std::string& base = templates.empty() ? tables.golden_record : random.pick(templates);
    std::string record;
    // The weights sum to 100, so each is a percentage: 40% single mutation, 3% two rounds of it.
    switch (random.weighted({40, 12, 15, 10, 10, 5, 5, 3})) {
        case 0: record = mutated_fields(tables, base, random); break;
        case 1:  // random bytes anywhere in a written record
            record = base;
            for (std::size_t i = random.between(1, 2000); i > 0; --i) record[random.below(record_size)] = random.byte();
            break;
        case 2: record = random_bytes(record_size, random.chance(30), random); break;
        case 3: {  // short: from nothing up to one byte short
            // 30% of short files take an edge size: empty, one byte, just before or just at the
            // signature, or one byte short of a record.
            const std::size_t size = random.chance(30) ? random.pick(std::vector<std::size_t>{0, 1, signature_offset,
                                                                                               signature_offset + 1,
                                                                                               record_size - 1})
                                                       : random.below(record_size);
            record = random.chance(50) ? mutated_fields(tables, base, random) : random_bytes(record_size, false, random);
            record.resize(size);
            // Returning here skips the signature restore, so the signature byte is either cut away
            // or left as the mutation or random fill made it.
            return record;
        }
        case 4: {  // a wrong signature
            record = random.chance(50) ? mutated_fields(tables, base, random) : random_bytes(record_size, false, random);
            char wrong = random.byte();
            // A draw that happens to equal 0xFB becomes 0, so this case never carries the right
            // signature.
            if (wrong == signature) wrong = 0;
            record[signature_offset] = wrong;
            if (random.chance(20)) record += random_bytes(random.between(1, 5000), false, random);
            return record;
        }
        case 5:  // longer than a record
            record = mutated_fields(tables, base, random) + random_bytes(random.between(1, 30000), false, random);
            break;
        case 6: record = base; break;
        default: record = mutated_fields(tables, mutated_fields(tables, base, random), random); break;
    }
    // Field texts and random bytes may have overwritten the signature, so every case reaching this
    // line ends with 0xFB, including the longer files of case 5.
    record[signature_offset] = signature;
    return record;
}

}  // namespace random_inputs
