#include "assembler/prm_writer.h"

#include <algorithm>
#include <span>

#include "assembler/error_box.h"
#include "record/key_table.h"
#include "support/console.h"
#include "support/dos.h"
#include "support/text.h"

namespace {

constexpr std::uint16_t name_limit = 67;  // 66 characters and a NUL


// Prints the recorded DOS error, if any. The text is taken first: every
// console write clears the record.
void print_pending_error() {
    if (const char* const reason = last_dos_error.text; reason != nullptr) console_print_line(reason);
}

// Ends a staged write that came out short: the old file stays as it was.
// A write that DOS refused has its reason recorded; a short count without
// one means the disk is full.
void abandon_short_write(dos_handle handle) {
    const char* const reason = last_dos_error.text;
    file_abandon(handle);
    console_print_line(reason != nullptr ? std::string_view(reason) : disk_full_text);
}

}  // namespace

mem_block prm_alloc() {
    const mem_block block = mem_alloc(prm_assembler_block);
    if (block == 0) return 0;
    prm_record(mem_bytes(block)).fill(0, prm_size, 0);
    return block;
}

prm_save_result prm_save(prm_record& record, const char* start_directory) {
    std::array<char, 160> path{};
    text_copy_max(path.data(), start_directory, path.size());
    text_append_max(path.data(), "\\KES.PRM", path.size());
    console_print("\r\nWriting file:");
    console_print(path.data());

    dos_handle handle = file_create_staged(path.data(), attribute_normal);
    if (handle == 0) {
        print_pending_error();
        return {0, 0};
    }

    const std::span<const std::uint8_t> image = record.image();
    const std::uint16_t written = file_write(image.data(), static_cast<std::uint16_t>(image.size()), handle);
    if (written != prm_size) {
        abandon_short_write(handle);
        handle = 0;
    }

    kbd_save(record, "KES_DEF.KBD");
    return {written, handle};
}

void prm_file_close(dos_handle handle) {
    if (handle == 0) return;
    if (file_commit(handle) == 0) print_pending_error();
}

int kbd_save(prm_record& record, const char* name) {
    if (name[0] == '\0') return 0;
    console_print("\r\nWriting file:");
    console_print(name);
    console_print("\r\n");

    std::array<char, 80> path{};
    text_append_max(path.data(), name, name_limit);

    // A keyboard file that cannot be created is said as for KES.PRM; its
    // "Writing file:" line has ended already.
    const dos_handle handle = file_create_staged(path.data(), attribute_normal);
    if (handle == 0) {
        if (const char* const reason = last_dos_error.text; reason != nullptr) console_print(reason);
        return 0;
    }

    const std::span<const std::uint8_t> table = record.bytes(key_table_base, key_table_size);
    const std::uint16_t written = file_write(table.data(), static_cast<std::uint16_t>(table.size()), handle);
    const bool refused = last_dos_error.code != 0;
    dos_error_box(record, "");  // shows the write's DOS error, if any

    if (written == key_table_size) {
        if (file_commit(handle) == 0) dos_error_box(record, "");
    } else {
        file_abandon(handle);
        // The "Writing file:" line of the keyboard file ends its own line.
        if (!refused) console_print(disk_full_text);
    }
    return 0;
}
