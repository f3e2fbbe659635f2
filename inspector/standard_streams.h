// cfgi's standard output and standard error, written through the host's
// call table (so that a test build can make their writes fail or fall
// short), and the one place where a failed write of standard output becomes
// a message and exit status 2, whichever command wrote.
#pragma once

#include <streambuf>

#include "platform/host_stream_buffer.h"

// For the length of a run: std::cout and std::cerr write through the host
// table; afterwards they are as they were.
class standard_streams {
public:
    standard_streams();
    ~standard_streams();
    standard_streams(const standard_streams&) = delete;
    standard_streams& operator=(const standard_streams&) = delete;

    // Writes out what is still buffered. When standard output could not be
    // written whole, says so on standard error (unless the reader went away:
    // a closed pipe) and gives exit status 2; else `status`.
    int finish(int status);

private:
    host_stream_buffer output_;
    host_stream_buffer error_;
    std::streambuf* kept_output_;
    std::streambuf* kept_error_;
};
