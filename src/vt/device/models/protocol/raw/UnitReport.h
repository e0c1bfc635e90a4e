#pragma once
// Payload of report type Device: sample rate, clock, converter filters and link/power flags.
#include "vt/device/models/protocol/raw/Le.h"

namespace Vt::Device::Models::Protocol::Raw {

struct UnitReport
{
    static constexpr std::size_t Size = 16;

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
    std::uint8_t m_reserved1 = 0;
    std::uint16_t m_reserved2 = 0;
    std::uint32_t flags = 0;

    static UnitReport Read(std::span<const std::uint8_t, Size> b)
    {
        return {Le::Get32<0>(b),  Le::Get8<4>(b),  Le::Get8<5>(b),  Le::Get8<6>(b),
                Le::Get8<7>(b),   Le::Get8<8>(b),  Le::Get8<9>(b),  Le::Get16<10>(b),
                Le::Get32<12>(b)};
    }

    void Write(std::span<std::uint8_t, Size> b) const
    {
        Le::Put32<0>(b, sampleRate);
        Le::Put8<4>(b, srateChoice);
        Le::Put8<5>(b, clockSource);
        Le::Put8<6>(b, clockSourceChoice);
        Le::Put8<7>(b, adc);
        Le::Put8<8>(b, dac);
        Le::Put8<9>(b, m_reserved1);
        Le::Put16<10>(b, m_reserved2);
        Le::Put32<12>(b, flags);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
