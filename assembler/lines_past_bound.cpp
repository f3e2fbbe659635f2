#include "assembler/lines_past_bound.h"

#include <cstring>

namespace {

bool is_blank(char byte) { return byte == ' ' || byte == '\t'; }

// The next `byte` in [from, end), found once and kept until passed: each
// search of a piece goes over its bytes once, whatever its lines.
struct next_of {
    char byte;
    const char* found = nullptr;
    const char* searched_to = nullptr;

    const char* from(const char* position, const char* end) {
        if (found != nullptr && found >= position) return found;
        if (searched_to == end && found == nullptr) return nullptr;
        found = static_cast<const char*>(std::memchr(position, byte, static_cast<std::size_t>(end - position)));
        searched_to = end;
        return found;
    }
};

}  // namespace

void lines_past_bound::begin(std::span<const char> held) {
    *this = lines_past_bound{};
    // Where the bound lies: after the last byte held.
    for (const char byte : held) {
        if (byte == '\n' && after_cr_) {
            after_cr_ = false;
            continue;
        }
        after_cr_ = byte == '\r';
        if (byte == '\r' || byte == '\n') {
            ++line_;
            column_ = 1;
            undecided_ = true;
            continue;
        }
        ++column_;
        if (!is_blank(byte)) undecided_ = false;
    }
    bound_line = line_;
    bound_column = column_;
}

void lines_past_bound::take(std::span<const char> piece) {
    if (!piece.empty()) goes_on = true;
    const char* next = piece.data();
    const char* const end = next + piece.size();
    next_of feed{'\n'};
    next_of carriage_return{'\r'};
    while (next < end) {
        const char byte = *next;
        if (byte == '\n' && after_cr_) {  // the LF of a CR LF
            after_cr_ = false;
            ++next;
            continue;
        }
        after_cr_ = false;
        if (undecided_ && byte != '\r' && byte != '\n') {
            // A line's first word past the bound, or its comment.
            if (!is_blank(byte)) {
                undecided_ = false;
                if (byte != ';') {
                    if (keyword_lines++ == 0) {
                        first_line = line_;
                        first_column = column_;
                    }
                    last_line = line_;
                }
            }
            ++column_;
            ++next;
            continue;
        }
        // The rest of a line matters only for where it ends.
        const char* const lf = feed.from(next, end);
        const char* const cr = carriage_return.from(next, end);
        const char* const line_end = cr != nullptr && (lf == nullptr || cr < lf) ? cr : lf;
        if (line_end == nullptr) {
            column_ += static_cast<std::size_t>(end - next);
            return;
        }
        ++line_;
        column_ = 1;
        undecided_ = true;
        after_cr_ = *line_end == '\r';
        next = line_end + 1;
    }
}
