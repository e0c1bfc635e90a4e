/*
 * Maps four one-byte audio settings to the preset part's payload and back. Values are copied as
 * they are, with no range check here, so judging them is left to the code that uses the record.
 */
#pragma once
// Payload of the Device preset part: the converter filters and the sample rate and clock
// source choices.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct DevicePreset
{
    // One 32-bit word, so a BlockHeader in front of this payload counts it as 1.
    static constexpr std::uint32_t Size = 4;

    std::uint8_t adcFilter = 0;
    std::uint8_t dacFilter = 0;
    std::uint8_t sampleRateChoice = 0;
    std::uint8_t clockSourceChoice = 0;

    static DevicePreset Read(std::span<const std::uint8_t> b)
    {
        // Filled by position: keep the members in wire order.
        return {
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 0), Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 1),
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 2), Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 3)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 0, adcFilter);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 1, dacFilter);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 2, sampleRateChoice);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 3, clockSourceChoice);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
