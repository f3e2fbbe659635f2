// File services: handles, access modes, the read-only attribute, read, write
// and seek.
#include <fcntl.h>
#include <sys/stat.h>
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
