#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <vector>

#include "platform/host_calls.h"
#include "platform/host_state.h"

namespace {

struct folder_lock {
    std::string folder;
    int fd;          // holds the lock; -1 when the folder is written without it
    unsigned users;  // staged files of this process in the folder
};
std::vector<folder_lock> folder_locks;

}  // namespace

void lock_folder(const std::string& folder) {
    for (folder_lock& lock : folder_locks) {
        if (lock.folder != folder) continue;
        ++lock.users;
        return;
    }
    const char* const name = folder.c_str();
    int fd = host_open(name, O_RDONLY | O_DIRECTORY, 0, name);
    if (fd >= 0 && host_flock(fd, LOCK_EX | LOCK_NB, name) != 0) {
        const bool held = errno == EWOULDBLOCK;
        if (held) host_say("waiting for another run that writes in " + folder + "\n");
        if (!held || host_flock(fd, LOCK_EX, name) != 0) {
            host_close(fd, name);
            fd = -1;
        }
    }
    folder_locks.push_back({folder, fd, 1});
}

void unlock_folder(const std::string& folder) {
    for (auto lock = folder_locks.begin(); lock != folder_locks.end(); ++lock) {
        if (lock->folder != folder || --lock->users > 0) continue;
        if (lock->fd >= 0) host_close(lock->fd, folder.c_str());  // the lock goes with its descriptor
        folder_locks.erase(lock);
        return;
    }
}

void folder_locks_reset() {
    for (const folder_lock& lock : folder_locks) {
        if (lock.fd >= 0) host_close(lock.fd, lock.folder.c_str());  // the lock goes with its descriptor
    }
    folder_locks.clear();
}
