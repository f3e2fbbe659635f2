// Version, extended error, critical-error handler and the PSP of the DOS
// stand-in.
#include <array>

#include "platform/dos_failure.h"
#include "platform/dos_host.h"
#include "platform/host_state.h"

namespace {

// Holds the last code passed to dos_fail until another failure or host_system_reset.
std::uint8_t extended_error = 0;
critical_error_handler critical_handler = nullptr;

}  // namespace

std::uint8_t dos_fail(std::uint8_t code) {
    extended_error = code;
    return code;
}

bool critical_error_retry(std::uint8_t code) {
    // With no handler installed, the answer counts as no retry.
    if (!critical_handler) return false;
    return critical_handler(code) == critical_retry;
}

std::uint8_t host_failed_once(host_op op) {
    dos_error error = dos_error_from_errno(errno, op);
    dos_fail(error.code);
    // The handler's answer is not used here, and the call fails either way.
    if (error.critical) critical_error_retry(error.code);
    return error.code;
}

void host_set_critical_error_handler(critical_error_handler handler) { critical_handler = handler; }

std::uint8_t dos_extended_error() { return extended_error; }

dos_version_number dos_version() { return host_system.version; }

std::span<const std::uint8_t, 256> dos_psp() { return host_system.psp; }

std::span<const std::uint8_t, 128> dos_command_tail() {
    // Bytes 0x80 to 0xFF of the PSP hold the DOS command tail.
    return std::span<const std::uint8_t, 256>(host_system.psp).subspan<0x80, 128>();
}

std::span<const std::uint8_t> dos_environment() {
    return std::span<const std::uint8_t>(host_system.environment).first(host_system.environment_size);
}

void host_system_reset() {
    extended_error = 0;
    critical_handler = nullptr;
}
