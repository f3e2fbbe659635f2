// The sizes of the parameter record and of the blocks the programs hold it in.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t prm_size = 43744;             // bytes of KES.PRM
inline constexpr std::uint16_t prm_assembler_block = 47840;  // cfgc: image + 4096 slack
inline constexpr std::uint16_t prm_loader_block = 49152;     // cfgd: one read of up to 48 KiB
