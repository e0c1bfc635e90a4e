#pragma once
// The stored front-input settings (report 13 and preset block 11): one 4-byte record per voice
// A, B, C, 12 bytes. Bytes 0-2 the gain index kept for line, microphone and phantom mode;
// byte 3 flags: bits 0-1 input mode, 2 compressor slow, 3 compressor on in line mode, 4
// compressor off when switched out, 5 input mode lock, 6 input gain lock. In the current
// protocol bits 2-4 are one 3-bit compressor type.
#include "vt/lib/RangeError.h"

#include <array>
#include <cstdint>
#include <span>

namespace Devices::Solvane::Models::Raw
{

struct FrontInputReportData
{
    static constexpr std::uint32_t Size = 4;
    static constexpr std::uint8_t ModeMask = 3;
    static constexpr std::uint8_t CompressorSlowMask = 1u << 2;
    static constexpr std::uint8_t CompressorEnabledInLineModeMask = 1u << 3;
    static constexpr std::uint8_t CompressorDisabledOnSwitchedOutMask = 1u << 4;
    static constexpr std::uint8_t InputModeLockMask = 1u << 5;
    static constexpr std::uint8_t InputGainLockMask = 1u << 6;
    static constexpr std::uint32_t CompressorTypePos = 2;
    static constexpr std::uint8_t CompressorTypeMask = 7u << CompressorTypePos;

    std::array<std::uint8_t, 3> gains{}; // line, microphone, phantom
    std::uint8_t flags = 0;
};

struct FrontInputsReport
{
    static constexpr std::uint32_t Size = 12;
    static constexpr std::uint32_t NumVoices = 3;

    std::array<FrontInputReportData, NumVoices> inputs{};

    // RangeError("offset") when b is shorter than Size.
    static FrontInputsReport Read(std::span<const std::uint8_t> b)
    {
        if (b.size() < Size)
            throw Vt::Lib::RangeError("offset");
        FrontInputsReport r;
        for (std::size_t v = 0; v < NumVoices; ++v)
        {
            const std::size_t at = v * FrontInputReportData::Size;
            r.inputs[v].gains = {b[at], b[at + 1], b[at + 2]};
            r.inputs[v].flags = b[at + 3];
        }
        return r;
    }
};

} // namespace Devices::Solvane::Models::Raw
