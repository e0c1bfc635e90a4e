/*
 * Turns one packet of a multi-part block into a Part that tells which transaction it belongs to,
 * how long the whole payload is and where its bytes go in the assembled block. A packet too short
 * for the header is refused.
 */
#include "vt/device/models/impl/LegacyBlockReceiver.h"

#include "vt/device/models/protocol/raw/BlockHeader.h"
#include "vt/device/models/protocol/raw/LegacyTransactionHeader.h"

namespace Vt::Device::Models::Impl
{

using Protocol::Raw::BlockHeader;
using Protocol::Raw::LegacyTransactionHeader;

bool LegacyBlockReceiver::ReadPart(std::span<const std::uint8_t> payload, Part& part) const
{
    if (payload.size() < LegacyTransactionHeader::Size)
        return false;
    const auto header = LegacyTransactionHeader::Read(payload.first(LegacyTransactionHeader::Size));
    part.transactionId = header.transactionId;
    part.part = header.part;
    part.total = 4u * header.payloadLengthWords;
    part.data = payload.subspan(LegacyTransactionHeader::Size);
    if (header.part == 0)
    {
        // The first part brings the block header along.
        part.copy = payload.subspan(LegacyTransactionHeader::Size - BlockHeader::Size);
        part.dest = 0;
    }
    else
    {
        part.copy = part.data;
        // Later parts land behind the block header that part 0 brought: with 1000-byte parts, part
        // 2 goes to 4 + 2 * 1000 = 2004.
        part.dest = BlockHeader::Size + header.part * MaxPacketPayloadSize();
    }
    return true;
}

} // namespace Vt::Device::Models::Impl
