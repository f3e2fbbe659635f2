/*
 * Maps DOS paths onto host paths. Each drive letter stands for a host folder kept in host_drives,
 * with a current directory below it. resolve_dos_path walks a DOS path name by name and matches
 * each name against host directory entries without regard to ASCII case. host_drives_reset must
 * run before any resolution: it fills the drive folders from the configuration and picks as
 * current drive the one whose folder holds the working directory most deeply. host_link_target
 * follows symbolic links step by step, so a dangling link still names a file to be made.
 */
#include "platform/dos_paths.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/dos_failure.h"
#include "platform/host_calls.h"
#include "platform/host_state.h"
#include "platform/scope_guard.h"

// Indexed by drive number, 0 for A:. An empty root marks an unmapped drive, which resolve_dos_path
// refuses with path_not_found.
std::array<drive_state, 26> host_drives{};
// Starts at 2 (C:); host_drives_reset chooses the real current drive.
std::uint8_t host_current_drive = 2;

namespace {

// Both slash kinds separate names in a DOS path.
bool is_separator(char c) { return c == '\\' || c == '/'; }

// Only ASCII letters change, so names with bytes from 0x80 up must match those bytes exactly.
char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c; }

// Lengths must agree first; then, for example, "kes.prm" and "KES.PRM" count as the same.
bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
    }
    return true;
}

// A host folder as the layer keeps it: symlink-resolved when it exists (and
// the host can resolve it), and absolute in any case.
std::string canonical_folder(const std::string& folder, const std::string& base) {
    // Expects a non-empty folder, since front() is read unguarded. A relative folder is taken
    // against base, so "data" with base "/home/u" becomes "/home/u/data".
    std::string absolute = folder.front() == '/' ? folder : host_join(base, folder);
    char resolved[PATH_MAX];
    // realpath fails when the folder does not exist yet or a fault rule says so. The trailing
    // slashes are then stripped, so that below_folder's prefix comparisons still line up; "/"
    // keeps its one slash.
    if (host_realpath(absolute.c_str(), resolved)) return resolved;
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    return absolute;
}

// The host working directory the layer starts from, symlink-resolved; empty
// when the host cannot tell the process's own one and none is configured.
std::string start_folder(const std::string& configured) {
    // An absolute configured folder needs no process working directory, so getcwd is not asked.
    if (!configured.empty() && configured.front() == '/') return canonical_folder(configured, "/");
    char here[PATH_MAX];
    // Without the process's directory, a relative configured folder has nothing to be taken
    // against, so the result is empty.
    if (!host_getcwd(here, sizeof here)) return {};
    return configured.empty() ? canonical_folder(here, "/") : canonical_folder(configured, here);
}

// The part of `path` below `root`, or false when `path` is not inside it.
bool below_folder(const std::string& root, const std::string& path, std::string& rest) {
    // With root "/", every absolute path lies inside it, and rest only drops the leading slash:
    // "/tmp/x" gives "tmp/x".
    if (root == "/") {
        rest = path.substr(1);
        return true;
    }
    if (path.compare(0, root.size(), root) != 0) return false;
    if (path.size() == root.size()) {
        rest.clear();
        return true;
    }
    // The byte after the prefix must be a slash, so root "/data" does not claim "/database".
    if (path[root.size()] != '/') return false;
    rest = path.substr(root.size() + 1);
    return true;
}

// A name from the drive's current directory is already a host spelling, so the walk skips the
// directory lookup for it.
struct path_name {
    std::string_view name;
    bool found;  // already a host name (from the current directory)
};

}  // namespace

