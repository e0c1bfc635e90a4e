#pragma once
// The device's progress reply (12 bytes), followed by numSections 32-bit counters: the words of
// each section received so far.
#include "vt/lib/ByteOrder.h"
#include "vt/updater/models/protocol/UpdateStatus.h"

#include <cstdint>
#include <span>

namespace Vt::Updater::Models::Protocol
{

struct UpdateProgress
{
    static constexpr std::uint32_t Size = 12;

    UpdateStatus status = UpdateStatus::Idle;
    std::uint8_t erasedPercent = 0;
    std::uint16_t reserved2 = 0; // not read
    // The largest block the device takes, in words, the UpdateData head included.
    std::uint32_t maxBlockLengthWords = 0;
    std::uint32_t numSections = 0;

    static UpdateProgress Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        return {ByteOrder::LoadLe<UpdateStatus>(b, 0), ByteOrder::LoadLe<std::uint8_t>(b, 1),
                ByteOrder::LoadLe<std::uint16_t>(b, 2), ByteOrder::LoadLe<std::uint32_t>(b, 4),
                ByteOrder::LoadLe<std::uint32_t>(b, 8)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe(b, 0, status);
        ByteOrder::StoreLe(b, 1, erasedPercent);
        ByteOrder::StoreLe(b, 2, reserved2);
        ByteOrder::StoreLe(b, 4, maxBlockLengthWords);
        ByteOrder::StoreLe(b, 8, numSections);
    }
};

} // namespace Vt::Updater::Models::Protocol
