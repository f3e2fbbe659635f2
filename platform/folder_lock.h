// The lock on a folder's output files: runs that write in one folder take
// turns, so that the pair of files one run writes (KES.PRM and KES_DEF.KBD)
// never mixes with another run's. Only platform/ includes this.
#pragma once

#include <string>

// Takes the lock on `folder` for one more staged file of this process: the
// first takes it (an advisory flock of the folder itself, so that no lock
// file is needed), waiting while another run holds it and saying so on
// standard error; the others count. A folder that cannot be opened or
// locked is written without the lock.
void lock_folder(const std::string& folder);
// One staged file fewer: the last one lets the lock go.
void unlock_folder(const std::string& folder);
// Lets every lock go (the reset of the file services).
void folder_locks_reset();
