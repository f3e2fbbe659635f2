/*
 * Output waits in a fixed buffer and goes to the descriptor through the host table when the buffer
 * fills, on sync and on destruction; drain continues short writes and keeps the first failure.
 */
#include "platform/host_stream_buffer.h"

#include <sys/types.h>

#include <cerrno>

#include "platform/host_calls.h"

host_stream_buffer::host_stream_buffer(int descriptor, std::size_t size)
    : descriptor_(descriptor), buffer_(new char[size]), size_(size) {
    // The put area is the whole buffer, so overflow is reached only once it is full.
    setp(buffer_.get(), buffer_.get() + size_);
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
        // A zero-byte write, or a failure without errno, counts as EIO, so the loop cannot spin.
        failure_ = written < 0 && errno != 0 ? errno : EIO;
    }
    // What a failure leaves unwritten is dropped: the stream is broken.
    setp(buffer_.get(), buffer_.get() + size_);
    return failure_ == 0;
}

host_stream_buffer::int_type host_stream_buffer::overflow(int_type byte) {
    if (!drain()) return traits_type::eof();
    // An eof byte only asks for the drain and counts as success; any other byte fits, since drain
    // emptied the buffer.
    if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
    *pptr() = traits_type::to_char_type(byte);
    pbump(1);
    return byte;
}

int host_stream_buffer::sync() { return drain() ? 0 : -1; }
