// The banner field that closes the parameter record: the signature byte by
// which a reader recognises the file, then our one-line banner and its NUL,
// within 160 bytes. The assembler stores it whole, last of all.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::uint16_t prm_banner_offset = 43584;
inline constexpr std::uint16_t prm_banner_size = 160;
inline constexpr std::uint16_t prm_signature_offset = prm_banner_offset;
inline constexpr std::uint8_t prm_signature = 0xFB;

inline constexpr std::string_view prm_banner = "\xFB" "Kestrel 1.86 parameter file";
static_assert(prm_banner.size() < prm_banner_size);
static_assert(static_cast<std::uint8_t>(prm_banner[0]) == prm_signature);
