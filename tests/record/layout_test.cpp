// The layout tables against the record map and against the golden data:
// the offsets, widths, keywords and bytes of the record's documented layout,
// written out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "golden.h"
#include "record/prm_layout.h"

namespace {

// Upper-cases every character so that keywords can be compared without regard to case; the cfgc
// columns of the golden tables and of the field rows are both passed through it before comparison.
std::string folded(std::string_view text) {
    std::string result(text);
    // Each char goes through unsigned char first because std::toupper is undefined for negative
    // values, which a plain char above 0x7F would give.
    for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

// An empty keyword becomes "-", the placeholder the golden tables use in a keyword column, so
// fields without one still compare equal and still give a readable label.
std::string or_dash(std::string_view keyword) { return keyword.empty() ? "-" : std::string(keyword); }

// Every text field table of the record, in one list.
std::vector<field_row> all_text_fields() {
    using group = std::span<const field_row>;
    // Rows are copied table after table in the listed order; the tests that use this list compare
    // through sets or claim bytes one field at a time, so the order only affects the order of
    // failure messages.
    std::vector<field_row> rows;
    // Each table is viewed as a span so that tables of different lengths fit in one initializer
    // list.
    for (group fields : std::initializer_list<group>{
             iemsi_fields, emsi_fields, password_fields, boss_fields, mail_macro_fields,
             list_file_fields, dial_translation_fields, long_distance_fields, dial_modifier_fields,
             directory_fields, external_download_fields, external_upload_fields,
             modem_command_fields, modem_response_fields, auto_engage_pre_post_fields,
             auto_engage_trigger_fields, auto_engage_macro_fields, auto_log_on_trigger_fields,
             auto_log_on_macro_fields, auto_answer_fields, schedule_fields, schedule_macro_fields,
             user_menu_fields})
        rows.insert(rows.end(), fields.begin(), fields.end());
    return rows;
}

// The keyed fields that lie inside the options block, gathered the same way as the text fields;
// the footprint test requires each of them to start at or after options_base.
std::vector<field_row> all_option_fields() {
    using group = std::span<const field_row>;
    std::vector<field_row> rows;
    for (group fields : std::initializer_list<group>{
             port_setup_fields, dialing_fields, protocol_fields, general_fields, pointer_fields,
             colour_option_fields, options_cfgc_only_fields})
        rows.insert(rows.end(), fields.begin(), fields.end());
    return rows;
}

// Marks [offset, offset + length) as owned by `what`; fails on a byte owned twice.
struct footprint {
    // One label per byte of the record image; an empty string means no claim has been made on that
    // byte yet.
    std::vector<std::string> owner = std::vector<std::string>(prm_size);
    void claim(std::uint32_t offset, std::uint32_t length, const std::string& what) {
        // An ASSERT in this helper returns only from claim, not from the calling test; it stops
        // the range from indexing owner or the map past prm_size, and the test goes on to the next
        // claim.
        ASSERT_LE(offset + length, prm_size) << what;
        // The whole claimed range must lie in the map row that holds its first byte, so a field
        // may not straddle two rows.
        const auto* row = prm_map_row_of(offset);
        ASSERT_NE(row, nullptr) << what;
        // The row's end is summed in 32 bits; the message names the row's contents to show which
        // row was overrun.
        EXPECT_LE(offset + length, std::uint32_t{row->offset} + row->length)
            << what << " runs out of the map row '" << row->contents << "'";
        // A byte claimed twice is reported with both labels, then relabelled; for example
        // claim(10, 4, "a") followed by claim(12, 2, "b") reports "b overlaps a" at 12 and at 13.
        for (auto i = offset; i < offset + length; ++i) {
            EXPECT_TRUE(owner[i].empty()) << what << " overlaps " << owner[i] << " at " << i;
            owner[i] = what;
        }
    }
};

}  // namespace

// Counts how many map rows cover each byte of the record; all counts must be exactly 1, so a gap
// gives 0 and an overlap gives 2 or more.
TEST(RecordMap, RowsCoverTheRecordOnceWithoutGapOrOverlap) {
    std::vector<int> cover(prm_size, 0);
    for (const auto& row : prm_map)
        for (std::uint32_t i = row.offset; i < std::uint32_t{row.offset} + row.length; ++i) {
            // Stops the test before a row reaching past the record can index past the end of
            // cover.
            ASSERT_LT(i, prm_size);
            ++cover[i];
        }
    EXPECT_TRUE(std::all_of(cover.begin(), cover.end(), [](int n) { return n == 1; }));
    // The rows end at 43744, the record length, and the last row runs from 43584 to 43743, which
    // is 160 bytes.
    EXPECT_EQ(prm_map.back().offset + prm_map.back().length, 43744);
    EXPECT_EQ(prm_map_row_of(43743)->offset, 43584);
    // The first offset past the record belongs to no row, so the lookup gives a null pointer.
    EXPECT_EQ(prm_map_row_of(43744), nullptr);
}

// Two footprints are used: the image one claims the options block as a single area, so the fields
// inside it are claimed again in a second footprint, where they can only clash with each other.
TEST(RecordMap, EveryFieldLiesInsideOneRowAndNoTwoFieldsShareAByte) {
    footprint image;
    // Every window record is claimed at its own offset with the common window_size.
    for (std::uint16_t record = 0; record < window_count; ++record)
        image.claim(window_offset(record), window_size, "window " + std::to_string(record));
    image.claim(separator_offset, separator_area, "separator");
    image.claim(options_base, options_size, "options block");
    for (const auto& field : all_text_fields())
        image.claim(field.offset, field.width, "text " + or_dash(field.cfgd_keyword) + "/" + or_dash(field.cfgc_keyword));
    for (std::uint16_t slot = 0; slot < key_slot_count; ++slot)
        image.claim(key_slot_offset(slot), key_slot_size, "key slot " + std::to_string(slot));
    // Each built-in area holds a number of slots of one width, claimed slot by slot and labelled
    // by the area's base.
    for (const auto* area : builtin_areas)
        for (std::uint16_t slot = 0; slot < area->slots; ++slot)
            image.claim(builtin_slot_offset(*area, slot), area->width, "built-in slot at " + std::to_string(area->base));
    image.claim(logo_offset, logo_area_size, "logo");
    image.claim(prm_banner_offset, prm_banner_size, "banner");

    // Inside the options block: keyed fields, file names and port table apart.
    footprint block;
    // The keyed option fields, the fixed file names and the serial port table must not share a
    // byte with one another.
    for (const auto& field : all_option_fields()) {
        EXPECT_GE(field.offset, options_base);
        block.claim(field.offset, field.width, "option " + or_dash(field.cfgd_keyword) + "/" + or_dash(field.cfgc_keyword));
    }
    // The name at phone_list_name_offset is left out; the phone list's text comes from the FONFILE
    // option row, which the loop above has already claimed.
    for (const auto& name : fixed_file_names)
        if (name.offset != phone_list_name_offset) block.claim(name.offset, name.width, std::string(name.text));
    // Four bytes per port: the io_base word, then the irq word, as the options-block test writes
    // them.
    block.claim(serial_port_table_offset, 4 * serial_port_table.size(), "serial ports");
    // Any byte claimed in the second footprint must lie inside the options block.
    for (std::uint32_t i = 0; i < prm_size; ++i) {
        if (!block.owner[i].empty()) {
            EXPECT_TRUE(i >= options_base && i < options_base + options_size) << i;
        }
    }
}

// The golden file lists the default window record byte by byte; since its map has one key per
// offset, a size equal to window_size means every byte of the record is listed once.
TEST(WindowRecord, DefaultMatchesTheLayoutTable) {
    const auto expected = golden::hex_bytes("window_default.hex");
    ASSERT_EQ(expected.size(), window_size);
    for (const auto& [index, byte] : expected) EXPECT_EQ(window_default[index], byte) << "byte " << index;
    // The Fon and Dial records and the separator lie 91 bytes apart in turn: 4432, 4523, 4614.
    EXPECT_EQ(window_offset(window_fon), 4432);
    EXPECT_EQ(window_offset(window_dial), 4523);
    EXPECT_EQ(separator_offset, 4614);
}

// Each tuple holds the byte within a window record, the stem of record 0 and the stem used after
// "Fon" or "Dial"; the two stems differ only in DisplayATTR against DisplayAttr.
TEST(WindowRecord, KeywordsOfTheThreeKeyedRecordsInColourSectionOrder) {
    // The colour section's line order, with the stems of records 48 and 49.
    const std::array<std::tuple<int, const char*, const char*>, 11> expected{{
        {0, "BorderAttr", "BorderAttr"}, {1, "BorderType", "BorderType"},
        {2, "LeftFieldAttr", "LeftFieldAttr"}, {3, "RightFieldAttr", "RightFieldAttr"},
        {7, "DisplayATTR", "DisplayAttr"}, {4, "TitleAttr", "TitleAttr"},
        {5, "ITitleAttr", "ITitleAttr"}, {6, "SelectorAttr", "SelectorAttr"},
        {8, "BurstMenu", "BurstMenu"}, {9, "ChatterMenu", "ChatterMenu"},
        {10, "WhistleMenu", "WhistleMenu"},
    }};
    // cfgc reads record 0's keywords into every window record; the Fon and
    // Dial attributes into their own record, and no Fon or Dial menu switch.
    constexpr std::size_t attributes = 8;
    // The first eight lines are attributes read as numbers, and the last three are menu toggles
    // that exist for record 0 only on the cfgc side.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [byte, stem, fon_dial_stem] = expected[i];
        const bool attribute = i < attributes;
        const field_row& general = window_rows(window_general)[i];
        const field_row& fon = window_rows(window_fon)[i];
        const field_row& dial = window_rows(window_dial)[i];
        // A row's offset is its record's start plus the byte; for example DisplayATTR, byte 7, is
        // at 71, 4439 and 4530.
        EXPECT_EQ(general.offset, 64 + byte);
        EXPECT_EQ(fon.offset, 4432 + byte);
        EXPECT_EQ(dial.offset, 4523 + byte);
        EXPECT_EQ(general.cfgd_keyword, stem);
        EXPECT_EQ(fon.cfgd_keyword, std::string("Fon") + fon_dial_stem);
        EXPECT_EQ(dial.cfgd_keyword, std::string("Dial") + fon_dial_stem);
        EXPECT_EQ(general.cfgc_keyword, stem);
        EXPECT_EQ(fon.cfgc_keyword, attribute ? fon.cfgd_keyword : "");
        EXPECT_EQ(dial.cfgc_keyword, attribute ? dial.cfgd_keyword : "");
        EXPECT_EQ(general.reading, attribute ? cfgc_reading::window_general_byte : cfgc_reading::window_general_flag);
        EXPECT_EQ(fon.reading, attribute ? cfgc_reading::nocase_byte : cfgc_reading::none);
        EXPECT_EQ(dial.reading, fon.reading);
        for (const field_row* row : {&general, &fon, &dial}) {
            EXPECT_EQ(row->format, attribute ? value_format::number : value_format::toggle);
            // All three records take their default from the same window_default byte.
            EXPECT_EQ(row->default_number, window_default[byte]) << row->cfgd_keyword;
        }
    }
    // The assembler's Fon/Dial order: BorderAttr, BorderType, TitleAttr,
    // ITitleAttr, SelectorAttr, LeftFieldAttr, RightFieldAttr, DisplayAttr.
    std::vector<int> bytes;
    // The lookup order indexes window_keyed_bytes; the expected bytes 0, 1, 4, 5, 6, 2, 3, 7 are
    // the record bytes of the names listed above, in that order.
    for (auto index : window_fon_dial_lookup_order) bytes.push_back(window_keyed_bytes[index].byte);
    EXPECT_EQ(bytes, (std::vector<int>{0, 1, 4, 5, 6, 2, 3, 7}));
}

