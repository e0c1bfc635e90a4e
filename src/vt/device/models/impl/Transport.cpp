/*
 * Passes outgoing blocks to the block sender and the payload of received Report datagrams to the
 * block receiver, which joins multi-packet parts until a block is complete.
 */
#include "vt/device/models/impl/Transport.h"

namespace Vt::Device::Models::Impl
{

Transport::Transport(std::shared_ptr<const IDeviceIdentity> deviceIdentity,
                     const Protocol::TransportParams& params, std::shared_ptr<Network::IUdpHub> hub)
    : BaseTransport(std::move(deviceIdentity), params, std::move(hub)),
      m_blockReceiver(params.MaxMultiPacketBlockPayloadSize()), m_blockSender(*this, params)
{
}

void Transport::SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data, std::uint8_t,
                          std::uint8_t)
{
    // The length goes out in 4-byte words: 480 bytes give 120.
    m_blockSender.SendBlock(opcode, data, static_cast<std::uint32_t>(data.size() / 4));
}

void Transport::SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data,
                          std::uint32_t lengthWords)
{
    m_blockSender.SendBlock(opcode, data, lengthWords);
}

std::span<const std::uint8_t> Transport::ReceiveBlock(const Vt::Lib::NativeReader& reader,
                                                      Protocol::TransactionType transactionType)
{
    // An empty result tells ParseDatagram that the block is still incomplete, so OnReport is not
    // raised.
    return m_blockReceiver.ReadPacket(reader.ConsumeAll(),
                                      transactionType == Protocol::TransactionType::MultiplePackets);
}

} // namespace Vt::Device::Models::Impl
