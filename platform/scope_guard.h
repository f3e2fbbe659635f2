// Runs a restore when the scope it guards is left, whichever way: the place
// that changes some state says once how it is put back.
//
//     const scope_guard put_back([&] { set_modes(fd, saved); });
//
// release() drops the restore: the change is kept (e.g. a staged file that
// is discarded on every failure, and kept once it is committed).
#pragma once

#include <utility>

template <typename Restore>
class scope_guard {
public:
    explicit scope_guard(Restore restore) : restore_(std::move(restore)) {}
    ~scope_guard() {
        if (armed_) restore_();
    }
    // One restore for one change: a copy would run it twice.
    scope_guard(const scope_guard&) = delete;
    scope_guard& operator=(const scope_guard&) = delete;

    void release() { armed_ = false; }

private:
    Restore restore_;
    bool armed_ = true;
};
