// The name a misspelt word most likely meant, among a command line's own
// names (its commands, a command's options): within two edits, one for a
// word of fewer than four characters; letters compared without case; two
// neighbours swapped count as one edit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The nearest of `names` to `word`, the first of equally near ones; empty
// when none is near enough.
std::string nearest_name(std::string_view word, const std::vector<std::string>& names);
