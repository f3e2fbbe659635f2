#include "platform/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/host_calls.h"
#include "platform/host_state.h"
#include "platform/interrupts.h"
#include "platform/terminal.h"

namespace {

constexpr int escape_timeout_ms = 50;  // a lone Esc: nothing follows within this
constexpr int idle_sleep_ms = 10;
constexpr std::size_t longest_sequence = 16;

// --- scan codes of the PC keyboard (set 1, as the BIOS reports them)

constexpr std::uint8_t scan_home = 0x47, scan_up = 0x48, scan_page_up = 0x49, scan_left = 0x4B,
                       scan_right = 0x4D, scan_end = 0x4F, scan_down = 0x50, scan_page_down = 0x51,
                       scan_insert = 0x52, scan_delete = 0x53, scan_tab = 0x0F;

// F1..F12, plain and with Shift, Ctrl and Alt.
constexpr std::array<std::uint8_t, 12> scan_f{0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x85, 0x86};
constexpr std::array<std::uint8_t, 12> scan_shift_f{0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x87, 0x88};
constexpr std::array<std::uint8_t, 12> scan_ctrl_f{0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x89, 0x8A};
constexpr std::array<std::uint8_t, 12> scan_alt_f{0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x8B, 0x8C};

// The character keys of a US keyboard, row by row: the scan code of the
// first key of the row, the row unshifted and shifted.
struct key_row {
    std::uint8_t first_scan;
    std::string_view plain;
    std::string_view shifted;
};
constexpr std::array<key_row, 5> key_rows{{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
}};

// The scan code of the key that types `c`; 0 when no key types it.
std::uint8_t scan_of_char(char c) {
    for (const auto& row : key_rows) {
        if (auto at = row.plain.find(c); at != std::string_view::npos) return static_cast<std::uint8_t>(row.first_scan + at);
        if (auto at = row.shifted.find(c); at != std::string_view::npos) return static_cast<std::uint8_t>(row.first_scan + at);
    }
    return 0;
}

constexpr std::uint16_t key_word(std::uint8_t scan, std::uint8_t character) {
    return static_cast<std::uint16_t>(scan << 8 | character);
}
constexpr std::uint16_t extended(std::uint8_t scan) { return key_word(scan, 0); }

// F1..F12 (index 0..11) with an xterm modifier parameter (1 none, 2 Shift,
// 3 Alt, 5 Ctrl, and their sums); Ctrl wins over Alt over Shift.
std::uint16_t function_key(std::size_t index, unsigned modifier) {
    const unsigned bits = modifier > 1 ? modifier - 1 : 0;
    if (bits & 4) return extended(scan_ctrl_f[index]);
    if (bits & 2) return extended(scan_alt_f[index]);
    if (bits & 1) return extended(scan_shift_f[index]);
    return extended(scan_f[index]);
}

// Alt with a character key: the digits row has scan codes of its own.
std::uint16_t alt_key(char c) {
    constexpr std::string_view digits_row = "1234567890-=";
    if (auto at = digits_row.find(c); at != std::string_view::npos) return extended(static_cast<std::uint8_t>(0x78 + at));
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || c == '[' || c == ']' || c == ';' || c == '\'' || c == '`' || c == '\\' ||
        c == ',' || c == '.' || c == '/')
        return extended(scan_of_char(c));
    return 0;
}

// "1;5" into up to two numbers (missing ones are 1).
struct csi_parameters {
    unsigned first = 1;
    unsigned second = 1;
};
csi_parameters parse_parameters(std::string_view text) {
    csi_parameters result;
    unsigned* target = &result.first;
    unsigned value = 0;
    bool any = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (value < 1000) value = value * 10 + static_cast<unsigned>(c - '0');
            any = true;
        } else if (c == ';') {
            if (any) *target = value;
            if (target == &result.second) return result;
            target = &result.second;
            value = 0;
            any = false;
        }
    }
    if (any) *target = value;
    return result;
}

std::uint16_t decode_tilde(unsigned number, unsigned modifier) {
    switch (number) {
        case 1: case 7: return extended(scan_home);
        case 2: return extended(scan_insert);
        case 3: return extended(scan_delete);
        case 4: case 8: return extended(scan_end);
        case 5: return extended(scan_page_up);
        case 6: return extended(scan_page_down);
        case 11: case 12: case 13: case 14: case 15: return function_key(number - 11, modifier);
        case 17: case 18: case 19: case 20: case 21: return function_key(number - 12, modifier);
        case 23: case 24: return function_key(number - 13, modifier);
        default: return 0;
    }
}