// Builds the options block as the assembler would from an empty control file and compares it, byte
// by byte, with the golden block.
TEST(OptionsBlock, DefaultWithFileNamesAndPortsIsTheRecordOfAnEmptyControlFile) {
    // options_default is the assembler's starting block, made of the rows'
    // defaults and the unnamed bytes; the options stage adds the file names
    // and the port-table stage the ports. The result is the block of a
    // record assembled from an empty control file.
    auto block = options_default;
    // options_index turns a record offset into an index into the block; only the name's characters
    // are copied, with no terminator.
    for (const auto& name : fixed_file_names)
        std::copy(name.text.begin(), name.text.end(), block.begin() + options_index(name.offset));
    // The phone list name comes from the FONFILE row's default text, "KES.FON", written at that
    // row's offset.
    const field_row& phone_list = option_by_cfgc_keyword("FONFILE");
    std::copy(phone_list.default_text.begin(), phone_list.default_text.end(),
              block.begin() + options_index(phone_list.offset));
    for (std::size_t i = 0; i < serial_port_table.size(); ++i) {
        // Port i occupies four bytes starting at 4 × i, with io_base first and irq after it, each
        // stored low byte first.
        put_u16le(block, options_index(serial_port_table_offset) + 4 * i, serial_port_table[i].io_base);
        put_u16le(block, options_index(serial_port_table_offset) + 4 * i + 2, serial_port_table[i].irq);
    }

    const auto expected = golden::hex_bytes("options_block.hex");
    // With one map key per offset, this size check makes the golden file cover every byte of the
    // block.
    ASSERT_EQ(expected.size(), options_size);
    for (const auto& [offset, byte] : expected)
        EXPECT_EQ(block[options_index(static_cast<std::uint16_t>(offset))], byte) << "offset " << offset;
}

