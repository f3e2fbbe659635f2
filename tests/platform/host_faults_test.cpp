// Fault injection: the Nth call of a service or the call for a named file
// fails with a chosen errno, once or from then on; the KES_FAULT syntax; the
// count of calls per service; and the swappable table of host calls.
#include <cerrno>
#include <string>

#include "platform/dos_host.h"
#include "platform/host_calls.h"
#include "platform/host_fixture.h"

#ifdef KES_FAULT_INJECTION

namespace {

// Opens read-only and closes on success so that repeated calls never use up the handle table;
// returns only the code.
std::uint8_t open_code(const char* path) {
    auto opened = dos_open(path, 0);
    if (opened.error == 0) dos_close(opened.value);
    return opened.error;
}

struct host_faults : host_fixture {
    void SetUp() override {
        host_fixture::SetUp();
        // Every test starts with two files: A, which unnamed rules hit, and KES.CTL, for rules
        // that name a file.
        kes_test::write_file(host("A"), "a");
        kes_test::write_file(host("KES.CTL"), "control");
    }
};

TEST_F(host_faults, TheNthCallFailsOnceOrFromThenOn) {
    // Without '+' only the second open fails; the third succeeds again.
    ASSERT_TRUE(host_fault_parse("open#2:EACCES"));
    EXPECT_EQ(open_code("A"), 0);
    EXPECT_EQ(open_code("A"), 5);
    EXPECT_EQ(open_code("A"), 0);
    host_fault_reset();
    // With from_then_on, every open from the second on fails with EMFILE (code 4), whatever the
    // file, so hits reaches 2. host_fault_reset drops the rule and sets the counters back to zero.
    ASSERT_TRUE(host_fault_add(host_service::open, nullptr, 2, EMFILE, fault_span::from_then_on));
    EXPECT_EQ(open_code("A"), 0);
    EXPECT_EQ(open_code("A"), 4);
    EXPECT_EQ(open_code("KES.CTL"), 4);
    EXPECT_EQ(host_fault_hits(), 2u);
    host_fault_reset();
    EXPECT_EQ(open_code("A"), 0);
    EXPECT_EQ(host_fault_hits(), 0u);
}

TEST_F(host_faults, AFileRuleCountsOnlyCallsForThatFileWhateverItsCase) {
    // The rule names kes.ctl in lower case but still matches KES.CTL, and it counts only that
    // file's reads: the two reads of A are skipped, so the second read of KES.CTL fails with 30
    // and the third succeeds.
    ASSERT_TRUE(host_fault_parse("read#2:kes.ctl:EIO"));
    auto control = dos_open("KES.CTL", 0).value;
    auto other = dos_open("A", 0).value;
    std::uint8_t buffer[4];
    EXPECT_EQ(dos_read(other, buffer).error, 0);
    EXPECT_EQ(dos_read(other, buffer).error, 0);
    EXPECT_EQ(dos_read(control, buffer).error, 0);
    EXPECT_EQ(dos_read(control, buffer).error, 30);  // read fault
    EXPECT_EQ(dos_read(control, buffer).error, 0);
}

TEST_F(host_faults, DirectoryServicesFailForTheirLastName) {
    // Rules are joined by ';' and each matches the last name of the path. The mkdir rule fails
    // only MAIL, with EROFS giving 19; with '+', the stat rule fails every stat of SCRIPTS, and
    // changing there gives 8.
    ASSERT_TRUE(host_fault_parse("mkdir:MAIL:EROFS;stat#1+:SCRIPTS:ENOMEM"));
    EXPECT_EQ(dos_make_dir("other"), 0);
    EXPECT_EQ(dos_make_dir("mail"), 19);
    kes_test::make_dirs(host("SCRIPTS"));
    EXPECT_EQ(dos_change_dir("scripts"), 8);
}

TEST_F(host_faults, AFolderThatCannotBeListedIsAFailureNotAMissingName) {
    // A folder that cannot be listed during name lookup gives 30, not the 2 of a missing name; the
    // rule fires once, so the next open succeeds.
    for (const char* rule : {"opendir:EIO", "readdir:EIO"}) {
        host_fault_reset();
        ASSERT_TRUE(host_fault_parse(rule));
        EXPECT_EQ(open_code("A"), 30) << rule;
        EXPECT_EQ(open_code("A"), 0) << rule;
    }
    host_fault_reset();
    ASSERT_TRUE(host_fault_parse("opendir:EACCES"));
    EXPECT_EQ(dos_create("NEW", 0).error, 5);
    EXPECT_FALSE(kes_test::file_exists(host("NEW")));
}

TEST_F(host_faults, TheRuleSyntax) {
    // A rule is a service, an optional #N or #N+, an optional file name, then an errno name, a
    // number, or "short" for read and write. The empty string and a trailing ';' are accepted.
    for (const char* good : {"write:KES_DEF.KBD:EIO", "write:KES.PRM:ENOSPC", "open#2:EACCES",
                             "mkdir#1+:EROFS;rename:X:EIO", "read#3+:5", "close:a:ENOMEDIUM;", "",
                             "write#1+:TTY:EIO;isatty:CON:ENOTTY", "realpath:kes:ENOENT;getcwd:ERANGE",
                             "read:short", "write#2+:KES.PRM:short"}) {
        host_fault_reset();
        EXPECT_TRUE(host_fault_parse(good)) << good;
    }
    // An unknown service or errno, #0, a count that is missing or not a number, 0, "short" on open
    // or fsync, upper-case "SHORT" and any missing part are refused. One bad rule refuses the
    // whole list, so open_code still sees no fault.
    for (const char* bad : {"write", "write:", "write:KES.PRM:", "wrte:EIO", "open#0:EIO", "open#x:EIO",
                            "open#:EIO", "open:EWHAT", "open:0", "open:EIO;bogus:EIO", "open:short",
                            "fsync:KES.PRM:short", "read:SHORT"}) {
        host_fault_reset();
        EXPECT_FALSE(host_fault_parse(bad)) << bad;
        EXPECT_EQ(open_code("A"), 0) << bad;  // nothing was added
    }
}

// A short read or write succeeds with half the bytes: the DOS calls ask
// again for the rest, and the caller sees every byte moved.
TEST_F(host_faults, ShortReadsAndWritesAreContinuedToTheLastByte) {
    // Both rules carry '+', so every write and every read of OUT is cut short.
    ASSERT_TRUE(host_fault_parse("write#1+:OUT:short;read#1+:OUT:short"));
    auto file = dos_create("OUT", 0).value;
    const std::string text = "0123456789";
    EXPECT_EQ(dos_write(file, bytes(text)).value, 10);
    // Each short write moves half of what is left, rounded up: 10 gives 5, 5 gives 3, 2 gives 1
    // and 1 gives 1, which makes four calls.
    EXPECT_EQ(host_fault_calls(host_service::write), 4u);  // 5, 3, 1 and 1 bytes
    EXPECT_EQ(dos_seek(file, 0, 0).error, 0);
    std::uint8_t buffer[16] = {};
    const auto read = dos_read(file, buffer);
    EXPECT_EQ(read.value, 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), 10), text);
    EXPECT_EQ(host_fault_calls(host_service::read), 3u);  // 8 of 16 asked, 2 of 4 (of 8), the end
    dos_close(file);
    EXPECT_EQ(kes_test::read_file(host("OUT")), text);
    // Seven hits: the four short writes plus the three reads.
    EXPECT_EQ(host_fault_hits(), 7u);
    // "short" is refused for open, just as the parser refuses "open:short".
    EXPECT_FALSE(host_fault_add(host_service::open, nullptr, 1, host_fault_short, fault_span::once));
}

