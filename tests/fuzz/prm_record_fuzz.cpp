// Any bytes as KES.PRM: the container check cfgd applies, then the control
// file cfgd writes for what it accepts, assembled again by cfgc, and round
// the trip once more: the second and third records must be equal. That
// control file applied onto the record changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_dos.h"
#include "fuzz/round_trip.h"
#include "record/prm_container.h"
#include "record/prm_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (fuzz_dos_reset(), true);
    (void)started;
    if (!prm_long_enough(size)) return 0;
    // cfgd reads up to its block of 49152 bytes in one call into a fresh block.
    static std::vector<std::uint8_t> block(prm_loader_block);
    const std::size_t kept = std::min<std::size_t>(size, block.size());
    std::copy_n(data, kept, block.begin());
    std::fill(block.begin() + static_cast<std::ptrdiff_t>(kept), block.end(), std::uint8_t{0});
    const prm_record record{std::span<std::uint8_t>(block)};
    if (!prm_signed(record.image())) return 0;

    require_stable_round_trip(record, false);
    require_own_control_text_changes_nothing(record);
    return 0;
}