// Golden rows read as offset, width, cfgd keyword and cfgc keyword; cfgd keywords must match
// exactly, and cfgc keywords only when both are upper-cased.
TEST(OptionsBlock, KeyedFieldsMatchTheFieldTable) {
    std::set<std::tuple<int, int, std::string, std::string>> expected, actual;
    for (const auto& row : golden::columns("option_fields.txt"))
        expected.emplace(std::stoi(row[0]), std::stoi(row[1]), row[2], folded(row[3]));
    for (const auto& field : all_option_fields())
        actual.emplace(field.offset, field.width, or_dash(field.cfgd_keyword), folded(or_dash(field.cfgc_keyword)));
    EXPECT_EQ(actual, expected);
}

// For the three exact readings the stored keyword must already be upper case, so folding it must
// leave it unchanged.
TEST(OptionsBlock, ExactSearchesLookForTheUpperCaseForm) {
    // The control text holds first words in upper case: a case-sensitive
    // search must look for that form.
    for (const auto* row : options_stage_order) {
        if (row->reading == cfgc_reading::exact_flag || row->reading == cfgc_reading::exact_byte ||
            row->reading == cfgc_reading::exact_word) {
            EXPECT_EQ(row->cfgc_keyword, folded(row->cfgc_keyword));
        }
    }
}

