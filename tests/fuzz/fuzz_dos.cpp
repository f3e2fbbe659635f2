/*
 * Gives every fuzz input the same starting state: a scratch root under TMPDIR (or /tmp) holding
 * one folder per drive, made on first use and removed at exit. fuzz_dos_reset empties what the
 * previous input left on those drives, hands them to host_init, resets injected faults when they
 * are built in, restarts a fake clock and clears the last DOS error. fuzz_require aborts with a
 * message, so the fuzzer keeps the input as a crash.
 */
#include "fuzz/fuzz_dos.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/host.h"
#include "platform/timer.h"
#include "support/dos.h"
#ifdef KES_FAULT_INJECTION
#include "platform/host_faults.h"
#endif

namespace {

// 12 × 3600 × 1,000,000 = 43,200,000,000 microseconds after midnight.
constexpr std::uint64_t fake_clock_start_us = 12ull * 3600ull * 1000000ull;  // noon

struct scratch_drives {
    std::string root;
    host_config config;

    scratch_drives() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kes-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("kes fuzz: mkdtemp");
            std::abort();
        }
        std::error_code error;
        // Resolves any links in TMPDIR; if that fails, the unresolved path is kept.
        root = std::filesystem::canonical(pattern, error).string();
        if (error) root = pattern;
        for (std::size_t i = 0; i < config.drives.size(); ++i) {
            // Drive i gets a folder named by its letter: index 0 is root/A, index 2 is root/C.
            config.drives[i] = root + "/" + static_cast<char>('A' + i);
            std::filesystem::create_directory(config.drives[i]);
        }
        // Index 2 is drive C, so runs start in root/C.
        config.working_dir = config.drives[2];
        // The lambda captures nothing, so it reaches the root through drives().
        std::atexit([] { std::filesystem::remove_all(drives().root); });
    }

    // Never destroyed: the removal at exit still needs the root.
    static scratch_drives& drives() {
        static scratch_drives* const instance = new scratch_drives;
        return *instance;
    }

    // Removes what the last input made on the drives. A folder with no
    // subfolder has two links (on file systems that count them): most
    // inputs make nothing and cost one stat a drive.
    void clear() const {
        for (const std::string& drive : config.drives) {
            struct stat info {};
            if (::stat(drive.c_str(), &info) == 0 && info.st_nlink == 2) continue;
            std::error_code error;
            for (const auto& entry : std::filesystem::directory_iterator(drive, error))
                std::filesystem::remove_all(entry.path(), error);
        }
    }
};

}  // namespace

void fuzz_dos_reset() {
    const scratch_drives& drives = scratch_drives::drives();
    drives.clear();
    host_init(drives.config);
#ifdef KES_FAULT_INJECTION
    host_fault_reset();
#endif
    timer_use_fake_clock(fake_clock_start_us);
    last_dos_error = {};
}

const std::string& fuzz_scratch_folder() { return scratch_drives::drives().root; }

void fuzz_require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "kes fuzz: %s\n", what);
    std::fflush(stderr);
    std::abort();
}
