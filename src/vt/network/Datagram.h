#pragma once
// One received datagram as its subscriber sees it: the bytes, the sender and the receive
// packet information. It views the receive operation's buffer, which is reused as soon as the
// handler returns: a subscriber that keeps anything copies it.
#include "platform/PacketInfo.h"
#include "vt/common/Endpoint.h"
#include "vt/lib/NativeBuffer.h"

#include <cstdint>
#include <span>

namespace Vt::Network
{

class Datagram
{
public:
    Datagram(Lib::NativeBuffer& buffer, Common::Endpoint sender, Platform::PacketInfo packetInfo) noexcept
        : senderEp(sender), info(packetInfo), m_buffer(&buffer)
    {
    }

    // Reads from the buffer's read position (0 for a received datagram) up to its length.
    Lib::NativeReader GetReader() const noexcept { return m_buffer->GetReader(); }
    Lib::NativeWriter GetWriter() const noexcept { return m_buffer->GetWriter(); }
    // The received bytes only: the rest of the block holds stale data of earlier datagrams.
    std::span<const std::uint8_t> AsBytes() const noexcept { return m_buffer->Data(); }
    Lib::NativeBuffer& Buffer() const noexcept { return *m_buffer; }

    Common::Endpoint senderEp;
    Platform::PacketInfo info;

private:
    Lib::NativeBuffer* m_buffer;
};

} // namespace Vt::Network