TEST(OptionsBlock, LimitsOfTheReadingsAndThePhoneListDefault) {
    // The cfgc keywords passed here are looked up by their own spelling, such as "Port" and
    // "IEMSI_Requests", next to upper-case ones.
    EXPECT_EQ(option_by_cfgc_keyword("Port").read_limit, 4);         // ports 1 to 4
    EXPECT_EQ(option_by_cfgc_keyword("SCRLBAKBUF").read_limit, 64);  // at most 64 stored
    EXPECT_EQ(option_by_cfgc_keyword("SCRLBAKBUF").reading, cfgc_reading::exact_word);
    EXPECT_EQ(option_by_cfgc_keyword("FONFILE").reading, cfgc_reading::line_file_name);
    EXPECT_EQ(option_by_cfgc_keyword("FONFILE").default_text, "KES.FON");
    EXPECT_EQ(option_by_cfgc_keyword("IEMSI_Requests").reading, cfgc_reading::line_request_words);
}

// The same set comparison as for the option fields, this time over every text field table.
TEST(TextFields, OffsetsWidthsAndKeywordsMatchTheFieldTables) {
    std::set<std::tuple<int, int, std::string, std::string>> expected, actual;
    for (const auto& row : golden::columns("text_fields.txt"))
        expected.emplace(std::stoi(row[0]), std::stoi(row[1]), row[2], folded(row[3]));
    for (const auto& field : all_text_fields())
        actual.emplace(field.offset, field.width, or_dash(field.cfgd_keyword), folded(or_dash(field.cfgc_keyword)));
    EXPECT_EQ(actual, expected);
    // The IEMSI software name is a fixed text, not a keyed field, placed at 5605.
    EXPECT_EQ(iemsi_software_name.offset, 5605);
    EXPECT_EQ(iemsi_software_name.text, "Kestrel");
}

