#pragma once
// Report type 4 (System) and the System preset part, 8 bytes (little-endian):
//   0 u16 flags: bit 0 XLR phantom power, bit 1 headset bias, bit 2 selected mic, bits 3-5 game
//     source, bits 6-7 compressor mode, bit 8 mic high-pass filter, HalvekMx bit 9 USB-Ethernet
//     off
//   2 front-panel locks: bit 0 gain, 1 mic power, 2 mic select, 3 game source (bits 4-7 kept)
//   3 noise reduction in dB (0: off)
//   4 mic gain index per MicInput (2 bytes), 6 nominal gain index per MicInput (2 bytes)
#include "vt/lib/ByteOrder.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::HalvekFamily::Models::Raw
{

struct SystemReport
{
    static constexpr std::uint32_t Size = 8;

    static constexpr std::uint16_t cPhantomBit = 1u << 0;
    static constexpr std::uint16_t cBiasBit = 1u << 1;
    static constexpr std::uint16_t cMicSelectBit = 1u << 2;
    static constexpr std::uint32_t cGameSourceShift = 3;
    static constexpr std::uint16_t cGameSourceMask = 7u << cGameSourceShift;
    static constexpr std::uint32_t cCompressorShift = 6;
    static constexpr std::uint16_t cCompressorMask = 3u << cCompressorShift;
    static constexpr std::uint16_t cHpfBit = 1u << 8;
    static constexpr std::uint16_t cUsbEtherOffBit = 1u << 9;

    static constexpr std::uint8_t cGainLock = 1u << 0;
    static constexpr std::uint8_t cPowerLock = 1u << 1;
    static constexpr std::uint8_t cMicSelectLock = 1u << 2;
    static constexpr std::uint8_t cGameSourceLock = 1u << 3;

    std::uint16_t flags = 0;
    std::uint8_t uiLocks = 0;
    std::uint8_t noiseReductionDb = 0;
    std::array<std::uint8_t, 2> gains{};
    std::array<std::uint8_t, 2> nominalGains{};

    // RangeError("offset") when b is shorter than Size.
    static SystemReport Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        SystemReport r;
        r.nominalGains[1] = ByteOrder::LoadLe<std::uint8_t>(b, 7);
        r.nominalGains[0] = ByteOrder::LoadLe<std::uint8_t>(b, 6);
        r.gains[1] = ByteOrder::LoadLe<std::uint8_t>(b, 5);
        r.gains[0] = ByteOrder::LoadLe<std::uint8_t>(b, 4);
        r.noiseReductionDb = ByteOrder::LoadLe<std::uint8_t>(b, 3);
        r.uiLocks = ByteOrder::LoadLe<std::uint8_t>(b, 2);
        r.flags = ByteOrder::LoadLe<std::uint16_t>(b, 0);
        return r;
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe<std::uint8_t>(b, 7, nominalGains[1]);
        ByteOrder::StoreLe<std::uint8_t>(b, 6, nominalGains[0]);
        ByteOrder::StoreLe<std::uint8_t>(b, 5, gains[1]);
        ByteOrder::StoreLe<std::uint8_t>(b, 4, gains[0]);
        ByteOrder::StoreLe<std::uint8_t>(b, 3, noiseReductionDb);
        ByteOrder::StoreLe<std::uint8_t>(b, 2, uiLocks);
        ByteOrder::StoreLe<std::uint16_t>(b, 0, flags);
    }

    bool operator==(const SystemReport&) const = default;
};

} // namespace Devices::HalvekFamily::Models::Raw
