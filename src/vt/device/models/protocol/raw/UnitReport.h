/*
 * Converts the 16-byte unit report between wire bytes and fields. Read and Write share one set of
 * offsets, and the numbers are kept raw: choices are not checked, and the flag bits are left for
 * the caller to test with the masks.
 */
#pragma once
// Payload of report type Device: sample rate, clock, converter filters and link/power flags.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct UnitReport
{
    static constexpr std::uint32_t Size = 16;

    // Each mask is a single bit of `flags`, so they combine and are tested with &: a value of 5
    // has Link0 and Psu0 set.
    static constexpr std::uint32_t Link0 = 1;
    static constexpr std::uint32_t Link1 = 2;
    static constexpr std::uint32_t Psu0 = 4;
    static constexpr std::uint32_t Psu1 = 8;
    static constexpr std::uint32_t Poe0 = 16;
    static constexpr std::uint32_t Poe1 = 32;

    std::uint32_t sampleRate = 0; // Hz
    std::uint8_t srateChoice = 0;
    std::uint8_t clockSource = 0;
    std::uint8_t clockSourceChoice = 0;
    std::uint8_t adc = 0;
    std::uint8_t dac = 0;
    // The two reserved fields cover bytes 9 to 11, so `flags` starts at byte 12, on a word
    // boundary.
    std::uint8_t m_reserved1 = 0;
    std::uint16_t m_reserved2 = 0;
    std::uint32_t flags = 0;

    static UnitReport Read(std::span<const std::uint8_t> b)
    {
        // Filled by position, so the order must match the members. Bytes 80 BB 00 00 at the start
        // give a sampleRate of 48000.
        return {
            Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 0), Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 4),
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 5),  Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 6),
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 7),  Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 8),
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 9),  Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 10),
            Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 12)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint32_t>(b, 0, sampleRate);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 4, srateChoice);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 5, clockSource);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 6, clockSourceChoice);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 7, adc);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 8, dac);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 9, m_reserved1);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 10, m_reserved2);
        Vt::Lib::ByteOrder::StoreLe<std::uint32_t>(b, 12, flags);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