// The final letter of a CSI or SS3 sequence.
std::uint16_t decode_letter(char letter, unsigned modifier) {
    switch (letter) {
        case 'A': return extended(scan_up);
        case 'B': return extended(scan_down);
        case 'C': return extended(scan_right);
        case 'D': return extended(scan_left);
        case 'H': return extended(scan_home);
        case 'F': return extended(scan_end);
        case 'P': case 'Q': case 'R': case 'S': return function_key(static_cast<std::size_t>(letter - 'P'), modifier);
        case 'Z': return extended(scan_tab);  // Shift-Tab
        default: return 0;
    }
}

// --- the key buffer and standard input

struct keyboard_state {
    std::array<std::uint16_t, 16> buffer{};  // as the BIOS: 15 keys
    std::size_t head = 0;
    std::size_t tail = 0;
    int held_byte = -1;          // a byte read ahead that starts the next key
    bool input_ended = false;    // end of input or a failed read: Esc from now on
    int terminal = -1;           // -1 not known yet, 0 no, 1 yes
};
keyboard_state keyboard;

bool buffer_empty() { return keyboard.head == keyboard.tail; }

void buffer_put(std::uint16_t key) {
    const std::size_t next = (keyboard.tail + 1) % keyboard.buffer.size();
    if (next == keyboard.head) return;  // full: the key is lost, as on the PC
    keyboard.buffer[keyboard.tail] = key;
    keyboard.tail = next;
    interrupt_raise(interrupt_keyboard);
}

// Input that cannot be read ends: Esc from now on. Unlike its end, a failure
// is said on standard error, so that an answer nobody gave is not taken
// for one unseen.
void end_input_after_failure(int error) {
    keyboard.input_ended = true;
    host_say(std::string("standard input cannot be read (") + std::strerror(error) + "); taken as Esc\n");
}

// Input that the host cannot tell to be a terminal is taken for a file.
bool input_is_terminal() {
    if (keyboard.terminal < 0) keyboard.terminal = host_isatty(STDIN_FILENO, host_input_name) ? 1 : 0;
    return keyboard.terminal == 1;
}

// Waits up to `timeout_ms` (-1: without limit) for input. True when a read
// will not block; an error of the descriptor counts as input, so that the
// read reports it. Input that cannot be waited for cannot be read either:
// a failed wait ends it. A signal only cuts a timed wait short.
bool input_ready(int timeout_ms) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready;
    do {
        ready = host_poll(&input, 1, timeout_ms, host_input_name);
    } while (ready < 0 && errno == EINTR && timeout_ms == 0);
    if (ready < 0 && errno != EINTR) end_input_after_failure(errno);
    return ready > 0;
}

// One byte of input within `timeout_ms`; false on timeout, at the end of the
// input and after a failed read (both end the input for good).
bool read_byte(std::uint8_t& byte, int timeout_ms) {
    if (keyboard.held_byte >= 0) {
        byte = static_cast<std::uint8_t>(keyboard.held_byte);
        keyboard.held_byte = -1;
        return true;
    }
    if (keyboard.input_ended || !input_ready(timeout_ms)) return false;
    const ssize_t got = host_read(STDIN_FILENO, &byte, 1, host_input_name);
    if (got == 1) return true;
    if (got < 0)
        end_input_after_failure(errno);
    else
        keyboard.input_ended = true;
    return false;
}

// The rest of a terminal key that began with Esc; 0 when it names no key.
std::uint16_t read_escape_sequence() {
    std::array<char, longest_sequence> sequence{'\x1b'};
    std::size_t length = 1;
    std::uint8_t byte = 0;
    if (!read_byte(byte, escape_timeout_ms)) return key_escape;
    if (byte == 0x1B) {  // Esc Esc: the first one alone, the second starts a key
        keyboard.held_byte = byte;
        return key_escape;
    }
    sequence[length++] = static_cast<char>(byte);
    if (byte == '[') {
        // Parameters and intermediates up to the final byte; the Linux
        // console sends F1..F5 as Esc [ [ letter.
        for (;;) {
            if (!read_byte(byte, escape_timeout_ms)) break;
            if (length == sequence.size()) return 0;  // too long to be a key: dropped
            sequence[length++] = static_cast<char>(byte);
            const bool linux_prefix = length == 3 && byte == '[';
            if (byte >= 0x40 && byte <= 0x7E && !linux_prefix) break;
        }
    } else if (byte == 'O') {
        if (read_byte(byte, escape_timeout_ms)) sequence[length++] = static_cast<char>(byte);
    }
    return keyboard_decode_sequence({sequence.data(), length});
}

