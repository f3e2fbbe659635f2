// Keywords by name: the field a keyword names, letters compared without
// case, and the keywords nearest to a word that names none (a misspelling).
// The check engine names the nearest keyword of an unknown line with it; the
// companion's commands take keywords in any of the programs' spellings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "record/field_row.h"
#include "record/options_block.h"

// A name of the companion's own, for a field whose cfgc keyword cfgd writes
// for another field: cfgc builds the IEMSI request word from an
// IEMSI_Requests line, while cfgd's IEMSI_Requests line is a text slot.
struct companion_keyword {
    std::string_view keyword;
    std::uint16_t offset;  // of the field it names
};
inline constexpr std::array<companion_keyword, 1> companion_keywords{{
    {"IEMSI_Request_Bits", iemsi_request_word_offset},
}};

// The field a keyword names, letters compared without case: as cfgd writes
// it, else as cfgc reads it (CTRL-MINUS is the slot cfgd writes as CTRL--,
// AUTODNLD the switch cfgd writes as AutoEngage), else a companion keyword;
// nullptr when it names none.
const field_row* field_named(std::string_view keyword);

// The keyword the companion names a field by, one that field_named gives
// back: the companion keyword where there is one, else cfgd's, else cfgc's.
std::string_view companion_name(const field_row& field);

// The keywords within two edits of `word` (one for a word of fewer than four
// characters; letters compared without case; two neighbours swapped count as
// one edit), the nearest first, keywords
// equally near in catalogue order, as spelt (cfgd's spelling where there is
// one); empty when none is that near. Companion keywords are among them
// only when asked for.
std::vector<std::string_view> nearest_keywords(std::string_view word, bool with_companion_keywords = false);

// A numbered family of keywords (Schedule_A to Schedule_I): the first and
// the last member, as spelt.
struct keyword_family {
    std::string_view first;
    std::string_view last;
};
// The family of the keywords that end like `word` in "_" and one character
// and begin as it does (letters compared without case), whether or not
// `word` is one of them; none when there are no such keywords.
std::optional<keyword_family> family_of(std::string_view word);
