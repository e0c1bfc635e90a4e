#pragma once
// Block sender of older firmware: a single-packet block carries a BlockHeader {type, param,
// words} in front of the data; each part of a multi-packet one a LegacyTransactionHeader.
#include "vt/device/models/impl/BaseBlockSender.h"

namespace Vt::Device::Models::Impl
{

class LegacyBlockSender final : public BaseBlockSender
{
public:
    LegacyBlockSender(ISender& transport, const Protocol::TransportParams& params)
        : BaseBlockSender(transport, params)
    {
    }

    // Throws std::length_error beyond 16384 bytes.
    void SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data, std::uint8_t type,
                   std::uint8_t param);

private:
    void SendLast() override;

    std::uint8_t m_lastType = 0;
    std::uint8_t m_lastParam = 0;
};

} // namespace Vt::Device::Models::Impl
