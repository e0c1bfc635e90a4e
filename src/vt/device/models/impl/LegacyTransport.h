#pragma once
// The transport of older firmware: a block carries its BlockHeader in front of a single
// packet's data, or inside the 8-byte LegacyTransactionHeader of every part.
#include "vt/device/models/impl/BaseTransport.h"
#include "vt/device/models/impl/LegacyBlockReceiver.h"
#include "vt/device/models/impl/LegacyBlockSender.h"

namespace Vt::Device::Models::Impl
{

class LegacyTransport final : public BaseTransport
{
public:
    LegacyTransport(std::shared_ptr<const IDeviceIdentity> deviceIdentity,
                    const Protocol::TransportParams& params, std::shared_ptr<Network::IUdpHub> hub = nullptr);
    ~LegacyTransport() override { Stop(); }

    void SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data, std::uint8_t type,
                   std::uint8_t param) override;
    // Older firmware knows no blocks without a header: throws std::logic_error.
    void SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data,
                   std::uint32_t lengthWords) override;
    void ResendLastBlock() override { m_blockSender.ResendLast(); }

private:
    std::span<const std::uint8_t> ReceiveBlock(const Vt::Lib::NativeReader& reader,
                                               Protocol::TransactionType transactionType) override;

    LegacyBlockReceiver m_blockReceiver;
    LegacyBlockSender m_blockSender;
};

} // namespace Vt::Device::Models::Impl
