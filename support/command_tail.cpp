/*
 * Splits a length-prefixed command tail into words, copying each with its NUL into
 * command_args.texts and pointing the next table entry at it; last_arg_index ends as the index of
 * the last word stored.
 */
#include "support/command_tail.h"

#include <cstddef>

#include "support/startup.h"

command_args_state command_args{};

void command_args_split(std::span<const std::uint8_t> tail) {
    command_args.texts.fill('\0');
    command_args.table.fill(nullptr);
    // -1 stands for no words, which is what an empty span leaves.
    command_args.last_arg_index = -1;
    if (tail.empty()) return;

    const auto is_separator = [](std::uint8_t byte) { return byte == ' ' || byte == '\t'; };
    // The length byte can claim more than the span holds; the span's end then wins.
    std::size_t end = std::size_t{1} + tail[0];
    if (end > tail.size()) end = tail.size();

    std::size_t at = 1;
    std::size_t stored = 0;  // bytes used in the text area
    for (;;) {
        while (at < end && is_separator(tail[at])) ++at;
        if (at >= end || tail[at] == '\r') return;
        std::size_t word_end = at;
        while (word_end < end && !is_separator(tail[word_end]) && tail[word_end] != '\r') ++word_end;

        const std::size_t length = word_end - at;
        const std::size_t next = static_cast<std::size_t>(command_args.last_arg_index + 1);
        // The first word that does not fit ends the split, so later, shorter words are not stored
        // either.
        if (next >= command_args.table.size() || stored + length + 1 > command_args.texts.size()) return;
        char* const text = command_args.texts.data() + stored;
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(tail[at + i]);
        text[length] = '\0';
        stored += length + 1;
        command_args.table[next] = text;
        command_args.last_arg_index = static_cast<std::int16_t>(next);
        at = word_end;
    }
}
