#pragma once
// Where each field of a front input's raw value lies, per status layout. The gain is bits 0-7 in
// both; a field of position 0 and mask 0 does not exist in that layout.
//
//   V4 record {gain, flags}: flags bits 0-1 mode, 2 compressor on in line mode, 3 compressor
//   slow, 4 compressor off when switched out, 5 pan lock, 6 gain lock, 7 mode lock.
//   Current record {gain, flags, compressor}: flags bits 0-1 mode, 2 pan lock, 3 gain lock,
//   4 mode lock; compressor bit 0 off when switched out, bits 1-3 compressor type.
#include <array>
#include <cstdint>

namespace Devices::Solvane::Models::Raw
{

struct InputField
{
    std::uint32_t position = 0;
    std::uint32_t mask = 0;

    constexpr bool Exists() const { return mask != 0; }
    constexpr std::uint32_t Get(std::uint32_t raw) const { return (raw & mask) >> position; }
    // The value put in place, cut to the field.
    constexpr std::uint32_t Put(std::uint32_t value) const { return (value << position) & mask; }
};

struct InputTraits
{
    static constexpr std::uint32_t cGainBits = 8;
    static constexpr std::uint32_t cGainMask = 255;

    InputField analogueInputMode;
    InputField compressorEnabledInLineMode;
    InputField compressorSlow;
    InputField compressorDisabledOnSwitchedOut;
    InputField panLock;
    InputField inputGainLock;
    InputField inputModeLock;
    InputField compressorType;

    // Entry 0: the V4 layout; entry 1: the current layout.
    static const std::array<InputTraits, 2> s_traits;
};

inline constexpr std::array<InputTraits, 2> InputTraits::s_traits{{
    {.analogueInputMode = {8, 0x300},
     .compressorEnabledInLineMode = {10, 0x400},
     .compressorSlow = {11, 0x800},
     .compressorDisabledOnSwitchedOut = {12, 0x1000},
     .panLock = {13, 0x2000},
     .inputGainLock = {14, 0x4000},
     .inputModeLock = {15, 0x8000},
     .compressorType = {}},
    {.analogueInputMode = {8, 0x300},
     .compressorEnabledInLineMode = {},
     .compressorSlow = {},
     .compressorDisabledOnSwitchedOut = {16, 0x10000},
     .panLock = {10, 0x400},
     .inputGainLock = {11, 0x800},
     .inputModeLock = {12, 0x1000},
     .compressorType = {17, 0xE0000}},
}};

} // namespace Devices::Solvane::Models::Raw
