// How the DOS services of the stand-in fail: the code is kept for the
// extended error query, and a critical error is offered to the program's
// critical-error handler before the call returns.
#pragma once

#include <cerrno>
#include <cstdint>

#include "platform/host_errors.h"

// Keeps `code` as the extended error of the current call and returns it.
std::uint8_t dos_fail(std::uint8_t code);

// Asks the critical-error handler about `code`: true to retry the host call.
bool critical_error_retry(std::uint8_t code);

// Runs a host call (a callable returning true on success, errno set on
// failure) with DOS failure semantics: the errno is translated, a critical
// error is offered to the handler, which may have the call repeated. Returns
// the DOS code, 0 on success.
template <typename Call>
std::uint8_t host_attempt(host_op op, Call call) {
    for (;;) {
        if (call()) return dos_code::success;
        dos_error error = dos_error_from_errno(errno, op);
        dos_fail(error.code);
        if (!error.critical || !critical_error_retry(error.code)) return error.code;
    }
}

// For a host call that must not be repeated (close, fsync: after a failure
// the host has already dropped the descriptor or the dirty data): translates
// errno, offers a critical error to the handler and fails whatever it answers.
std::uint8_t host_failed_once(host_op op);