// Derives each field's expected reading, format and limits from its cfgd keyword alone, so a table
// row that breaks the naming pattern fails here.
TEST(TextFields, ConversionsFormatsAndFetchLimits) {
    for (const auto& field : all_text_fields()) {
        const auto name = or_dash(field.cfgd_keyword);
        const bool trigger = name.starts_with("AutoDnld_") || name.starts_with("AutoLogOn_") ||
                             name.starts_with("AutoAnswer_");
        EXPECT_EQ(field.reading == cfgc_reading::line_trigger, trigger) << name;
        // For example an AutoAnswer_ field expects a read limit of 19, a line_directory field 67,
        // and any other field 0.
        EXPECT_EQ(field.read_limit, trigger ? 19 : field.reading == cfgc_reading::line_directory ? 67 : 0) << name;
        const bool escaped = name.starts_with("AutoDnld_") || name.starts_with("AutoLogOn_") ||
                             name.starts_with("AutoMacro_") || name.starts_with("AutoLMacro_") ||
                             name == "PreAutoM" || name == "PostAutoM";
        EXPECT_EQ(field.format, escaped ? value_format::escaped_text : value_format::text) << name;
        // Fields start from default_fetch_limit, and the later if statements override it; a name
        // matching several of them takes the last one that applies.
        std::uint16_t limit = default_fetch_limit;
        if (name.ends_with("MailMacro") || name == "ProgramStartMacro" || name == "MailOnlyMacro") limit = 80;
        if (name == "LongDistanceDef_A") limit = 10;
        if (name.starts_with("DialModifier_")) limit = 16;
        EXPECT_EQ(field.fetch_limit, limit) << name;
    }
    // Every directory field has a make limit of 68, one more than its read limit of 67.
    for (const auto& field : directory_fields) EXPECT_EQ(field.make_limit, 68) << field.offset;
    std::vector<std::string> order;
    // directory_stage_order indexes directory_fields, and the expected list is the order of the
    // stage's cfgc keywords.
    for (auto index : directory_stage_order) order.emplace_back(directory_fields[index].cfgc_keyword);
    EXPECT_EQ(order, (std::vector<std::string>{"FONDIR", "CAPTURES", "TERMKEY", "NODELIST", "MAILIN",
                                               "MAILOUT", "DNLDDIR", "SCRIPTS"}));
}

// The user menu table is menus laid end to end, each of user_menu_rows_per_menu rows, with the
// title row first.
TEST(UserMenus, TitlesAndEntriesOfTheFiveMenus) {
    ASSERT_EQ(user_menu_fields.size(), user_menu_count * user_menu_rows_per_menu);
    for (std::uint16_t menu = 1; menu <= user_menu_count; ++menu) {
        // Menus are numbered from 1, so menu 1's title is row 0 and menu 2's title is row
        // user_menu_rows_per_menu.
        const auto& title = user_menu_fields[(menu - 1) * user_menu_rows_per_menu];
        EXPECT_EQ(title.cfgd_keyword, "User_" + std::to_string(menu) + "_Title");
        EXPECT_EQ(title.reading, cfgc_reading::line_menu_title);
        EXPECT_EQ(title.default_text, "User Menu #" + std::to_string(menu));
    }
    EXPECT_EQ(user_menu_offset(5), 33704);
    // The expected offset is given as a sum, 30844 + 615 + 20 = 31479.
    EXPECT_EQ(user_menu_macro_offset(1, 6), 30844 + 615 + 20);
}

