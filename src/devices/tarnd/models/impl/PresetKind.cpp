/*
 * Tells which firmware a preset came from by walking its blocks against a fixed table of four
 * parts, one header at a time, moving on by the payload size each header gives. The test gives up
 * at the first mismatch, and CheckPresetKind turns its answer into an exception when it differs
 * from the kind asked for.
 */
#include "devices/tarnd/models/impl/PresetKind.h"

#include "devices/tarnd/models/PresetType.h"
#include "devices/tarnd/models/raw/IoBoardReport.h"
#include "devices/tarnd/models/raw/MicInBoardReport.h"
#include "vt/device/models/PresetRefusedError.h"
#include "vt/device/models/protocol/PresetType.h"
#include "vt/device/models/protocol/raw/BlockHeader.h"
#include "vt/device/models/protocol/raw/DevicePreset.h"

#include <array>

namespace Devices::TarnD::Models::Impl
{

namespace
{

namespace Protocol = Vt::Device::Models::Protocol;

struct PartLayout
{
    std::uint8_t type;
    std::uint16_t words; // 0: any length
};

// Rounds up to whole 32-bit words: 4 bytes give 1, 72 give 18, and 5 would give 2.
constexpr std::uint16_t Words(std::uint32_t bytes)
{
    return static_cast<std::uint16_t>((bytes + 3) / 4);
}

constexpr std::array<PartLayout, 4> cCurrentParts{{
    {static_cast<std::uint8_t>(Protocol::PresetType::Device), Words(Protocol::Raw::DevicePreset::Size)},
    {static_cast<std::uint8_t>(Protocol::PresetType::ChannelNames), 0},
    {static_cast<std::uint8_t>(PresetType::InputChoices), Words(Raw::IoBoardReport::Size)},
    {static_cast<std::uint8_t>(PresetType::InputSettings), Words(Raw::MicInBoardReport::Size)},
}};

} // namespace

bool IsCurrentFirmwarePreset(std::span<const std::uint8_t> data)
{
    using Protocol::Raw::BlockHeader;
    std::size_t position = 0;
    for (const PartLayout& part : cCurrentParts)
    {
        // position never passes data.size(), so the subtraction cannot wrap; empty data fails here
        // on the first part.
        if (data.size() - position < BlockHeader::Size)
            return false;
        const auto header = BlockHeader::Read(data.subspan(position, BlockHeader::Size));
        // An empty payload is refused even for the channel names, whose 0 in the table only lifts
        // the length check.
        if (header.type != part.type || header.payloadLengthWords == 0 ||
            (part.words != 0 && header.payloadLengthWords != part.words))
            return false;
        const std::size_t size = BlockHeader::Size + header.PayloadSize();
        if (size > data.size() - position)
            return false;
        position += size;
    }
    // Bytes left over after the fourth part also make it the other kind.
    return position == data.size();
}

void CheckPresetKind(std::span<const std::uint8_t> data, bool currentFirmware)
{
    if (IsCurrentFirmwarePreset(data) != currentFirmware)
        throw Vt::Device::Models::PresetRefusedError(cOtherFirmwareText);
}

} // namespace Devices::TarnD::Models::Impl
