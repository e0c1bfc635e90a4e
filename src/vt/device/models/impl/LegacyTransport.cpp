/*
 * Joins the legacy block sender and receiver to the base transport: outgoing blocks go through the
 * sender, which makes its packets on this same transport, and incoming packets go to the receiver,
 * which returns the block bytes.
 */
#include "vt/device/models/impl/LegacyTransport.h"

#include <stdexcept>

namespace Vt::Device::Models::Impl
{

LegacyTransport::LegacyTransport(std::shared_ptr<const IDeviceIdentity> deviceIdentity,
                                 const Protocol::TransportParams& params,
                                 std::shared_ptr<Network::IUdpHub> hub)
    : BaseTransport(std::move(deviceIdentity), params, std::move(hub)),
      m_blockReceiver(params.MaxMultiPacketBlockPayloadSize()), m_blockSender(*this, params)
{
}

void LegacyTransport::SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data,
                                std::uint8_t type, std::uint8_t param)
{
    m_blockSender.SendBlock(opcode, data, type, param);
}

// Throws on every call: this form has one 32-bit value where the legacy headers need a type and a
// param, so callers must use the other overload.
void LegacyTransport::SendBlock(Protocol::EOpcode, std::span<const std::uint8_t>, std::uint32_t)
{
    throw std::logic_error("not implemented");
}

std::span<const std::uint8_t> LegacyTransport::ReceiveBlock(const Vt::Lib::NativeReader& reader,
                                                            Protocol::TransactionType transactionType)
{
    // Takes all that is left in the reader, and passes true only for a packet that is one of
    // several parts.
    return m_blockReceiver.ReadPacket(reader.ConsumeAll(),
                                      transactionType == Protocol::TransactionType::MultiplePackets);
}

} // namespace Vt::Device::Models::Impl
