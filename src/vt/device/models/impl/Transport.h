#pragma once
// The transport of current firmware: blocks travel as they are, multi-packet parts behind a
// 4-byte TransactionHeader.
#include "vt/device/models/impl/BaseTransport.h"
#include "vt/device/models/impl/BlockReceiver.h"
#include "vt/device/models/impl/BlockSender.h"

namespace Vt::Device::Models::Impl
{

class Transport final : public BaseTransport
{
public:
    Transport(std::shared_ptr<const IDeviceIdentity> deviceIdentity, const Protocol::TransportParams& params,
              std::shared_ptr<Network::IUdpHub> hub = nullptr);
    // Stops first, so no datagram reaches the block receiver while it goes.
    ~Transport() override { Stop(); }

    // Type and param are not sent: the data goes as it is, its length in whole words.
    void SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data, std::uint8_t type,
                   std::uint8_t param) override;
    void SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data,
                   std::uint32_t lengthWords) override;
    void ResendLastBlock() override { m_blockSender.ResendLast(); }

    std::uint8_t NextTransactionId() const { return m_blockSender.TransactionId(); }

private:
    std::span<const std::uint8_t> ReceiveBlock(const Vt::Lib::NativeReader& reader,
                                               Protocol::TransactionType transactionType) override;

    BlockReceiver m_blockReceiver;
    BlockSender m_blockSender;
};

} // namespace Vt::Device::Models::Impl