TEST(host_service_names, EachServiceHasItsOwnNameAndTheNameGivesItBack) {
    // host_service_name and host_service_of are inverses for every service index, and one past the
    // last index has no name.
    for (std::size_t i = 0; i < host_service_count; ++i) {
        const auto service = static_cast<host_service>(i);
        const char* name = host_service_name(service);
        ASSERT_NE(name, nullptr) << i;
        host_service named{};
        EXPECT_TRUE(host_service_of(name, named)) << name;
        EXPECT_EQ(named, service) << name;
    }
    EXPECT_EQ(host_service_name(static_cast<host_service>(host_service_count)), nullptr);
}

TEST_F(host_faults, EveryCallOfAServiceIsCountedTheFailedOnesToo) {
    ASSERT_TRUE(host_fault_parse("open#2:EACCES"));
    for (int i = 0; i < 3; ++i) open_code("A");
    EXPECT_EQ(host_fault_calls(host_service::open), 3u);
    // Three opens are counted, the failed one included, but only two closes, because open_code
    // closes only after a successful open.
    EXPECT_EQ(host_fault_calls(host_service::close), 2u);
    EXPECT_EQ(host_fault_hits(), 1u);
    host_fault_reset();
    EXPECT_EQ(host_fault_calls(host_service::open), 0u);
}

// Counts every call of the swapped write, the interrupted first one included.
int interrupted_writes = 0;
// The first call fails with EINTR; every later call writes at most 3 bytes.
ssize_t write_interrupted_once(int fd, const void* buffer, std::size_t count) {
    if (interrupted_writes++ == 0) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, buffer, count < 3 ? count : 3);  // and short every time
}

TEST_F(host_faults, AnEntryOfTheTableCanBeSwapped) {
    // host_calls_restore must run before the file is read back, so that later host calls use the
    // real write again.
    host_calls.write = write_interrupted_once;
    auto file = dos_create("OUT", 0).value;
    const std::string text = "0123456789";
    auto written = dos_write(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    EXPECT_EQ(written.error, 0);
    EXPECT_EQ(written.value, 10);  // the interruption is repeated, short writes continued
    dos_close(file);
    host_calls_restore();
    EXPECT_EQ(kes_test::read_file(host("OUT")), text);
    // Five calls: the EINTR one, then 3, 3, 3 and 1 bytes.
    EXPECT_EQ(interrupted_writes, 5);
}

}  // namespace

#endif
