/*
 * Checks a received datagram and decodes it into a record, or returns nothing if a check fails.
 * The length picks the full or the legacy form, and the header must then agree with that choice.
 */
#include "vt/discovery/impl/InfoAnswer.h"

#include "vt/device/models/protocol/EOpcode.h"
#include "vt/device/models/protocol/raw/Header.h"
#include "vt/device/models/protocol/raw/LegacyInfoPacket.h"

namespace Vt::Discovery::Impl
{

std::optional<InfoAnswer> InfoAnswer::Parse(std::span<const std::uint8_t> bytes)
{
    using Device::Models::Protocol::EOpcode;
    using Device::Models::Protocol::Raw::Header;
    using Device::Models::Protocol::Raw::InfoPacket;
    using Device::Models::Protocol::Raw::LegacyInfoPacket;

    if (bytes.size() < Header::Size)
    {
        return std::nullopt;
    }
    // The size check above keeps this unsigned subtraction from wrapping round.
    const std::size_t recordSize = bytes.size() - Header::Size;
    bool legacy = false;
    if (recordSize < InfoPacket::Size)
    {
        // A short record must have exactly the legacy length: 136 bytes less a 16-byte header
        // leave 120.
        if (recordSize != LegacyInfoPacket::Size)
        {
            return std::nullopt;
        }
        legacy = true;
    }
    const std::uint32_t usedSize = legacy ? LegacyInfoPacket::Size : InfoPacket::Size;
    const Header header = Header::Read(bytes);
    // The size stated in the header is compared with the chosen form, not with the datagram's
    // length.
    if (header.Opcode() != EOpcode::Info || header.magic != Header::MAGIC ||
        header.PacketSize() != Header::Size + usedSize)
    {
        return std::nullopt;
    }
    const auto record = bytes.subspan(Header::Size, usedSize);
    InfoAnswer answer;
    answer.legacy = legacy;
    if (legacy)
    {
        // Only the common part is filled; the legacy flag tells UpdateFrom to leave the two
        // versions alone.
        answer.record.info = LegacyInfoPacket::Read(record);
    }
    else
    {
        answer.record = InfoPacket::Read(record);
    }
    return answer;
}

} // namespace Vt::Discovery::Impl
