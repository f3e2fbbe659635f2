// A fresh DOS stand-in for in-process tests: a scratch folder is drive C and
// the current directory, every handle is closed and the memory arena empty.
#pragma once

#include "common/test_support.h"
#include "platform/host.h"
#include "platform/host_faults.h"

inline void start_dos_in(const kes_test::temp_dir& folder) {
    host_config config;
    config.drives[2] = folder.path;
    config.working_dir = folder.path;
    host_init(config);
#ifdef KES_FAULT_INJECTION
    host_fault_reset();
#endif
}
