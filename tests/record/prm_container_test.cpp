// The acceptance test of KES.PRM, on what a reader took of the file: its
// length, then the bytes of its one read.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "record/prm_container.h"

namespace {

std::vector<std::uint8_t> record_bytes(std::size_t length, std::uint8_t signature = 0xFB) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
    if (length > 43584) bytes[43584] = signature;
    return bytes;
}

TEST(PrmContainer, TheStepsOfTheTestInTheirOrder) {
    const struct {
        std::uint64_t length;        // the file's length
        std::size_t read;            // the bytes its read brought
        std::uint8_t signature;
        prm_accept_status status;
    } cases[] = {
        {43744, 43744, 0xFB, prm_accept_status::accepted},
        {50000, 49152, 0xFB, prm_accept_status::accepted},
        // The whole length counts: 65636 would be 100 taken modulo 65536.
        {65536 + 100, 49152, 0xFB, prm_accept_status::accepted},
        {43743, 43743, 0xFB, prm_accept_status::size_error},
        {0, 0, 0xFB, prm_accept_status::size_error},
        // Long enough, but the read brought less than the record.
        {43744, 43743, 0xFB, prm_accept_status::read_error},
        {43744, 0, 0xFB, prm_accept_status::read_error},
        {43744, 43744, 0x00, prm_accept_status::bad_signature},
        {43744, 43744, 0xFA, prm_accept_status::bad_signature},
        // The length is tested before the signature.
        {100, 43744, 0x00, prm_accept_status::size_error},
    };
    for (const auto& c : cases) {
        const auto bytes = record_bytes(c.read, c.signature);
        EXPECT_EQ(prm_accept(c.length, bytes), c.status) << c.length << " " << c.read << " " << int{c.signature};
    }
}

TEST(PrmContainer, TheSignatureIsTheByteAt43584) {
    std::vector<std::uint8_t> bytes(43744, 0);
    EXPECT_FALSE(prm_signed(bytes));
    bytes[43584] = 0xFB;
    EXPECT_TRUE(prm_signed(bytes));
    EXPECT_FALSE(prm_signed(std::span<const std::uint8_t>(bytes).first(43584)));
}

}  // namespace
