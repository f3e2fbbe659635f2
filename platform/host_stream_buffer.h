// A stream buffer over a host descriptor, its writes through the host's
// call table (so that a test build can make them fail or fall short).
#pragma once

#include <cstddef>
#include <streambuf>
#include <memory>

// The descriptors of standard output and standard error.
inline constexpr int host_output_descriptor = 1;
inline constexpr int host_error_descriptor = 2;

// A stream buffer over a host descriptor: whole buffers go out through the
// host table, a short write is continued, and the first failure is kept
// (nothing more is written after it).
class host_stream_buffer : public std::streambuf {
public:
    host_stream_buffer(int descriptor, std::size_t size);
    ~host_stream_buffer() override;
    host_stream_buffer(const host_stream_buffer&) = delete;
    host_stream_buffer& operator=(const host_stream_buffer&) = delete;

    // The errno of the first write that failed; 0 while none has.
    int failure() const { return failure_; }

protected:
    int_type overflow(int_type byte) override;
    int sync() override;

private:
    bool drain();

    int descriptor_;
    std::unique_ptr<char[]> buffer_;  // left unfilled: only what is put in goes out
    std::size_t size_;
    int failure_ = 0;
};
