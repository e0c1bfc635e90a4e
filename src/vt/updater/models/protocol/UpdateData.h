#pragma once
// The head of one data block (16 bytes, command Program), followed by lengthWords words of the
// section's data.
#include "vt/updater/models/protocol/Header.h"

namespace Vt::Updater::Models::Protocol
{

struct UpdateData
{
    static constexpr std::uint32_t Size = 16;

    Header header{UpdateType::Dfu, UpdateCommand::Program, 0};
    std::uint32_t sectionNum = 0;
    std::uint32_t address = 0;
    std::uint32_t lengthWords = 0;

    static UpdateData Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        return {Header::Read(b), ByteOrder::LoadLe<std::uint32_t>(b, 4),
                ByteOrder::LoadLe<std::uint32_t>(b, 8), ByteOrder::LoadLe<std::uint32_t>(b, 12)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        header.Write(b);
        ByteOrder::StoreLe(b, 4, sectionNum);
        ByteOrder::StoreLe(b, 8, address);
        ByteOrder::StoreLe(b, 12, lengthWords);
    }
};

} // namespace Vt::Updater::Models::Protocol
