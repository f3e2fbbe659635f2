// Any bytes as a control file: cfgc's record of it, cfgd's control file of
// that record, and round again; the second and third records must be equal.
// That control file applied onto its record changes nothing, and applied
// onto the record of the input before, it carries every line over.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_dos.h"
#include "fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (fuzz_dos_reset(), true);
    (void)started;
    static assembled_record first;
    static assembled_record before;  // the record of the input before
    assemble(std::span<const char>(reinterpret_cast<const char*>(data), size), first);
    require_stable_round_trip(first.record(), true);
    require_own_control_text_changes_nothing(first.record());
    require_control_text_carries_over(first.record(), before.record());
    before.block = first.block;
    return 0;
}
