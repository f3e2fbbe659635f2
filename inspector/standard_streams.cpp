/*
 * For the lifetime of a standard_streams object, std::cout and std::cerr are redirected to
 * host_stream_buffer objects, and the previous buffers are restored on destruction. finish
 * converts a failed write of standard output into a message and exit_trouble.
 */
#include "inspector/standard_streams.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "inspector/exit_status.h"

namespace {

// Standard output is buffered in 64 KiB, standard error in 4 KiB.
constexpr std::size_t output_buffer_size = 1 << 16;
constexpr std::size_t error_buffer_size = 1 << 12;

}  // namespace

standard_streams::standard_streams()
    : output_(host_output_descriptor, output_buffer_size),
      error_(host_error_descriptor, error_buffer_size),
      kept_output_(std::cout.rdbuf(&output_)),
      kept_error_(std::cerr.rdbuf(&error_)) {}

standard_streams::~standard_streams() {
    std::cout.flush();
    std::cerr.flush();
    std::cout.rdbuf(kept_output_);
    std::cerr.rdbuf(kept_error_);
}

int standard_streams::finish(int status) {
    std::cout.flush();
    // The failure is read only after the flush, so an error in the last buffered bytes is caught
    // as well.
    const int failure = output_.failure();
    if (failure == 0) {
        std::cerr.flush();
        return status;
    }
    // A reader that went away wants nothing more, not even the reason.
    if (failure != EPIPE) std::cerr << "cfgi: standard output cannot be written: " << std::strerror(failure) << '\n';
    std::cerr.flush();
    return exit_trouble;
}
