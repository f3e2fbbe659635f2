// Any bytes as a control file: cfgc's record of it, cfgd's control file of
// that record, and round again; the second and third records must be equal.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_dos.h"
#include "fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (fuzz_dos_reset(), true);
    (void)started;
    static assembled_record first;
    assemble(std::span<const char>(reinterpret_cast<const char*>(data), size), first);
    require_stable_round_trip(first.record());
    return 0;
}
