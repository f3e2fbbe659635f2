// What one assembly of a control file read and looked up, kept so that every
// line can be accounted for afterwards (cfgi check, cfgc's end-of-run hint)
// without reading or parsing the file a second time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/control_text.h"
#include "assembler/lines_past_bound.h"

// One lookup as the parse pass made it.
struct lookup_event {
    lookup_kind kind;
    std::string word;
    std::optional<std::size_t> found;
};

// Collects the lookups of a parse pass, in order.
class lookup_log : public lookup_observer {
public:
    void looked_up(lookup_kind kind, std::string_view word, std::optional<std::size_t> found) override {
        events_.push_back({kind, std::string(word), found});
    }
    const std::vector<lookup_event>& events() const { return events_; }

private:
    std::vector<lookup_event> events_;
};

struct control_read_trace {
    std::vector<char> file;                // the control file's bytes that cfgc reads, as they are on disk
    std::vector<char> read;                // the file as read (a lone LF as CR LF), cut at the bound
    std::vector<std::uint32_t> read_from;  // for each byte of `read`, its place in `file`
    std::size_t taken = 0;                 // the bytes of the file that were read (all of `file`)
    lines_past_bound past_bound;           // the lines after them, counted
    std::vector<std::uint32_t> origin;     // for each byte of the control text, its place in `read`
    lookup_log lookups;                    // every lookup of the parse pass
};
