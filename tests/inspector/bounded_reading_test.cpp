// cfgi reads no more of a file than the programs do, and what it must tell
// of the rest of a control file (its lines past the bound) it counts in
// pieces: a control file of some hundred megabytes is checked in a few
// seconds without being held, a record file of any length costs one block,
// and a file that keeps growing while it is read is read to the size it had
// when it was opened.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "cfgi_fixture.h"
#include "inspector/host_file.h"

namespace {

using cfgi_bounds = cfgi_fixture;

constexpr double time_limit = 60;          // seconds; a few suffice, also under the sanitizers
constexpr long most_resident_kib = 150 * 1024;  // half the large file

// The most any child process of the test has held, in KiB.
long children_peak_kib() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// `count` lines "Baud 300" after a first line and an end marker, written in
// large pieces.
void write_baud_lines(const std::string& path, std::size_t count) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string head = "; large\r\nALT-X <EndKestrel>\r\n";
    ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    std::string piece;
    for (int i = 0; i < 100000; ++i) piece += "Baud 300\r\n";
    for (std::size_t done = 0; done < count; done += 100000)
        ASSERT_EQ(::write(fd, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
    ::close(fd);
}

TEST_F(cfgi_bounds, AControlFileOfHundredsOfMegabytesIsCheckedInPieces) {
    // 300 MB: two lines of 29 bytes, then 30 million lines of 10 bytes. The
    // bound (65534 bytes) falls after the first 5 bytes of line 6553; lines
    // 4 to 6553 repeat line 3's keyword, lines 6554 to 30000002 are past it.
    write_baud_lines(dir + "/BIG.CTL", 30'000'000);
    const auto result = cfgi({"check", "BIG.CTL"}, time_limit);
    ASSERT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_code, 1);
    const std::string tail =
        "BIG.CTL:6553:1: error: the 65534 bytes cfgc reads end in this line (at column 6), so cfgc does not find Baud "
        "here [bound]\n"
        "BIG.CTL:6554:1: error: beyond the 65534 bytes cfgc reads (reading stops at line 6553, column 6); so are "
        "the 29993448 lines with a word after it, up to line 30000002 [past-end]\n"
        "BIG.CTL: 30000001 lines looked at, 29999999 not read as written; 6551 errors\n";
    EXPECT_TRUE(result.out.ends_with(tail)) << result.out.substr(result.out.size() - std::min<std::size_t>(600, result.out.size()));
    EXPECT_LT(children_peak_kib(), most_resident_kib) << "the file is not held";

    // show and diff take only what cfgc reads.
    EXPECT_EQ(cfgi({"show", "BIG.CTL"}, time_limit).exit_code, 0);
    EXPECT_EQ(cfgi({"diff", "BIG.CTL", "BIG.CTL"}, time_limit).exit_code, 0);
    EXPECT_LT(children_peak_kib(), most_resident_kib);
}

TEST_F(cfgi_bounds, ARecordFileOfGigabytesCostsOneBlock) {
    // A record at the start of a 4 GiB file (sparse): cfgd reads its block
    // and accepts any length from 43744 bytes on.
    const std::string record = assemble("EMPTY", "");
    kes_test::write_file(dir + "/HUGE.PRM", record);
    ASSERT_EQ(::truncate((dir + "/HUGE.PRM").c_str(), off_t{4} << 30), 0);
    const auto shown = cfgi({"show", "--json", "HUGE.PRM"}, time_limit);
    EXPECT_EQ(shown.exit_code, 0);
    EXPECT_EQ(cfgi({"diff", "HUGE.PRM", "KES.PRM"}, time_limit).exit_code, 0);
    EXPECT_LT(children_peak_kib(), most_resident_kib);
}

TEST_F(cfgi_bounds, AFileThatKeepsGrowingIsReadToItsSizeWhenOpened) {
    const std::string path = dir + "/GROWING.CTL";
    write_baud_lines(path, 100'000);
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
        std::string piece;
        for (int i = 0; i < 10000; ++i) piece += "Baud 300\r\n";
        // At most 2 GiB, so that a reader that never stops fails by its time
        // or its memory, not by the disk.
        for (std::size_t written = 0; !stop && written < (std::size_t{2} << 30); written += piece.size())
            if (::write(fd, piece.data(), piece.size()) < 0) break;
        ::close(fd);
    });
    const auto result = cfgi({"check", "GROWING.CTL"}, time_limit);
    stop = true;
    writer.join();
    ASSERT_FALSE(result.timed_out) << "the reading did not end";
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.out.find("[past-end]\n"), std::string::npos);
    EXPECT_LT(children_peak_kib(), most_resident_kib);
}

// The reader itself: bytes added while the file is read are not read.
TEST(host_file, ReadsToTheSizeTheFileHadWhenOpened) {
    kes_test::temp_dir folder;
    const std::string path = folder / "GROWS.CTL";
    kes_test::write_file(path, std::string(200000, 'a'));
    const int appender = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appender, 0);
    std::size_t given = 0;
    std::string why;
    const auto size = read_host_file(
        path,
        [&](std::span<const char> piece) {
            given += piece.size();
            const std::string more(100000, 'b');
            return ::write(appender, more.data(), more.size()) == static_cast<ssize_t>(more.size());
        },
        why);
    ::close(appender);
    ASSERT_TRUE(size) << why;
    EXPECT_EQ(*size, 200000u);
    EXPECT_EQ(given, 200000u);
}

}  // namespace
