// Host errno to DOS extended error: every row of the table.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/host_errors.h"

namespace {

TEST(host_errors, EveryRowOfTheTable) {
    struct row {
        int host_errno;
        host_op op;
        std::uint8_t code;
        bool critical;
    };
    const row rows[] = {
        {ENOENT, host_op::other, 2, false},        // the last name does not exist
        {ENOTDIR, host_op::other, 3, false},       // a directory on the way is a file
        {ENAMETOOLONG, host_op::other, 3, false},  // the name is too long
        {EMFILE, host_op::other, 4, false},
        {ENFILE, host_op::other, 4, false},
        {EACCES, host_op::other, 5, false},
        {EPERM, host_op::write, 5, false},
        {EEXIST, host_op::other, 5, false},     // making a directory that exists
        {EISDIR, host_op::other, 5, false},     // opening a directory as a file
        {ENOTEMPTY, host_op::other, 5, false},  // removing a directory that is not empty
        {ENXIO, host_op::other, 5, false},      // a FIFO without a reader: no file
        {EBADF, host_op::read, 6, false},
        {ENOMEM, host_op::other, 8, false},
        {EROFS, host_op::write, 19, true},
#ifdef ENOMEDIUM  // Linux only
        {ENOMEDIUM, host_op::read, 21, true},
#endif
        {EIO, host_op::write, 29, true},
        {EIO, host_op::read, 30, true},
        {EIO, host_op::other, 31, true},
        {EAGAIN, host_op::other, 32, false},  // locked by another process
        {ETXTBSY, host_op::write, 32, false},
        {EINVAL, host_op::other, 31, false},  // anything else
        {EXDEV, host_op::other, 31, false},
        {ELOOP, host_op::read, 31, false},
    };
    for (const row& r : rows) {
        dos_error error = dos_error_from_errno(r.host_errno, r.op);
        EXPECT_EQ(error.code, r.code) << "errno " << r.host_errno;
        EXPECT_EQ(error.critical, r.critical) << "errno " << r.host_errno;
    }
}

}  // namespace
