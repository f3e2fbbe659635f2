#include "platform/host_errors.h"

#include <array>
#include <cerrno>

namespace {

enum class op_match : unsigned char { any, read, write };

struct errno_row {
    int host_errno;
    op_match op;
    std::uint8_t code;
    bool critical;
};

// First matching row wins; an errno that no row names is a general failure.
constexpr auto errno_rows = std::to_array<errno_row>({
    {ENOENT, op_match::any, dos_code::file_not_found, false},
    {ENOTDIR, op_match::any, dos_code::path_not_found, false},
    {ENAMETOOLONG, op_match::any, dos_code::path_not_found, false},
    {EMFILE, op_match::any, dos_code::too_many_open_files, false},
    {ENFILE, op_match::any, dos_code::too_many_open_files, false},
    {EACCES, op_match::any, dos_code::access_denied, false},
    {EPERM, op_match::any, dos_code::access_denied, false},
    {EEXIST, op_match::any, dos_code::access_denied, false},
    {EISDIR, op_match::any, dos_code::access_denied, false},
    {ENOTEMPTY, op_match::any, dos_code::access_denied, false},
    // a FIFO without a reader, a device that is not there: no file to open
    {ENXIO, op_match::any, dos_code::access_denied, false},
    {EBADF, op_match::any, dos_code::invalid_handle, false},
    {ENOMEM, op_match::any, dos_code::insufficient_memory, false},
    {EROFS, op_match::any, dos_code::write_protected, true},
#ifdef ENOMEDIUM  // Linux only: a drive with no disk in it
    {ENOMEDIUM, op_match::any, dos_code::drive_not_ready, true},
#endif
    {EIO, op_match::write, dos_code::write_fault, true},
    {EIO, op_match::read, dos_code::read_fault, true},
    {EIO, op_match::any, dos_code::general_failure, true},
    // a file locked by another process
    {EAGAIN, op_match::any, dos_code::sharing_violation, false},
    {ETXTBSY, op_match::any, dos_code::sharing_violation, false},
});

bool op_matches(op_match row, host_op op) {
    switch (row) {
        case op_match::any: return true;
        case op_match::read: return op == host_op::read;
        case op_match::write: return op == host_op::write;
    }
    return false;
}

}  // namespace

dos_error dos_error_from_errno(int host_errno, host_op op) {
    for (const auto& row : errno_rows) {
        if (row.host_errno == host_errno && op_matches(row.op, op)) return {row.code, row.critical};
    }
    return {dos_code::general_failure, false};
}
