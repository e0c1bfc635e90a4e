/*
 * Converts the common request head between a struct and little-endian bytes. The larger requests
 * pass their whole buffer here and place their own fields from offset 4 on.
 */
#pragma once
// The 4 bytes that open every update request: image kind, command, 2 reserved bytes.
#include "vt/lib/ByteOrder.h"
#include "vt/updater/models/protocol/UpdateCommand.h"
#include "vt/updater/models/protocol/UpdateType.h"

#include <cstdint>
#include <span>

namespace Vt::Updater::Models::Protocol
{

struct Header
{
    static constexpr std::uint32_t Size = 4;

    UpdateType type = UpdateType::Dfu;
    UpdateCommand command = UpdateCommand::Initialise;
    std::uint16_t reserved = 0;

    static Header Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        return {ByteOrder::LoadLe<UpdateType>(b, 0), ByteOrder::LoadLe<UpdateCommand>(b, 1),
                ByteOrder::LoadLe<std::uint16_t>(b, 2)};
    }

    // Needs at least Size bytes in b. A default header gives 01 01 00 00; with command Program the
    // second byte becomes 02.
    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe(b, 0, type);
        ByteOrder::StoreLe(b, 1, command);
        ByteOrder::StoreLe(b, 2, reserved);
    }
};

} // namespace Vt::Updater::Models::Protocol
