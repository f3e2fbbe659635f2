// File services: handles, access modes, the read-only attribute, read, write
// and seek.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/dos_host.h"
#include "platform/host_fixture.h"

namespace {

using dos_files = host_fixture;

// Tests run as root here: the layer must refuse by the mode bits itself.
TEST_F(dos_files, AFileWithoutWriteBitsIsReadOnlyEvenForRoot) {
    kes_test::write_file(host("KES.PRM"), "old");
    ::chmod(host("KES.PRM").c_str(), 0444);
    struct row {
        std::uint8_t mode;
        std::uint8_t code;
    };
    for (const row& r : {row{0, 0}, row{1, 5}, row{2, 5}, row{0x42, 5}}) {
        auto opened = dos_open("kes.prm", r.mode);
        EXPECT_EQ(opened.error, r.code) << int(r.mode);
        if (opened.error == 0) dos_close(opened.value);
    }
    EXPECT_EQ(dos_create("KES.PRM", 0).error, 5);
    EXPECT_EQ(dos_extended_error(), 5);
    EXPECT_EQ(kes_test::read_file(host("KES.PRM")), "old");
}

TEST_F(dos_files, TheReadOnlyAttributeOnCreationStillLetsTheCreatorWrite) {
    auto created = dos_create("RO.TXT", 0x01);
    ASSERT_EQ(created.error, 0);
    EXPECT_EQ(dos_write(created.value, bytes("abc")).value, 3);
    EXPECT_EQ(dos_close(created.value), 0);
    EXPECT_EQ(kes_test::read_file(host("RO.TXT")), "abc");
    EXPECT_EQ(mode_of(host("RO.TXT")) & 0222, 0u);
    EXPECT_EQ(dos_open("RO.TXT", 2).error, 5);
}

TEST_F(dos_files, DirectoriesAreNoFiles) {
    kes_test::make_dirs(host("DIR"));
    EXPECT_EQ(dos_open("DIR", 0).error, 5);
    EXPECT_EQ(dos_create("dir", 0).error, 5);
    EXPECT_EQ(dos_create("NEW", 0x10).error, 5);  // the directory attribute
}

// A FIFO without a writer would make a blocking open wait for ever: the
// alarm ends the test program instead of hanging it.
struct no_waiting {
    no_waiting() { ::alarm(20); }
    ~no_waiting() { ::alarm(0); }
};

TEST_F(dos_files, WhatIsNoRegularFileIsRefusedAndNeverWaitedOn) {
    const no_waiting guard;
    ASSERT_EQ(::mkfifo(host("FIFO").c_str(), 0666), 0);
    ASSERT_EQ(::symlink("/dev/null", host("NULL").c_str()), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = host("SOCKET");
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    socket_path.copy(address.sun_path, socket_path.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"FIFO", "NULL", "SOCKET"}) {
        for (std::uint8_t mode : {0, 1, 2}) EXPECT_EQ(dos_open(name, mode).error, 5) << name << " " << int(mode);
        EXPECT_EQ(dos_create(name, 0).error, 5) << name;
        EXPECT_EQ(dos_create_staged(name, 0).error, 5) << name;
        EXPECT_EQ(dos_extended_error(), 5);
    }
    ::close(listener);
    struct stat info {};
    ASSERT_EQ(::lstat(host("FIFO").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));  // left as it was
    EXPECT_EQ(listing(drive.path), (std::set<std::string>{"FIFO", "NULL", "SOCKET"}));
}

// The path may name a file when it is looked at and a FIFO when it is
// opened: what counts is what the open gave.
std::string swapped_in;
TEST_F(dos_files, AFifoSwappedInAfterTheLookIsStillRefused) {
    const no_waiting guard;
    kes_test::write_file(host("KES.PRM"), "a record");
    swapped_in = host("FIFO");
    ASSERT_EQ(::mkfifo(swapped_in.c_str(), 0666), 0);
    host_calls.open = [](const char* path, int flags, mode_t mode) {
        const std::string_view name(path);
        return ::open(name.ends_with("/KES.PRM") ? swapped_in.c_str() : path, flags, mode);
    };
    EXPECT_EQ(dos_open("KES.PRM", 0).error, 5);
    EXPECT_EQ(dos_create("KES.PRM", 0).error, 5);
    host_calls_restore();
    // A regular file opens blocking as ever, and reads whole.
    auto opened = dos_open("KES.PRM", 0);
    ASSERT_EQ(opened.error, 0);
    std::uint8_t buffer[16];
    EXPECT_EQ(dos_read(opened.value, buffer).value, 8);
    EXPECT_EQ(dos_close(opened.value), 0);
}

TEST_F(dos_files, HandlesComeFromTheLayersOwnTableOfTwenty) {
    kes_test::write_file(host("F"), "");
    std::vector<std::uint16_t> opened;
    for (;;) {
        auto result = dos_open("F", 0);
        if (result.error) {
            EXPECT_EQ(result.error, 4);  // too many open files
            break;
        }
        opened.push_back(result.value);
    }
    ASSERT_EQ(opened.size(), 15u);  // 0..4 are never given to a file
    EXPECT_EQ(opened.front(), 5);
    EXPECT_EQ(opened.back(), 19);
    EXPECT_EQ(dos_close(opened[3]), 0);
    EXPECT_EQ(dos_open("F", 0).value, opened[3]);  // the lowest free handle again
}

TEST_F(dos_files, UnknownHandlesAndWrongAccess) {
    // 0 is never an open file; 3 and 4 (AUX, PRN) are not there.
    for (std::uint16_t handle : {0, 3, 4, 7, 20, 0xFFFF}) {
        std::uint8_t buffer[4];
        EXPECT_EQ(dos_read(handle, buffer).error, 6) << handle;
        EXPECT_EQ(dos_write(handle, bytes("x")).error, 6) << handle;
        EXPECT_EQ(dos_seek(handle, 0, 0).error, 6) << handle;
        EXPECT_EQ(dos_close(handle), 6) << handle;
    }
    kes_test::write_file(host("F"), "data");
    auto reader = dos_open("F", 0);
    auto writer = dos_open("F", 1);
    std::uint8_t buffer[4];
    EXPECT_EQ(dos_write(reader.value, bytes("x")).error, 5);
    EXPECT_EQ(dos_read(writer.value, buffer).error, 5);
    EXPECT_EQ(dos_open("F", 3).error, 12);  // invalid access code
    EXPECT_EQ(dos_seek(reader.value, 0, 3).error, 1);
    dos_close(reader.value);
    EXPECT_EQ(dos_close(reader.value), 6);  // closed twice
    dos_close(writer.value);
}

TEST_F(dos_files, ReadWriteAndSeek) {
    auto file = dos_create("DATA", 0);
    ASSERT_EQ(file.error, 0);
    EXPECT_EQ(dos_write(file.value, bytes("0123456789")).value, 10);
    struct row {
        std::int32_t offset;
        std::uint8_t method;
        std::uint32_t position;
    };
    for (const row& r : {row{0, 2, 10}, row{3, 0, 3}, row{2, 1, 5}, row{-4, 2, 6}, row{-1, 1, 5}}) {
        auto moved = dos_seek(file.value, r.offset, r.method);
        EXPECT_EQ(moved.error, 0);
        EXPECT_EQ(moved.value, r.position) << r.offset << " " << int(r.method);
    }
    std::uint8_t buffer[16];
    auto read = dos_read(file.value, buffer);
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), read.value), "56789");  // short at the end
    EXPECT_EQ(dos_read(file.value, buffer).value, 0);
    EXPECT_EQ(dos_seek(file.value, -20, 1).error, 31);  // before the start
    EXPECT_EQ(dos_close(file.value), 0);
    EXPECT_EQ(kes_test::read_file(host("DATA")), "0123456789");
}

TEST_F(dos_files, StandardOutputPassesBytesUnchanged) {
    int saved = ::dup(1);
    int file = ::open(host("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(file, 1);
    const std::string text("A\r\nB\n\0\xff", 7);
    auto written = dos_write(1, bytes(text));
    ::dup2(saved, 1);
    ::close(saved);
    ::close(file);
    EXPECT_EQ(written.value, 7);
    EXPECT_EQ(kes_test::read_file(host("out")), text);
}

}  // namespace
