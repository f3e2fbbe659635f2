#include "assembler/directory_creation.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "assembler/directory_mark.h"
#include "assembler/error_box.h"
#include "record/text_fields.h"
#include "support/dos.h"
#include "support/text.h"

namespace {

bool is_separator(char byte) { return byte == '\\' || byte == '/'; }

// The text of a directory field, at most its make limit of characters.
std::array<char, directory_made_characters + 1> field_path(const prm_record& record, const field_row& field) {
    std::array<char, directory_made_characters + 1> path{};
    const std::string_view text =
        record.text(field.offset, std::min<std::size_t>({field.make_limit, field.width, directory_made_characters}));
    std::copy(text.begin(), text.end(), path.begin());
    return path;
}

}  // namespace

// Changes to the path and back. A drive the path names keeps its own
// current directory too.
bool directory_exists(const char* path) {
    directory_mark mark;
    if (!mark.held()) return false;  // the walk reports it
    if (path[0] != '\0' && path[1] == ':') {
        const std::array<char, 3> drive{path[0], ':', '\0'};
        dir_change(drive.data());  // selects the drive, when it is one
        mark.note_named_drive();
    }
    return dir_change(path) != nullptr;
}

bool enter_or_make_directory(const char* path) {
    if (dir_change(path) != nullptr) return true;
    dir_make(path);
    return false;
}

bool make_directory_path(prm_record& record, const char* path) {
    directory_mark mark;
    if (!mark.held()) {
        dos_error_box(record, path);
        return false;
    }

    // A colon at the very start names no drive: there is no letter before it.
    if (const char* colon = text_find_char(path, ':'); colon != nullptr && colon != path) {
        const auto drive = static_cast<std::uint8_t>(char_upper(colon[-1]) - 'A');
        if (drive_select(drive) == 0) {
            dos_error_box(record, path);
            return false;
        }
        mark.note_named_drive();
    }

    // Every level is resolved from where the walk began: a level that was
    // entered is left again before the next one, so that relative and
    // drive-relative paths name the same directories at every step.
    std::array<char, 70> prefix{};
    std::size_t length = 0;
    for (const char* next = path; *next != '\0'; ++next) {
        if (is_separator(*next)) {
            prefix[length] = '\0';
            if (enter_or_make_directory(prefix.data())) mark.return_to_base();
        }
        if (length + 1 >= prefix.size()) {
            dos_error_box(record, path);
            return false;
        }
        prefix[length++] = *next;
    }
    prefix[length] = '\0';
    enter_or_make_directory(prefix.data());
    return mark.return_to_start() != nullptr;
}

void ensure_directories(prm_record& record) {
    if (record.image().empty()) return;
    for (const field_row& field : directory_fields) {
        const auto path = field_path(record, field);
        if (!directory_exists(path.data())) make_directory_path(record, path.data());
    }
}