bool dos_name_allowed(std::string_view name) {
    constexpr std::string_view refused = "\"*+,:;<=>?[]|";
    for (const char c : name) {
        // The cast makes bytes from 0x80 up count as at least 0x20, so they pass.
        if (static_cast<unsigned char>(c) < 0x20 || refused.find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::string dos_upper(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) c = ascii_upper(c);
    return upper;
}

dos_result<std::string> host_link_target(const std::string& host) {
    // Bounds the walk, so a loop of links ends with path_not_found instead of running forever.
    constexpr int hops_most = 40;
    std::string path = host;
    std::array<char, PATH_MAX> leads_to{};
    for (int hop = 0; hop < hops_most; ++hop) {
        // readlink writes no terminating zero; length is the byte count.
        const ssize_t length = host_readlink(path.c_str(), leads_to.data(), leads_to.size());
        if (length < 0) {
            // No link (EINVAL), or nothing there yet: this is the file.
            if (errno == EINVAL || errno == ENOENT || errno == ENOTDIR) return {path, dos_code::success};
            return {{}, dos_fail(dos_error_from_errno(errno, host_op::other).code)};
        }
        // A result that fills the whole buffer may have been cut short, and an empty link names
        // nothing. Both end the walk as path_not_found.
        if (length == 0 || static_cast<std::size_t>(length) == leads_to.size()) break;
        const std::string_view link(leads_to.data(), static_cast<std::size_t>(length));
        if (link.front() == '/') {
            path = link;
        } else {
            // A relative target is taken against the link's own folder: "/a/b/link" leading to "c"
            // becomes "/a/b/c". A path with no slash gives npos + 1 = 0, which leaves only the
            // link text.
            path.resize(path.find_last_of('/') + 1);  // the folder the link lies in
            path += link;
        }
    }
    return {{}, dos_fail(dos_code::path_not_found)};
}

std::string host_join(const std::string& folder, std::string_view name) {
    std::string joined = folder;
    // An empty folder gives "/name", and the host root "/" gets no second slash.
    if (joined.empty() || joined.back() != '/') joined += '/';
    joined += name;
    return joined;
}

dos_result<std::string> find_host_name(const std::string& folder, std::string_view name) {
    const char* path = folder.c_str();
    DIR* dir = nullptr;
    auto code = host_attempt(host_op::read, [&] {
        dir = host_opendir(path);
        if (!dir && errno == ENOENT) errno = ENOTDIR;  // the folder is a directory on the way
        return dir != nullptr;
    });
    if (code) return {{}, code};
    // Closes the directory on every return from here on, including the read-error return.
    const scope_guard close_folder([&] { host_closedir(dir, path); });
    std::string best;
    int error = 0;
    for (;;) {
        // host_readdir clears errno before reading. So a null entry with errno 0 is the end of the
        // directory, and anything else is a read error.
        struct dirent* entry = host_readdir(dir, path);
        if (!entry) {
            error = errno;
            break;
        }
        std::string_view candidate(entry->d_name);
        if (candidate == "." || candidate == "..") continue;
        // An exact byte match stops the scan at once.
        if (candidate == name) {
            best = candidate;
            break;
        }
        // Among the case-blind matches, the smallest in byte order wins, so the result does not
        // depend on readdir order. For "kes.prm" with entries "Kes.prm" and "KES.PRM", "KES.PRM"
        // wins, because 'E' (0x45) sorts before 'e' (0x65).
        if (same_letters(candidate, name) && (best.empty() || candidate < std::string_view(best))) {
            best = candidate;
        }
    }
    if (error) {
        // Puts back the readdir error, because closing the directory may have changed errno before
        // host_failed_once maps it.
        errno = error;
        return {{}, host_failed_once(host_op::read)};
    }
    return {best, dos_code::success};
}

dos_result<resolved_path> resolve_dos_path(const char* path, const std::vector<std::string>* taken_as_made) {
    // Compares whole host path strings exactly, with the spelling the walk builds.
    const auto made = [taken_as_made](const std::string& host) {
        return taken_as_made != nullptr && std::find(taken_as_made->begin(), taken_as_made->end(), host) != taken_as_made->end();
    };
    dos_result<resolved_path> result{};
    // dos_fail also records the code as the extended error, so every failure path leaves it set.
    auto fail = [&result](std::uint8_t code) {
        result.error = dos_fail(code);
        return result;
    };
    // A null path counts as empty and fails like one.
    std::string_view text = path ? std::string_view(path) : std::string_view();
    if (text.empty()) return fail(dos_code::path_not_found);

    std::uint8_t drive = host_current_drive;
    // The drive letter is case-blind; a prefix such as "1:" fails rather than being read as a
    // name.
    if (text.size() >= 2 && text[1] == ':') {
        char letter = ascii_upper(text[0]);
        if (letter < 'A' || letter > 'Z') return fail(dos_code::path_not_found);
        drive = static_cast<std::uint8_t>(letter - 'A');
        text.remove_prefix(2);
    }
    const drive_state& state = host_drives[drive];
    if (state.root.empty()) return fail(dos_code::path_not_found);

    // The names from the drive's folder down, `.` and `..` applied as DOS
    // does: never above the drive's folder.
    std::vector<path_name> names;
    // An absolute path ignores the current directory; a relative one starts from the names in
    // state.current.
    bool absolute = !text.empty() && is_separator(text.front());
    if (!absolute) {
        // A lost current directory is one DOS cannot name, so relative paths on that drive cannot
        // be resolved.
        if (state.lost) return fail(dos_code::path_not_found);
        std::string_view current(state.current);
        // state.current is kept in host form with '/' between names: "GAMES/KES" gives two names
        // marked found.
        while (!current.empty()) {
            auto slash = current.find('/');
            names.push_back({current.substr(0, slash), true});
            current = slash == std::string_view::npos ? std::string_view() : current.substr(slash + 1);
        }
    }
    std::string_view last_written;
    while (!text.empty()) {
        std::size_t end = 0;
        while (end < text.size() && !is_separator(text[end])) ++end;
        std::string_view name = text.substr(0, end);
        // Drops one separator after the name. Doubled separators then give empty names, which the
        // next line skips.
        text.remove_prefix(end < text.size() ? end + 1 : end);
        if (name.empty() || name == ".") continue;
        // ".." drops the previous name, so "\..\X" fails instead of leaving the drive's folder.
        if (name == "..") {
            if (names.empty()) return fail(dos_code::path_not_found);
            names.pop_back();
            // Cleared so that a path ending in ".." reports an empty name.
            last_written = {};
            continue;
        }
        names.push_back({name, false});
        last_written = name;
    }

    resolved_path& target = result.value;
    // Keeps the name as written, not the host spelling found below.
    target.name = last_written;
    target.drive = drive;
    target.host = state.root;
    bool in_made = false;  // the last name is a directory taken as made
    for (std::size_t i = 0; i < names.size(); ++i) {
        bool last = i + 1 == names.size();
        std::string host_name(names[i].name);
        if (!names[i].found) {
            // A directory taken as made holds only others taken as made.
            std::string match;
            // A made directory has no real entries, so the host listing is not read inside one.
            if (!in_made) {
                auto found = find_host_name(target.host, names[i].name);
                if (found.error) return fail(found.error);
                match = found.value;
            }
            // With no matching entry, the name takes its upper-case spelling. A missing name is
            // allowed only as the last one, or when that spelled path is listed as made.
            if (match.empty()) {
                host_name = dos_upper(names[i].name);
                in_made = made(host_join(target.host, host_name));
                if (!last && !in_made) return fail(dos_code::path_not_found);
            } else {
                host_name = match;
            }
        }
        target.host = host_join(target.host, host_name);
        // Builds below_root from host spellings joined by '/'; it stays "" for the drive's folder
        // itself.
        if (!target.below_root.empty()) target.below_root += '/';
        target.below_root += host_name;
        // Each name before the last must be an existing directory, except inside made directories.
        // ENOENT and ENOTDIR become path_not_found; other errors are mapped by
        // dos_error_from_errno.
        if (!last && !in_made) {
            struct stat info;
            if (host_stat(target.host.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
                int error = errno;
                if (error == ENOENT || error == ENOTDIR || error == 0) return fail(dos_code::path_not_found);
                return fail(dos_error_from_errno(error, host_op::other).code);
            }
        }
    }
    // A made last name is reported as an existing directory whose stat data is zero except for the
    // mode.
    if (in_made) {
        target.exists = true;
        target.info = {};
        target.info.st_mode = S_IFDIR | 0777;
        return result;
    }
    errno = 0;
    // A missing last name is not a failure: exists stays false, and host ends in the upper-case
    // name a new file would get. Any other stat error fails.
    if (host_stat(target.host.c_str(), &target.info) == 0) {
        target.exists = true;
    } else if (errno != ENOENT) {
        return fail(dos_error_from_errno(errno, host_op::other).code);
    }
    return result;
}

void host_drives_reset(const host_config& config) {
    const std::string working = start_folder(config.working_dir);

    bool any = false;
    for (std::size_t i = 0; i < host_drives.size(); ++i) {
        host_drives[i] = drive_state{};
        if (config.drives[i].empty()) continue;
        // A relative drive folder is taken against the working directory, or against "/" when that
        // is unknown.
        host_drives[i].root = canonical_folder(config.drives[i], working.empty() ? "/" : working);
        any = true;
    }
    if (!any) host_drives[2].root.assign(1, '/');  // C: is the host root

    // The current drive holds the working directory in the deepest folder.
    // A working directory the host cannot tell lies below none.
    int best = -1;
    std::string best_rest;
    // An unknown working directory skips the search, so the fallback below applies.
    for (std::size_t i = 0; i < host_drives.size() && !working.empty(); ++i) {
        std::string rest;
        if (host_drives[i].root.empty() || !below_folder(host_drives[i].root, working, rest)) continue;
        // The longest root wins. With C: at "/" and D: at "/home/u", a working directory of
        // "/home/u/src" selects D: with current directory "src".
        if (best < 0 || host_drives[i].root.size() > host_drives[static_cast<std::size_t>(best)].root.size()) {
            best = static_cast<int>(i);
            best_rest = rest;
        }
    }
    if (best >= 0) {
        host_current_drive = static_cast<std::uint8_t>(best);
        host_drives[host_current_drive].current = best_rest;
        return;
    }
    // Below no drive: C: (or the first mapped drive) with a directory that
    // DOS cannot name.
    host_current_drive = 2;
    if (host_drives[2].root.empty()) {
        for (std::size_t i = 0; i < host_drives.size(); ++i) {
            if (!host_drives[i].root.empty()) {
                host_current_drive = static_cast<std::uint8_t>(i);
                break;
            }
        }
    }
    // Marks the current directory as one DOS cannot name, so relative paths on this drive fail.
    host_drives[host_current_drive].lost = true;
}
