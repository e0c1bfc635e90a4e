#pragma once
// Reassembles the blocks a device sends: a single-packet block is taken whole, a multi-packet
// transaction part by part into one reused 16384-byte buffer. Runs on the receiving thread only.
#include "vt/device/models/protocol/Defs.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Vt::Device::Models::Impl
{

class BaseBlockReceiver
{
public:
    virtual ~BaseBlockReceiver() = default;
    BaseBlockReceiver(const BaseBlockReceiver&) = delete;
    BaseBlockReceiver& operator=(const BaseBlockReceiver&) = delete;

    // Takes the payload of one Report datagram (behind the packet header). Returns the block
    // when it is complete, a view of the receiver's buffer valid until the next call; empty
    // while no block is complete.
    std::span<const std::uint8_t> ReadPacket(std::span<const std::uint8_t> payload, bool isMultiPacket);

    bool IsReceiving() const { return m_isReceiving; }

protected:
    explicit BaseBlockReceiver(std::uint32_t maxPacketPayloadSize);

    // One part of a multi-packet transaction as its kind frames it. `data` is the part's share
    // of the block (its size is checked), `copy` what goes to buffer offset `dest`.
    struct Part
    {
        std::uint32_t transactionId;
        std::uint32_t part;
        std::uint32_t total; // block bytes announced
        std::span<const std::uint8_t> data;
        std::span<const std::uint8_t> copy;
        std::uint32_t dest;
    };

    std::uint32_t MaxPacketPayloadSize() const { return m_maxPacketPayloadSize; }

    // Reads the transaction header of a multi-packet part; false drops the datagram.
    virtual bool ReadPart(std::span<const std::uint8_t> payload, Part& part) const = 0;
    // Bytes the completed block occupies in the buffer beyond the announced total.
    virtual std::uint32_t BlockOverhead() const = 0;

private:
    std::span<const std::uint8_t> ReadMultiPacket(std::span<const std::uint8_t> payload);
    void StartTransaction(std::uint32_t total);
    void Reset();
    void Reserve(std::size_t size);

    static constexpr std::uint32_t cNoTransaction = 0xFFFFFFFFu;

    std::uint32_t m_maxPacketPayloadSize;
    std::uint32_t m_allParts = 0;
    std::uint32_t m_receivedParts = 0;
    std::uint32_t m_numParts = 0;
    std::uint32_t m_dataSize = 0;
    std::uint32_t m_lastPartSize = 0;
    std::uint32_t m_transactionId = cNoTransaction;
    std::vector<std::uint8_t> m_buffer;
    bool m_isReceiving = false;
};

} // namespace Vt::Device::Models::Impl
