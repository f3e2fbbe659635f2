// The built-in texts, the logo and the banner field against golden data
// written out by hand from the record's documented texts, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "golden.h"
#include "record/prm_layout.h"

namespace {

// An image holding only the built-in texts, stored the way the assembler
// stores them: each text cut to its slot and terminated.
std::vector<std::uint8_t> image_of_builtin_texts() {
    std::vector<std::uint8_t> image(prm_size, 0);
    for (const auto* area : builtin_areas)
        for (const auto& row : area->rows) {
            const auto at = builtin_slot_offset(*area, row.slot);
            std::copy(row.text.begin(), row.text.end(), image.begin() + at);
            image[at + row.text.size()] = 0;
        }
    return image;
}

}  // namespace

TEST(BuiltinTexts, EverySlotHoldsItsTextAndAllOtherBytesOfTheAreasAreZero) {
    auto image = image_of_builtin_texts();
    const auto expected = golden::lines("builtin_areas.txt");
    ASSERT_EQ(expected.size(), 259u);  // 25 + 10 + 17 + 58 + 119 + 30
    for (const auto& line : expected) {
        const auto tab = line.find('\t');
        const auto offset = std::stoul(line.substr(0, tab));
        const auto text = line.substr(tab + 1);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[offset])), text) << "offset " << offset;
        // Blank out the text and its terminator: what is left must be zero.
        std::fill_n(image.begin() + offset, text.size() + 1, 0xEE);
    }
    for (const auto* area : builtin_areas) {
        for (std::uint32_t i = area->base; i < area->base + std::uint32_t{area->width} * area->slots; ++i) {
            if (image[i] != 0xEE) {
                EXPECT_EQ(image[i], 0) << "offset " << i;
            }
        }
    }
}

TEST(BuiltinTexts, SlotsThatStayZero) {
    auto named = [](const builtin_area& area, std::uint16_t slot) {
        return std::any_of(area.rows.begin(), area.rows.end(),
                           [&](const builtin_text& row) { return row.slot == slot && !row.text.empty(); });
    };
    EXPECT_FALSE(named(macro_command_names, 32));
    EXPECT_FALSE(named(macro_command_names, 72));
    for (std::uint16_t slot : {3, 4, 8, 9, 13, 14, 18, 19, 23, 24, 28, 29, 32, 33, 34})
        EXPECT_FALSE(named(utility_commands, slot)) << slot;
    // Slot 32 of the utility commands is stored as the empty text.
    EXPECT_TRUE(std::any_of(utility_commands.rows.begin(), utility_commands.rows.end(),
                            [](const builtin_text& row) { return row.slot == 32 && row.text.empty(); }));
}

TEST(BuiltinTexts, LongestTextsFillTheirSlotsUpToTheTerminator) {
    // "ANSI364.KTS" and "ANSIBBS.KTS" take all 11 characters of a 12-byte slot.
    EXPECT_EQ(key_translation_names.rows[1].text.size(), 11u);
    EXPECT_EQ(key_translation_names.rows[3].text.size(), 11u);
    // The help lines with a quoted word hold a plain double quote.
    EXPECT_EQ(help_lines.rows[8].text, "Script Learn,-DoziRavuduRir(tm), mode toggle \"On/Off\"");
}

TEST(Logo, PictureOfNineLinesOfBlocksAndBlanks) {
    EXPECT_EQ(logo_view.size(), 547u);
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < logo_view.size(); ++i) {
        if (logo_view[i] == '\r') {
            ASSERT_EQ(logo_view.at(i + 1), '\n');
            lines.push_back(current);
            current.clear();
            ++i;
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(logo_view[i]);
        EXPECT_TRUE(byte == ' ' || (byte >= 219 && byte <= 223)) << "character " << i;
        current += logo_view[i];
    }
    lines.push_back(current);  // no CR LF after the last line
    ASSERT_EQ(lines.size(), 9u);
    std::size_t shortest = 1000, longest = 0;
    for (const auto& line : lines) {
        shortest = std::min(shortest, line.size());
        longest = std::max(longest, line.size());
    }
    EXPECT_EQ(shortest, 39u);
    EXPECT_EQ(longest, 72u);
    EXPECT_EQ(logo_text[547], '\0');
}

TEST(Logo, PackedFormFillsTheFourHundredBytesExactly) {
    std::array<char, rle_output_size> packed{};
    const auto length = rle_pack_into(logo_view, packed);
    EXPECT_EQ(length, 399u);
    EXPECT_EQ(packed[399], '\0');
    EXPECT_EQ(std::find(packed.begin(), packed.begin() + 399, '\0'), packed.begin() + 399)
        << "no zero byte before the terminator";

    std::array<char, rle_work_size> expanded{};
    const auto result = rle_expand(std::span(reinterpret_cast<const std::uint8_t*>(packed.data()), 400), expanded);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(std::string_view(expanded.data(), *result), logo_view);
}

TEST(Banner, SignatureByteThenOneLineNamingTheProductAndVersion) {
    EXPECT_EQ(prm_banner_offset, 43584);
    EXPECT_EQ(static_cast<std::uint8_t>(prm_banner[0]), 0xFB);
    const auto line = prm_banner.substr(1);
    EXPECT_NE(line.find("Kestrel"), std::string_view::npos);
    EXPECT_NE(line.find("1.86"), std::string_view::npos);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos);
    EXPECT_LE(prm_banner.size() + 1, prm_banner_size);
}
