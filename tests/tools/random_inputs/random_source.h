// The generator's random numbers: a 64-bit Mersenne Twister, whose output
// the standard fixes, reduced by plain remainders, so that a seed gives the
// same files with any standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace random_inputs {

class random_source {
public:
    explicit random_source(std::uint64_t seed) : engine_(seed) {}

    // 0 .. count-1; 0 when count is 0.
    std::size_t below(std::size_t count) { return count == 0 ? 0 : static_cast<std::size_t>(engine_() % count); }
    // True in `percent` cases out of a hundred.
    bool chance(unsigned percent) { return below(100) < percent; }
    // lowest .. highest, both included.
    std::size_t between(std::size_t lowest, std::size_t highest) { return lowest + below(highest - lowest + 1); }
    char byte() { return static_cast<char>(below(256)); }

    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[below(items.size())];
    }

    // An index chosen by the weights.
    std::size_t weighted(std::initializer_list<unsigned> weights) {
        unsigned total = 0;
        for (unsigned w : weights) total += w;
        std::size_t roll = below(total);
        std::size_t index = 0;
        for (unsigned w : weights) {
            if (roll < w) return index;
            roll -= w;
            ++index;
        }
        return 0;
    }

private:
    std::mt19937_64 engine_;
};

// The seed of one file: the run's seed, the kind of file and its number, so
// that the first files of a run do not change with the count.
inline std::uint64_t file_seed(std::uint64_t run_seed, std::uint64_t kind, std::uint64_t number) {
    std::seed_seq sequence{static_cast<std::uint32_t>(run_seed), static_cast<std::uint32_t>(run_seed >> 32),
                           static_cast<std::uint32_t>(kind), static_cast<std::uint32_t>(number)};
    std::uint64_t seed = 0;
    std::uint32_t words[2];
    sequence.generate(words, words + 2);
    seed = (static_cast<std::uint64_t>(words[0]) << 32) | words[1];
    return seed;
}

}  // namespace random_inputs
