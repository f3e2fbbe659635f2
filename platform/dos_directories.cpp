// Directory and drive services of the DOS stand-in: make and change
// directory, current directory and drive, select drive. The DOS current drive
// and directories are state of the layer; the process's own working
// directory is never changed.
#include <unistd.h>

#include <algorithm>

#include "platform/dos_failure.h"
#include "platform/dos_host.h"
#include "platform/dos_paths.h"
#include "platform/host_calls.h"
#include "platform/host_state.h"

namespace {

constexpr std::size_t dos_directory_limit = 64;  // characters DOS keeps of a current directory

// The DOS text of a directory below a drive's folder: upper case, backslashes.
std::string dos_directory_text(const std::string& below_root) {
    std::string text = dos_upper(below_root);
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

}  // namespace

dos_status dos_make_dir(const char* path) {
    auto target = resolve_dos_path(path);
    if (target.error) return target.error;
    if (!dos_name_allowed(target.value.name)) return dos_fail(dos_code::path_not_found);
    if (target.value.exists) return dos_fail(dos_code::access_denied);
    return host_attempt(host_op::other, [&] { return host_mkdir(target.value.host.c_str(), 0777) == 0; });
}

dos_status dos_make_dir_check(const char* path, std::vector<std::string>& made) {
    auto target = resolve_dos_path(path, &made);
    if (target.error) return target.error;
    if (!dos_name_allowed(target.value.name)) return dos_fail(dos_code::path_not_found);
    if (target.value.exists) return dos_fail(dos_code::access_denied);
    // The folder must let a directory be made in it: one that would be made
    // is the maker's; another is asked, without a critical error.
    const std::string& host = target.value.host;
    const std::string folder = host.substr(0, std::max<std::size_t>(host.find_last_of('/'), 1));
    if (std::find(made.begin(), made.end(), folder) == made.end() && host_access(folder.c_str(), W_OK | X_OK) != 0)
        return dos_fail(dos_error_from_errno(errno, host_op::other).code);
    made.push_back(host);
    return dos_code::success;
}

dos_status dos_change_dir_check(const char* path, const std::vector<std::string>& made) {
    auto target = resolve_dos_path(path, &made);
    if (target.error) return target.error;
    if (!target.value.exists || !S_ISDIR(target.value.info.st_mode) || target.value.below_root.size() > dos_directory_limit)
        return dos_fail(dos_code::path_not_found);
    return dos_code::success;
}

dos_status dos_change_dir(const char* path) {
    auto target = resolve_dos_path(path);
    if (target.error) return target.error;
    if (!target.value.exists || !S_ISDIR(target.value.info.st_mode) ||
        target.value.below_root.size() > dos_directory_limit) {
        return dos_fail(dos_code::path_not_found);
    }
    drive_state& drive = host_drives[target.value.drive];
    drive.current = target.value.below_root;
    drive.lost = false;
    return dos_code::success;
}

dos_status dos_current_dir(std::uint8_t drive, std::span<char, 65> text) {
    std::uint8_t index = drive == 0 ? host_current_drive : static_cast<std::uint8_t>(drive - 1);
    if (index >= host_drives.size() || host_drives[index].root.empty()) return dos_fail(dos_code::invalid_drive);
    const drive_state& state = host_drives[index];
    std::string directory = dos_directory_text(state.current);
    if (state.lost || directory.size() > dos_directory_limit) return dos_fail(dos_code::path_not_found);
    std::copy(directory.begin(), directory.end(), text.begin());
    text[directory.size()] = '\0';
    return dos_code::success;
}

std::uint8_t dos_current_drive() { return host_current_drive; }

dos_result<std::uint8_t> dos_select_drive(std::uint8_t drive) {
    constexpr auto drive_count = static_cast<std::uint8_t>(std::tuple_size_v<decltype(host_drives)>);
    if (drive >= drive_count || host_drives[drive].root.empty()) return {drive_count, dos_fail(dos_code::invalid_drive)};
    host_current_drive = drive;
    return {drive_count, dos_code::success};
}