// Reads what input there is into the buffer, without waiting. True when a
// key is in the buffer afterwards.
bool fill_buffer() {
    if (!buffer_empty()) return true;
    if (keyboard.input_ended && keyboard.held_byte < 0) {
        buffer_put(key_escape);
        return true;
    }
    std::uint8_t byte = 0;
    while (buffer_empty() && read_byte(byte, 0)) {
        std::uint16_t key;
        if (!input_is_terminal())
            key = byte == '\n' ? key_enter : keyboard_decode_byte(byte);
        else
            key = byte == 0x1B ? read_escape_sequence() : keyboard_decode_byte(byte);
        if (key != 0) buffer_put(key);
    }
    if (buffer_empty() && keyboard.input_ended) buffer_put(key_escape);
    return !buffer_empty();
}

void enter_wait() {
    if (input_is_terminal()) terminal_raw_enter();
}

void sleep_ms(int milliseconds) {
    timespec delay{0, milliseconds * 1000000L};
    while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}

}  // namespace

std::uint16_t keyboard_decode_byte(std::uint8_t byte) {
    switch (byte) {
        case 0x00: return extended(0x03);  // Ctrl-2
        case 0x08: return key_word(0x0E, 0x08);
        case 0x09: return key_word(scan_tab, 0x09);
        case 0x0A: return key_word(0x1C, 0x0A);  // Ctrl-Enter
        case 0x0D: return key_enter;
        case 0x1B: return key_escape;
        case 0x1C: return key_word(scan_of_char('\\'), byte);
        case 0x1D: return key_word(scan_of_char(']'), byte);
        case 0x1E: return key_word(scan_of_char('6'), byte);
        case 0x1F: return key_word(scan_of_char('-'), byte);
        case 0x7F: return key_word(0x0E, 0x08);  // Backspace as terminals send it
        default: break;
    }
    if (byte >= 0x01 && byte <= 0x1A) return key_word(scan_of_char(static_cast<char>('a' + byte - 1)), byte);
    if (byte >= 0x80) return key_word(0, byte);
    return key_word(scan_of_char(static_cast<char>(byte)), byte);
}

std::uint16_t keyboard_decode_sequence(std::string_view sequence) {
    if (sequence.size() < 2 || sequence[0] != '\x1b') return sequence == "\x1b" ? key_escape : 0;
    const char introducer = sequence[1];
    if (sequence.size() == 2) return alt_key(introducer);

    const std::string_view body = sequence.substr(2);
    if (introducer == 'O') return body.size() == 1 ? decode_letter(body[0], 1) : 0;
    if (introducer != '[') return 0;

    if (body.size() == 2 && body[0] == '[') {  // Linux console F1..F5
        const char letter = body[1];
        return letter >= 'A' && letter <= 'E' ? function_key(static_cast<std::size_t>(letter - 'A'), 1) : 0;
    }
    const char final_byte = body.back();
    const csi_parameters parameters = parse_parameters(body.substr(0, body.size() - 1));
    if (final_byte == '~') return decode_tilde(parameters.first, parameters.second);
    return decode_letter(final_byte, parameters.second);
}

bool bios_key_waiting() {
    enter_wait();
    return fill_buffer();
}

std::uint16_t bios_key_read() {
    enter_wait();
    while (!fill_buffer()) input_ready(-1);
    const std::uint16_t key = keyboard.buffer[keyboard.head];
    keyboard.head = (keyboard.head + 1) % keyboard.buffer.size();
    return key;
}

void dos_idle() {
    // The idle call is part of the wait for a key: keys typed now are not
    // echoed either.
    enter_wait();
    terminal_service();
    if (buffer_empty() && !keyboard.input_ended && keyboard.held_byte < 0) {
        // A wait that fails sleeps instead.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (host_poll(&input, 1, idle_sleep_ms, host_input_name) >= 0 && (input.revents & POLLNVAL) == 0) return;
    }
    sleep_ms(idle_sleep_ms);
}

void keyboard_release() { terminal_raw_leave(); }

void keyboard_reset() {
    keyboard_release();
    keyboard = keyboard_state{};
}
