/*
 * Finds the bytes of the record that no catalogue field covers and reports them as ranges. owners
 * builds a per-byte table of the covering field's index once, and both areas_without_keyword and
 * field_at read it. areas_without_keyword splits the record by map rows, the window table into one
 * piece per window record, and collects the runs of uncovered bytes inside each piece, so no range
 * crosses two pieces. Both tables are built on the first call and kept afterwards.
 */
#include "inspector/record_areas.h"

#include <array>

#include "record/prm_image.h"
#include "record/window_record.h"

namespace {

constexpr std::int16_t no_field = -1;

// For every byte of the record, the index of the catalogue field that holds it.
const std::array<std::int16_t, prm_size>& owners() {
    // Built on the first call only; later calls return the same table.
    static const auto table = [] {
        std::array<std::int16_t, prm_size> owner{};
        owner.fill(no_field);
        const auto& fields = field_catalogue();
        // Where fields overlap, the later field in the catalogue owns the byte; bytes at or past
        // prm_size are skipped.
        for (std::size_t i = 0; i < fields.size(); ++i)
            for (std::size_t at = fields[i].offset; at < std::size_t{fields[i].offset} + fields[i].width && at < prm_size;
                 ++at)
                owner[at] = static_cast<std::int16_t>(i);
        return owner;
    }();
    return table;
}

}  // namespace

const std::vector<record_area>& areas_without_keyword() {
    static const std::vector<record_area> areas = [] {
        std::vector<record_area> found;
        const auto& owner = owners();
        // The pieces: the rows of the map, the window table one record a piece.
        struct piece {
            std::uint32_t offset, length;
            std::string name;
        };
        std::vector<piece> pieces;
        for (const prm_map_row& row : prm_map) {
            if (row.offset != window_base) {
                pieces.push_back({row.offset, row.length, std::string(row.contents)});
                continue;
            }
            for (std::uint16_t window = 0; window < window_count; ++window)
                pieces.push_back({window_offset(window), window_size,
                                  std::string(row.contents) + ", record " + std::to_string(window)});
        }
        for (const piece& part : pieces) {
            const std::uint32_t end = part.offset + part.length;
            for (std::uint32_t at = part.offset; at < end;) {
                if (owner[at] != no_field) {
                    ++at;
                    continue;
                }
                std::uint32_t last = at;
                while (last + 1 < end && owner[last + 1] == no_field) ++last;
                found.push_back({static_cast<std::uint16_t>(at), static_cast<std::uint16_t>(last), part.name});
                at = last + 1;
            }
        }
        return found;
    }();
    return areas;
}

const field_row* field_at(std::uint16_t offset) {
    if (offset >= prm_size) return nullptr;
    const std::int16_t index = owners()[offset];
    // A covered offset gives its catalogue row; an uncovered one, or one past the record, gives
    // nullptr.
    return index == no_field ? nullptr : &field_catalogue()[static_cast<std::size_t>(index)];
}
