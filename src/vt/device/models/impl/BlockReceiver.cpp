/*
 * Splits a received packet into its header and data for the base class, refusing one shorter than
 * the header.
 */
#include "vt/device/models/impl/BlockReceiver.h"

#include "vt/device/models/protocol/raw/TransactionHeader.h"

namespace Vt::Device::Models::Impl
{

using Protocol::Raw::TransactionHeader;

bool BlockReceiver::ReadPart(std::span<const std::uint8_t> payload, Part& part) const
{
    if (payload.size() < TransactionHeader::Size)
        return false;
    const auto header = TransactionHeader::Read(payload.first(TransactionHeader::Size));
    part.transactionId = header.transactionId;
    part.part = header.part;
    // The header counts words for the whole block, so 10 words announce 40 bytes, however many
    // this part carries.
    part.total = 4u * header.payloadLengthWords;
    part.data = payload.subspan(TransactionHeader::Size);
    part.copy = part.data;
    part.dest = header.part * MaxPacketPayloadSize();
    return true;
}

} // namespace Vt::Device::Models::Impl
