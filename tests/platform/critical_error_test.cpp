// Critical errors reach the program's handler before the call returns; its
// answer retries the host call or fails it.
#include <cerrno>
#include <string>
#include <vector>

#include "platform/dos_host.h"
#include "platform/host_fixture.h"

#ifdef KES_FAULT_INJECTION

namespace {

// Each call of fake_handler appends the code it was given, so a test can check both how often the
// layer asked and which code it asked with.
std::vector<std::uint8_t> asked;       // codes the handler saw
// Holds dos_extended_error() as read inside the handler; matching it against asked shows that the
// extended error is already set before the handler runs.
std::vector<std::uint8_t> recorded;    // the extended error inside the handler
// fake_handler returns this value; SetUp puts it back to critical_fail, so a test gets a retry
// only when it sets one itself.
int answer = critical_fail;

int fake_handler(std::uint8_t code) {
    asked.push_back(code);
    recorded.push_back(dos_extended_error());
    return answer;
}

struct critical_error : host_fixture {
    // The handler is installed after the base SetUp, and KES.PRM is rewritten to "record" so that
    // a failed write can be seen by the file staying unchanged.
    void SetUp() override {
        host_fixture::SetUp();
        asked.clear();
        recorded.clear();
        answer = critical_fail;
        host_set_critical_error_handler(fake_handler);
        kes_test::write_file(host("KES.PRM"), "record");
    }
    // Opens with mode 2 (read and write) and writes "new" at offset 0. It folds the result into
    // one value, the count or 1000 plus the code, so a failing EIO write (code 29) reads 1029.
    std::uint16_t write_once() {
        auto file = dos_open("KES.PRM", 2).value;
        auto written = dos_write(file, {reinterpret_cast<const std::uint8_t*>("new"), 3});
        dos_close(file);
        return written.error ? 1000 + written.error : written.value;
    }
};

// The rule has no '+', so only the first write fails; the retry repeats the host call, which then
// writes 3 bytes over "rec" and leaves "neword".
TEST_F(critical_error, RetryRepeatsTheHostCall) {
    answer = critical_retry;
    ASSERT_TRUE(host_fault_parse("write:KES.PRM:EIO"));
    EXPECT_EQ(write_once(), 3);
    EXPECT_EQ(asked, std::vector<std::uint8_t>{29});
    EXPECT_EQ(recorded, std::vector<std::uint8_t>{29});  // already there for the handler
    EXPECT_EQ(kes_test::read_file(host("KES.PRM")), "neword");
}

TEST_F(critical_error, FailFailsTheCallWithTheCode) {
    ASSERT_TRUE(host_fault_parse("write:KES.PRM:EIO"));
    EXPECT_EQ(write_once(), 1029);
    EXPECT_EQ(asked, std::vector<std::uint8_t>{29});
    EXPECT_EQ(dos_extended_error(), 29);
    EXPECT_EQ(kes_test::read_file(host("KES.PRM")), "record");
}

TEST_F(critical_error, WithoutAHandlerTheCallFails) {
    host_set_critical_error_handler(nullptr);
    ASSERT_TRUE(host_fault_parse("write:KES.PRM:EIO"));
    EXPECT_EQ(write_once(), 1029);
    EXPECT_TRUE(asked.empty());
}

// EINVAL gives code 31, the same as EIO on open, yet it does not ask: whether a condition is
// critical does not follow from its code alone.
TEST_F(critical_error, OnlyTheCriticalConditionsAsk) {
    struct row {
        const char* rule;
        std::uint8_t code;
        bool critical;
    };
    const row rows[] = {
        {"open:KES.PRM:EROFS", 19, true},
#ifdef ENOMEDIUM  // Linux only
        {"open:KES.PRM:ENOMEDIUM", 21, true},
#endif
        {"read:KES.PRM:EIO", 30, true},    {"open:KES.PRM:EIO", 31, true},
        {"open:KES.PRM:EACCES", 5, false}, {"open:KES.PRM:EINVAL", 31, false},
    };
    for (const row& r : rows) {
        asked.clear();
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(r.rule));
        // A read rule lets the open succeed, so the read is tried to surface its code.
        auto opened = dos_open("KES.PRM", 0);
        std::uint8_t code = opened.error;
        if (code == 0) {
            std::uint8_t buffer[8];
            code = dos_read(opened.value, buffer).error;
            dos_close(opened.value);
        }
        EXPECT_EQ(code, r.code) << r.rule;
        EXPECT_EQ(asked.size(), r.critical ? 1u : 0u) << r.rule;
    }
}

// Even when the handler answers retry, a failed close is not repeated: it asks once and returns
// 29.
TEST_F(critical_error, AFailedCloseIsNotRepeated) {
    answer = critical_retry;
    ASSERT_TRUE(host_fault_parse("close:KES.PRM:EIO"));
    auto file = dos_open("KES.PRM", 0).value;
    EXPECT_EQ(dos_close(file), 29);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(dos_close(file), 6);  // the handle is gone all the same
}

}  // namespace

#endif
