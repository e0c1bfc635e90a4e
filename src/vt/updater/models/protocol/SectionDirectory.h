#pragma once
// The request that starts an update (8 bytes, command Initialise), followed by numSections
// FirmwareSection entries of 12 bytes.
#include "vt/updater/models/protocol/Header.h"

namespace Vt::Updater::Models::Protocol
{

struct SectionDirectory
{
    static constexpr std::uint32_t Size = 8;

    Header header{UpdateType::Dfu, UpdateCommand::Initialise, 0};
    std::uint32_t numSections = 0;

    static SectionDirectory Read(std::span<const std::uint8_t> b)
    {
        return {Header::Read(b), Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(b, 4)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        header.Write(b);
        Vt::Lib::ByteOrder::StoreLe(b, 4, numSections);
    }
};

// One entry of the directory: where a section goes, its length in words and its checksum.
struct FirmwareSection
{
    static constexpr std::uint32_t Size = 12;

    std::uint32_t address = 0;
    std::uint32_t lengthWords = 0;
    std::uint32_t crc = 0;

    static FirmwareSection Read(std::span<const std::uint8_t> b)
    {
        using Vt::Lib::ByteOrder;
        return {ByteOrder::LoadLe<std::uint32_t>(b, 0), ByteOrder::LoadLe<std::uint32_t>(b, 4),
                ByteOrder::LoadLe<std::uint32_t>(b, 8)};
    }

    void Write(std::span<std::uint8_t> b) const
    {
        using Vt::Lib::ByteOrder;
        ByteOrder::StoreLe(b, 0, address);
        ByteOrder::StoreLe(b, 4, lengthWords);
        ByteOrder::StoreLe(b, 8, crc);
    }
};

} // namespace Vt::Updater::Models::Protocol