// Golden lines read as slot number, offset, cfgd keyword and cfgc keyword; the slot column must
// equal the line's own position.
TEST(KeyTable, KeywordsOfEverySlot) {
    const auto expected = golden::columns("key_keywords.txt");
    // One golden line per slot, so a missing or extra line fails before any slot is indexed.
    ASSERT_EQ(expected.size(), key_slot_count);
    for (std::uint16_t slot = 0; slot < key_slot_count; ++slot) {
        EXPECT_EQ(std::stoi(expected[slot][0]), slot);
        EXPECT_EQ(key_slot_offset(slot), std::stoi(expected[slot][1]));
        EXPECT_EQ(key_slots[slot].cfgd, expected[slot][2]) << slot;
        // The cfgc keywords compare case-insensitively, while the cfgd keywords must match
        // exactly.
        EXPECT_EQ(folded(key_slots[slot].cfgc), folded(expected[slot][3])) << slot;
    }
    EXPECT_EQ(key_table_size, 11120);
}

TEST(KeyTable, OrdersOfTheKeyStageAndTheFourKeySections) {
    // Expands each range from first to last inclusive into the slots' keywords, cfgc or cfgd as
    // chosen.
    auto walk = [](std::span<const key_slot_range> ranges, bool cfgc) {
        std::vector<std::string> words;
        for (const auto& range : ranges)
            for (int slot = range.first; slot <= range.last; ++slot)
                words.emplace_back(cfgc ? key_slots[slot].cfgc : key_slots[slot].cfgd);
        return words;
    };
    // One word per suffix character; for example family("ALT-", "12") gives "ALT-1" and "ALT-2".
    auto family = [](const std::string& prefix, std::string_view suffixes) {
        std::vector<std::string> words;
        for (char c : suffixes) words.push_back(prefix + c);
        return words;
    };
    // Gives prefix + "F1" through prefix + "F12".
    auto fkeys = [](const std::string& prefix) {
        std::vector<std::string> words;
        for (int n = 1; n <= 12; ++n) words.push_back(prefix + "F" + std::to_string(n));
        return words;
    };
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const auto letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::vector<std::string> other{"Home", "Up", "PgUp", "GreyMinus", "Left", "Right",
                                         "GreyPlus", "End", "Down", "PgDn", "Ins", "Del"};
    // The Alt section lists the letters first, then the top row of digits, minus and equals.
    EXPECT_EQ(walk(alt_key_section, false), join({family("ALT-", letters), family("ALT-", "1234567890-=")}));
    EXPECT_EQ(walk(ctrl_key_section, false),
              join({family("CTRL-", letters),
                    {"CTRL-2", "CTRL-6", "CTRL--", "CTRL-BkSp", "CTRL-[", "CTRL-]", "CTRL-Enter", "CTRL-\\",
                     "CTRL-PrtSc", "CTRL-Home", "CTRL-PgUp", "CTRL-Left", "CTRL-Right", "CTRL-End", "CTRL-PgDn"}}));
    EXPECT_EQ(walk(other_key_section, false), other);
    // The function key section goes plain, SHIFT, CTRL, ALT.
    EXPECT_EQ(walk(function_key_section, false), join({fkeys(""), fkeys("SHIFT-"), fkeys("CTRL-"), fkeys("ALT-")}));

    // The key stage reads cfgc keywords, upper-cased here; compared with the sections it spells
    // symbols as words, such as CTRL-MINUS for CTRL--, and orders the function keys plain, ALT,
    // CTRL, SHIFT.
    auto stage = walk(key_stage_order, true);
    for (auto& word : stage) word = folded(word);
    std::vector<std::string> other_upper;
    for (const auto& word : other) other_upper.push_back(folded(word));
    EXPECT_EQ(stage, join({family("ALT-", letters), family("ALT-", "1234567890-="), family("CTRL-", letters),
                           {"CTRL-2", "CTRL-6", "CTRL-MINUS", "CTRL-BKSP", "CTRL-LBRKT", "CTRL-RBRKT",
                            "CTRL-ENTER", "CTRL-SLASH", "CTRL-PRTSC", "CTRL-HOME", "CTRL-PGUP", "CTRL-LEFT",
                            "CTRL-RIGHT", "CTRL-END", "CTRL-PGDN"},
                           other_upper, fkeys(""), fkeys("ALT-"), fkeys("CTRL-"), fkeys("SHIFT-")}));
}
