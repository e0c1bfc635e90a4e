#include "vt/device/models/impl/BaseBlockReceiver.h"

#include <algorithm>

namespace Vt::Device::Models::Impl
{

BaseBlockReceiver::BaseBlockReceiver(std::uint32_t maxPacketPayloadSize)
    : m_maxPacketPayloadSize(maxPacketPayloadSize)
{
}

std::span<const std::uint8_t> BaseBlockReceiver::ReadPacket(std::span<const std::uint8_t> payload,
                                                            bool isMultiPacket)
{
    if (isMultiPacket)
        return ReadMultiPacket(payload);
    // A datagram cannot be larger than a block, but the bound is checked all the same.
    if (payload.empty() || payload.size() > Protocol::Defs::cMaxDataBlockSize)
        return {};
    Reserve(payload.size());
    std::copy(payload.begin(), payload.end(), m_buffer.begin());
    return {m_buffer.data(), payload.size()};
}

void BaseBlockReceiver::StartTransaction(std::uint32_t total)
{
    if (m_maxPacketPayloadSize == 0)
        return;
    const std::uint32_t numParts = (total + m_maxPacketPayloadSize - 1) / m_maxPacketPayloadSize;
    if (std::uint64_t{total} + BlockOverhead() > Protocol::Defs::cMaxDataBlockSize ||
        numParts > Protocol::Defs::cMaxBlockParts)
        return;
    Reserve(total + BlockOverhead());
    m_dataSize = total;
    m_numParts = numParts;
    m_lastPartSize = numParts == 0 ? 0 : total - (numParts - 1) * m_maxPacketPayloadSize;
    m_allParts = numParts >= 32 ? 0xFFFFFFFFu : ((1u << numParts) - 1u);
    m_receivedParts = 0;
    m_isReceiving = true;
}

void BaseBlockReceiver::Reserve(std::size_t size)
{
    // The buffer grows to the largest block seen: most devices never send one of many parts,
    // and hundreds of them are open at a show.
    if (m_buffer.size() < size)
        m_buffer.resize(size);
}

void BaseBlockReceiver::Reset()
{
    // The id is kept: the rest of a contradicted transaction is ignored, and the device's
    // resend under a new id starts over.
    m_isReceiving = false;
}

std::span<const std::uint8_t> BaseBlockReceiver::ReadMultiPacket(std::span<const std::uint8_t> payload)
{
    Part part{};
    if (!ReadPart(payload, part))
        return {};

    if (part.transactionId != m_transactionId)
    {
        m_transactionId = part.transactionId;
        // A new id that announces a block too large leaves the receiver idle.
        m_isReceiving = false;
        StartTransaction(part.total);
    }
    if (!m_isReceiving)
        return {};

    const bool isLast = part.part + 1 == m_numParts;
    const std::uint32_t expected = isLast ? m_lastPartSize : m_maxPacketPayloadSize;
    if (part.total != m_dataSize || part.part >= m_numParts || part.data.size() != expected)
    {
        Reset();
        return {};
    }

    const std::uint32_t bit = 1u << part.part;
    if ((m_receivedParts & bit) != 0)
        return {};

    // Checked again although the sizes above keep every part inside the block.
    if (part.dest > m_buffer.size() || part.copy.size() > m_buffer.size() - part.dest)
    {
        Reset();
        return {};
    }
    std::copy(part.copy.begin(), part.copy.end(), m_buffer.begin() + part.dest);
    m_receivedParts |= bit;
    if (m_receivedParts != m_allParts)
        return {};

    // The id is kept, so later copies of this transaction are ignored.
    m_isReceiving = false;
    return {m_buffer.data(), m_dataSize + BlockOverhead()};
}

} // namespace Vt::Device::Models::Impl
