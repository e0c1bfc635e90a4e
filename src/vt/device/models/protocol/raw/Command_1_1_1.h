/*
 * Maps a command of four single bytes to a struct and back. Read and Write use the same offsets,
 * so a command written and read again keeps its values.
 */
#pragma once
// A 4-byte command: id and three argument bytes.
#include "vt/lib/ByteOrder.h"

#include <cstdint>
#include <span>

namespace Vt::Device::Models::Protocol::Raw
{

struct Command_1_1_1
{
    static constexpr std::uint32_t Size = 4;

    std::uint8_t command = 0;
    std::uint8_t param1 = 0;
    std::uint8_t param2 = 0;
    std::uint8_t param3 = 0;

    // Fills the members by position. All four have the same type, so swapping two declarations
    // would still compile but mix up the arguments.
    static Command_1_1_1 Read(std::span<const std::uint8_t> b)
    {
        return {
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 0), Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 1),
            Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 2), Vt::Lib::ByteOrder::LoadLe<std::uint8_t>(b, 3)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 0, command);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 1, param1);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 2, param2);
        Vt::Lib::ByteOrder::StoreLe<std::uint8_t>(b, 3, param3);
    }
};

} // namespace Vt::Device::Models::Protocol::Raw
