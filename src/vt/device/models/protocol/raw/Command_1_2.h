/*
 * Maps a command with a byte argument and a 16-bit value to its four wire bytes and back.
 */
#pragma once
// A 4-byte command: id, one argument byte and a 16-bit value.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct Command_1_2
{
    static constexpr std::uint32_t Size = 4;

    std::uint8_t command = 0;
    std::uint8_t param1 = 0;
    std::uint16_t param2 = 0;

    static Command_1_2 Read(std::span<const std::uint8_t> b)
    {
        // Positional initialisation: the order of these loads must follow the member declarations.
        return {Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 0),
                Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 1),
                Vt::Lib::ByteOrder::LoadLe<std::uint16_t>(b, 2)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 0, command);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 1, param1);
        // Low byte first: 0x1234 goes out as 34 at byte 2 and 12 at byte 3.
        Vt::Lib::ByteOrder::StoreLe<std::uint16_t>(b, 2, param2);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
