#pragma once
// The packet layer of a device transport: builds the header of every packet sent (MakePacket) and
// checks and dispatches every datagram received (ParseDatagram), with the state both need: the
// password value, the header flags, the last sequence number and the receive events. A transport
// derives from it, adds sending and the end points, and supplies the block receiver.
#include "vt/device/models/protocol/EOpcode.h"
#include "vt/device/models/protocol/TransactionType.h"
#include "vt/device/models/protocol/raw/Header.h"
#include "vt/lib/Event.h"
#include "vt/lib/NativeBuffer.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>

namespace Vt::Device::Models::Protocol
{

class PacketCodec
{
public:
    // txBufferSize: the largest packet this transport sends.
    explicit PacketCodec(std::uint32_t txBufferSize);
    virtual ~PacketCodec() = default;
    PacketCodec(const PacketCodec&) = delete;
    PacketCodec& operator=(const PacketCodec&) = delete;

    // Starts a packet: clears the transmit buffer, writes the header and returns a writer behind
    // it, into which the caller writes exactly payloadSize bytes before sending. A transmit buffer
    // too small for the header raises RangeError("WritePosition").
    Lib::NativeWriter MakePacket(EOpcode opcode, std::uint32_t payloadSize, TransactionType transactionType);

    // Checks one received datagram (the reader covers exactly its bytes) and dispatches its
    // payload. Returns false when it was dropped: shorter than a header, wrong magic, a size that
    // disagrees with its length, or the copy of the previous datagram received over the other
    // network. Other threads may call it concurrently; nothing is logged.
    bool ParseDatagram(const Lib::NativeReader& reader);

    // Forgets the last sequence number; called each time the transport starts, so the first
    // datagram after a start is never taken for a duplicate.
    void ResetSequence() noexcept { m_sequence.store(cNoSequence, std::memory_order_relaxed); }

    // The 64-bit password value combined with the magic of every packet sent (0: none).
    std::uint64_t Password() const noexcept { return m_password; }
    void SetPassword(std::uint64_t value) noexcept { m_password = value; }
    // The Exclusive and NoMeter wishes carried in the flags of every packet sent.
    bool Exclusive() const noexcept { return (m_headerFlags & Raw::Header::Exclusive) != 0; }
    void SetExclusive(bool value) noexcept { SetFlag(Raw::Header::Exclusive, value); }
    bool NoMeter() const noexcept { return (m_headerFlags & Raw::Header::NoMeter) != 0; }
    void SetNoMeter(bool value) noexcept { SetFlag(Raw::Header::NoMeter, value); }

    // The reader of status payloads of the device that owns this transport: called on the
    // receiving thread for every status datagram. Status comes many times a second from every
    // open device, and a direct call spares an event's lookups. Set it before the transport
    // starts.
    void SetStatusHandler(std::function<void(const Lib::NativeReader&)> handler)
    {
        m_statusHandler = std::move(handler);
    }

    // Receive events, raised on the receiving thread with the reader on the payload.
    const Lib::Event<const Lib::NativeReader&, const Raw::Header&>& OnConfig() const noexcept
    {
        return m_onConfig;
    }
    // A complete report block (a view valid only during the call).
    const Lib::Event<std::span<const std::uint8_t>>& OnReport() const noexcept { return m_onReport; }
    const Lib::Event<const Lib::NativeReader&>& OnUpdateProgress() const noexcept
    {
        return m_onUpdateProgress;
    }

protected:
    // Takes the payload of one Report datagram; returns the block once it is complete, else an
    // empty span.
    virtual std::span<const std::uint8_t> ReceiveBlock(const Lib::NativeReader& reader,
                                                       TransactionType transactionType) = 0;

    Lib::NativeBuffer& TxBuffer() noexcept { return m_txBuffer; }
    bool IsSendPending() const noexcept { return m_isSendPending; }
    void ClearSendPending() noexcept { m_isSendPending = false; }

private:
    // All ones: no sequence byte can equal it.
    static constexpr std::uint32_t cNoSequence = 0xFFFFFFFFu;

    void SetFlag(std::uint8_t flag, bool value) noexcept
    {
        m_headerFlags = static_cast<std::uint8_t>(value ? m_headerFlags | flag : m_headerFlags & ~flag);
    }

    Lib::NativeBuffer m_txBuffer;
    std::atomic<std::uint32_t> m_sequence{cNoSequence};
    std::uint64_t m_password = 0;
    std::uint8_t m_headerFlags = 0;
    bool m_isSendPending = false;
    std::function<void(const Lib::NativeReader&)> m_statusHandler;
    Lib::Event<const Lib::NativeReader&, const Raw::Header&> m_onConfig;
    Lib::Event<std::span<const std::uint8_t>> m_onReport;
    Lib::Event<const Lib::NativeReader&> m_onUpdateProgress;
};

} // namespace Vt::Device::Models::Protocol
