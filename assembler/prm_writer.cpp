#include "assembler/prm_writer.h"

#include <algorithm>
#include <span>

#include "assembler/error_box.h"
#include "record/key_table.h"
#include "record/prm_image.h"
#include "support/console.h"
#include "support/text.h"

std::array<char, 70> start_directory{};

namespace {

constexpr std::uint16_t name_limit = 67;  // 66 characters and a NUL

std::array<char, 160> prm_path{};
std::array<char, 80> kbd_path{};
dos_handle prm_file_handle = 0;
dos_handle kbd_file_handle = 0;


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

std::uint16_t prm_alloc() {
    const mem_block block = mem_alloc(prm_assembler_block);
    if (block == 0) return 0;
    prm_segment = block;
    const std::span<std::uint8_t> image = prm_image();
    std::fill(image.begin(), image.end(), std::uint8_t{0});
    return prm_assembler_block;
}

std::uint16_t prm_save() {
    text_copy_max(prm_path.data(), start_directory.data(), prm_path.size());
    text_append_max(prm_path.data(), "\\KES.PRM", prm_path.size());
    console_print("\r\nWriting file:");
    console_print(prm_path.data());

    prm_file_handle = file_create_staged(prm_path.data(), attribute_normal);
    if (prm_file_handle == 0) {
        print_pending_error();
        return 0;
    }

    const std::uint16_t written = file_write(prm_image().data(), prm_size, prm_file_handle);
    if (written != prm_size) {
        abandon_short_write(prm_file_handle);
        prm_file_handle = 0;
    }

    kbd_save("KES_DEF.KBD");
    return written;
}

void prm_file_close() {
    if (prm_file_handle == 0) return;
    if (file_commit(prm_file_handle) == 0) print_pending_error();
    prm_file_handle = 0;
}

int kbd_save(const char* name) {
    if (name[0] == '\0') return 0;
    console_print("\r\nWriting file:");
    console_print(name);
    console_print("\r\n");

    kbd_path[0] = '\0';
    text_append_max(kbd_path.data(), name, name_limit);

    kbd_file_handle = file_create_staged(kbd_path.data(), attribute_normal);
    if (kbd_file_handle == 0) return 0;

    const std::span<const std::uint8_t> table =
        prm_image().subspan(key_table_base, key_table_size);
    const std::uint16_t written = file_write(table.data(), key_table_size, kbd_file_handle);
    const bool refused = last_dos_error.code != 0;
    dos_error_box("");  // shows the write's DOS error, if any

    if (written == key_table_size) {
        if (file_commit(kbd_file_handle) == 0) dos_error_box("");
    } else {
        file_abandon(kbd_file_handle);
        // The "Writing file:" line of the keyboard file ends its own line.
        if (!refused) console_print(disk_full_text);
    }
    kbd_file_handle = 0;
    return 0;
}
