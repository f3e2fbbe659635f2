// The scope guard: its restore runs once on every way out of the scope,
// and not at all once released.
#include <gtest/gtest.h>

#include "platform/scope_guard.h"

namespace {

int restores = 0;

int leave_early_or_late(bool early) {
    const scope_guard restore([] { ++restores; });
    if (early) return 1;
    return 2;
}

TEST(scope_guard_test, TheRestoreRunsOnceOnEveryWayOut) {
    restores = 0;
    leave_early_or_late(true);
    leave_early_or_late(false);
    EXPECT_EQ(restores, 2);
}

TEST(scope_guard_test, AReleasedGuardKeepsTheChange) {
    restores = 0;
    {
        scope_guard restore([] { ++restores; });
        restore.release();
    }
    EXPECT_EQ(restores, 0);
}

}  // namespace
