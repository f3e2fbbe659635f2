/*
 * Finds the command-line name nearest to a misspelt word. The distance is optimal string alignment
 * over letters folded to lower case, and a name counts only within a limit set by the word's
 * length. Among the names that qualify, the first one at the lowest distance wins.
 */
#include "inspector/nearest_name.h"

#include <algorithm>
#include <limits>

namespace {

// Folds only the ASCII letters A to Z; every other byte is compared as it is.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The edit distance with swaps of neighbours (optimal string alignment).
std::size_t edits(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two swapped neighbours cost one edit: "lsit" against "list" is 1.
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) && folded(a[i - 2]) == folded(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::string nearest_name(std::string_view word, const std::vector<std::string>& names) {
    // "kw" may differ by 1 edit, "lsit" by 2.
    const std::size_t limit = word.size() < 4 ? 1 : 2;
    std::size_t best = std::numeric_limits<std::size_t>::max();
    std::string nearest;
    for (const std::string& name : names) {
        const std::size_t distance = edits(word, name);
        // The strict < keeps the earlier name when two are equally near.
        if (distance <= limit && distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}
