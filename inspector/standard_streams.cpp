#include "inspector/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "inspector/exit_status.h"
#include "platform/host_calls.h"

host_stream_buffer::host_stream_buffer(int descriptor, std::size_t size) : descriptor_(descriptor), buffer_(size) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

host_stream_buffer::~host_stream_buffer() { drain(); }

bool host_stream_buffer::drain() {
    const char* next = pbase();
    const char* const end = pptr();
    while (failure_ == 0 && next < end) {
        const ssize_t written = host_write(descriptor_, next, static_cast<std::size_t>(end - next), nullptr);
        if (written > 0) {
            next += written;
            continue;
        }
        failure_ = written < 0 && errno != 0 ? errno : EIO;
    }
    // What a failure leaves unwritten is dropped: the stream is broken.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failure_ == 0;
}

host_stream_buffer::int_type host_stream_buffer::overflow(int_type byte) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
    *pptr() = traits_type::to_char_type(byte);
    pbump(1);
    return byte;
}

int host_stream_buffer::sync() { return drain() ? 0 : -1; }

namespace {

constexpr std::size_t output_buffer_size = 1 << 16;
constexpr std::size_t error_buffer_size = 1 << 12;

}  // namespace

standard_streams::standard_streams()
    : output_(STDOUT_FILENO, output_buffer_size),
      error_(STDERR_FILENO, error_buffer_size),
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
