// The acceptance test of KES.PRM on real files in a scratch folder mapped as
// drive C.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "record/prm_banner.h"
#include "record/prm_container.h"
#include "record/prm_image.h"
#include "scratch_dos.h"

namespace {

std::string record_file(std::size_t length, std::uint8_t signature = prm_signature) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    if (length > prm_signature_offset) bytes[prm_signature_offset] = static_cast<char>(signature);
    return bytes;
}

class PrmContainer : public ::testing::Test {
protected:
    void SetUp() override {
        start_dos_in(folder);
        // The block a fresh arena hands out first: a released load block
        // comes back as this one again.
        first_block = mem_alloc(prm_loader_block);
        mem_free(first_block);
    }
    void TearDown() override {
#ifdef KES_FAULT_INJECTION
        host_fault_reset();
#endif
    }

    // Opens and tests KES.PRM, capturing what goes to standard output.
    prm_acceptance load(std::string& printed) {
        const dos_handle handle = prm_container_open();
        EXPECT_NE(handle, 0) << "open";
        testing::internal::CaptureStdout();
        const auto result = prm_container_accept(handle);
        printed = testing::internal::GetCapturedStdout();
        // The handle is closed on every way out.
        char byte;
        EXPECT_EQ(file_read(&byte, 1, handle), 0);
        EXPECT_EQ(last_dos_error.code, 6) << "handle still open";
        return result;
    }

    kes_test::temp_dir folder;
    mem_block first_block = 0;
};

}  // namespace

TEST_F(PrmContainer, AcceptsARecordOfExactSizeWithItsSignature) {
    const auto bytes = record_file(prm_size);
    kes_test::write_file(folder / "KES.PRM", bytes);
    std::string printed;
    const auto result = load(printed);
    ASSERT_EQ(result.status, prm_accept_status::accepted);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(result.bytes_read, prm_size);
    EXPECT_EQ(result.block, first_block);
    const auto block = mem_bytes(result.block);
    ASSERT_GE(block.size(), prm_loader_block);
    EXPECT_EQ(std::string(block.begin(), block.begin() + prm_size), bytes);
    mem_free(result.block);
}

TEST_F(PrmContainer, LongerFilesAreAcceptedAndReadUpTo49152Bytes) {
    // 50000 bytes; and files of 64 KiB and more are judged by their true
    // length, not by its low 16 bits (70000 would look like 4464).
    for (std::size_t length : {std::size_t{50000}, std::size_t{70000}, std::size_t{65536 + 100}}) {
        kes_test::write_file(folder / "KES.PRM", record_file(length));
        std::string printed;
        const auto result = load(printed);
        EXPECT_EQ(result.status, prm_accept_status::accepted) << length;
        EXPECT_EQ(result.bytes_read, prm_loader_block) << length;
        EXPECT_EQ(printed, "");
        mem_free(result.block);
    }
}

TEST_F(PrmContainer, AShortFileIsRefusedAsASizeError) {
    for (std::size_t length : {std::size_t{prm_size - 1}, std::size_t{0}}) {
        kes_test::write_file(folder / "KES.PRM", record_file(length));
        std::string printed;
        const auto result = load(printed);
        EXPECT_EQ(result.status, prm_accept_status::size_error) << length;
        EXPECT_EQ(result.block, 0);
        EXPECT_EQ(printed, "") << "the reader prints the message";
        EXPECT_EQ(mem_alloc(prm_loader_block), first_block) << "nothing allocated";
        mem_free(first_block);
    }
}

TEST_F(PrmContainer, AWrongSignatureIsRefusedSilentlyAndTheBlockReleased) {
    kes_test::write_file(folder / "KES.PRM", record_file(prm_size, 0x00));
    std::string printed;
    const auto result = load(printed);
    EXPECT_EQ(result.status, prm_accept_status::bad_signature);
    EXPECT_EQ(result.block, 0);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(mem_alloc(prm_loader_block), first_block) << "block released";
    mem_free(first_block);
}

TEST_F(PrmContainer, AMissingFileFailsToOpenWithTheDosError) {
    EXPECT_EQ(prm_container_open(), 0);
    EXPECT_EQ(last_dos_error.code, 2);
}

TEST_F(PrmContainer, AReadOnlyFileIsOpenedForReading) {
    kes_test::write_file(folder / "KES.PRM", record_file(prm_size));
    ASSERT_EQ(::chmod((folder / "KES.PRM").c_str(), 0444), 0);
    std::string printed;
    const auto result = load(printed);
    EXPECT_EQ(result.status, prm_accept_status::accepted);
    mem_free(result.block);
}

TEST_F(PrmContainer, TheNameIsMatchedWithoutRegardToCase) {
    kes_test::write_file(folder / "kes.prm", record_file(prm_size));
    std::string printed;
    const auto result = load(printed);
    EXPECT_EQ(result.status, prm_accept_status::accepted);
    mem_free(result.block);
}

TEST_F(PrmContainer, NoMemoryForTheBlockClosesTheFile) {
    kes_test::write_file(folder / "KES.PRM", record_file(prm_size));
    std::vector<mem_block> taken;
    for (mem_block block; (block = mem_alloc(4096)) != 0;) taken.push_back(block);
    std::string printed;
    const auto result = load(printed);
    EXPECT_EQ(result.status, prm_accept_status::no_memory);
    EXPECT_EQ(printed, "");
    for (auto block : taken) mem_free(block);
}

#ifdef KES_FAULT_INJECTION
TEST_F(PrmContainer, AFailedReadIsReportedWithItsDosErrorAndReleasesTheBlock) {
    kes_test::write_file(folder / "KES.PRM", record_file(prm_size));
    ASSERT_TRUE(host_fault_add(host_service::read, "KES.PRM", 1, EIO, fault_span::once));
    std::string printed;
    const auto result = load(printed);
    EXPECT_EQ(result.status, prm_accept_status::read_error);
    EXPECT_EQ(result.block, 0);
    EXPECT_EQ(result.read_failure.code, 30);  // Read error
    EXPECT_EQ(mem_alloc(prm_loader_block), first_block) << "block released";
    mem_free(first_block);
}

TEST_F(PrmContainer, AFailedSeekCountsAsAShortFile) {
    kes_test::write_file(folder / "KES.PRM", record_file(prm_size));
    ASSERT_TRUE(host_fault_add(host_service::lseek, "KES.PRM", 1, EIO, fault_span::once));
    std::string printed;
    const auto result = load(printed);
    EXPECT_EQ(result.status, prm_accept_status::size_error);
}

// Rewound after the length test, the file would otherwise read as empty and
// its failure go untold.
TEST_F(PrmContainer, AFailedRewindIsAFailedReadWithItsDosError) {
    kes_test::write_file(folder / "KES.PRM", record_file(prm_size));
    ASSERT_TRUE(host_fault_add(host_service::lseek, "KES.PRM", 2, EIO, fault_span::once));
    std::string printed;
    const auto result = load(printed);
    EXPECT_EQ(result.status, prm_accept_status::read_error);
    EXPECT_EQ(result.read_failure.code, 31);  // General failure
    EXPECT_EQ(mem_alloc(prm_loader_block), first_block) << "no block taken";
    mem_free(first_block);
}
#endif
