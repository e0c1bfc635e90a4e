/*
 * Sends a block as one packet when it fits, otherwise as numbered parts under a common transaction
 * id. SendBlock stores the block and its header values, and SendLast works from that stored copy
 * alone, so the same block can be sent again without the caller's data.
 */
#include "vt/device/models/impl/LegacyBlockSender.h"

#include "platform/Clock.h"
#include "vt/device/models/protocol/Defs.h"
#include "vt/device/models/protocol/raw/BlockHeader.h"
#include "vt/device/models/protocol/raw/LegacyTransactionHeader.h"

#include <algorithm>
#include <stdexcept>

namespace Vt::Device::Models::Impl
{

using Protocol::TransactionType;
namespace Raw = Protocol::Raw;

void LegacyBlockSender::SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data,
                                  std::uint8_t type, std::uint8_t param)
{
    // The assembled block and its header must fit the device's 16384-byte buffer.
    if (data.size() + Raw::BlockHeader::Size > Protocol::Defs::cMaxDataBlockSize)
        throw std::length_error("block larger than 16384 bytes");
    m_lastOpcode = opcode;
    m_lastData.assign(data.begin(), data.end());
    m_lastType = type;
    m_lastParam = param;
    m_hasLast = true;
    SendLast();
}

void LegacyBlockSender::SendLast()
{
    const std::span<const std::uint8_t> data = m_lastData;
    const auto n = static_cast<std::uint32_t>(data.size());
    // The header counts 4-byte words: 1200 bytes give 300. The size check in SendBlock lets at
    // most 16380 bytes through, so the count stays within 4095 and fits 16 bits.
    const auto words = static_cast<std::uint16_t>(n / 4);
    if (n <= cMaxUniPacketPayloadSize)
    {
        auto writer =
            m_transport.MakePacket(m_lastOpcode, n + Raw::BlockHeader::Size, TransactionType::SinglePacket);
        writer.Write(Raw::BlockHeader{m_lastType, m_lastParam, words});
        writer.Write(data);
        m_transport.Send(m_interPacketGapMs);
        return;
    }
    // With a part size of zero the offset below would never advance and the loop would not end.
    if (cMaxMultiPacketPayloadSize == 0)
        return;

    [[maybe_unused]] const Platform::TimerResolutionScope resolution;
    // Taken once per send, so all parts share it, while sending the stored block again uses a
    // fresh one.
    const std::uint8_t id = NextTransactionId();
    for (std::uint32_t part = 0, offset = 0; offset < n; ++part, offset += cMaxMultiPacketPayloadSize)
    {
        const std::uint32_t k = std::min(n - offset, cMaxMultiPacketPayloadSize);
        auto writer = m_transport.MakePacket(m_lastOpcode, k + Raw::LegacyTransactionHeader::Size,
                                             TransactionType::MultiplePackets);
        // Each part repeats the word count of the whole block, not its own. With 1000-byte parts,
        // 2500 bytes go out as 1000, 1000 and 500, each marked with 625 words.
        writer.Write(Raw::LegacyTransactionHeader{id, static_cast<std::uint8_t>(part), 0, m_lastType,
                                                  m_lastParam, words});
        writer.Write(data.subspan(offset, k));
        m_transport.Send(m_interPacketGapMs);
    }
}

} // namespace Vt::Device::Models::Impl
