/*
 * Copies a block, then sends that copy in one packet when it fits, or else as numbered parts under
 * one transaction id. SendBlock checks the length before it stores anything, so a refused block
 * leaves the last one as it was. SendLast reads only the stored opcode and bytes, so it can run
 * again without the caller's data.
 */
#include "vt/device/models/impl/BlockSender.h"

#include "platform/Clock.h"
#include "vt/device/models/protocol/Defs.h"
#include "vt/device/models/protocol/raw/TransactionHeader.h"

#include <algorithm>
#include <stdexcept>

namespace Vt::Device::Models::Impl
{

using Protocol::TransactionType;

void BlockSender::SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data,
                            std::uint32_t lengthWords)
{
    if (static_cast<std::uint64_t>(lengthWords) * 4 > data.size())
        throw std::invalid_argument("lengthWords");
    if (static_cast<std::uint64_t>(lengthWords) * 4 > Protocol::Defs::cMaxDataBlockSize)
        throw std::length_error("block larger than 16384 bytes");
    m_lastOpcode = opcode;
    m_lastData.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(4 * lengthWords));
    m_hasLast = true;
    SendLast();
}

void BlockSender::SendLast()
{
    const std::span<const std::uint8_t> data = m_lastData;
    const auto n = static_cast<std::uint32_t>(data.size());
    if (n <= cMaxUniPacketPayloadSize)
    {
        auto writer = m_transport.MakePacket(m_lastOpcode, n, TransactionType::SinglePacket);
        writer.Write(data);
        m_transport.Send(m_interPacketGapMs);
        return;
    }
    if (cMaxMultiPacketPayloadSize == 0)
        return;

    [[maybe_unused]] const Platform::TimerResolutionScope resolution;
    const std::uint8_t id = NextTransactionId();
    // SendBlock caps a block at 16384 bytes, so this is at most 4096 words.
    const auto words = static_cast<std::uint16_t>(n / 4);
    // With 1000 bytes and a limit of 400, the parts carry 400, 400 and 200 bytes from offsets 0,
    // 400 and 800, and each header announces 250 words.
    for (std::uint32_t part = 0, offset = 0; offset < n; ++part, offset += cMaxMultiPacketPayloadSize)
    {
        const std::uint32_t k = std::min(n - offset, cMaxMultiPacketPayloadSize);
        auto writer = m_transport.MakePacket(m_lastOpcode, k + Protocol::Raw::TransactionHeader::Size,
                                             TransactionType::MultiplePackets);
        writer.Write(Protocol::Raw::TransactionHeader{id, static_cast<std::uint8_t>(part), words});
        writer.Write(data.subspan(offset, k));
        m_transport.Send(m_interPacketGapMs);
    }
}

} // namespace Vt::Device::Models::Impl
