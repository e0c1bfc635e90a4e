/*
 * Maps a command with byte, 16-bit and 32-bit arguments to its eight wire bytes and back, using
 * the same offsets in both directions.
 */
#pragma once
// An 8-byte command: id, one argument byte, a 16-bit and a 32-bit value.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct Command_1_2_4
{
    // The fields take 1 + 1 + 2 + 4 bytes, so they fill the record without padding.
    static constexpr std::uint32_t Size = 8;

    std::uint8_t command = 0;
    std::uint8_t param1 = 0;
    std::uint16_t param2 = 0;
    std::uint32_t param3 = 0;

    static Command_1_2_4 Read(std::span<const std::uint8_t> b)
    {
        // The offsets jump from 2 to 4 because param2 takes two bytes; the load order must match
        // the member order.
        return {
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 0), Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 1),
            Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 2), Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 4)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 0, command);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 1, param1);
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2, param2);
        Vt::Lib::ByteOrder::StoreLe<std::uint32_t>(b, 4, param3);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
