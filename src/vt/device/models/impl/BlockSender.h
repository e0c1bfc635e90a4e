#pragma once
// Block sender of current firmware: a block goes alone in one packet, or as parts that each
// start with a TransactionHeader {id, part, total words}.
#include "vt/device/models/impl/BaseBlockSender.h"

namespace Vt::Device::Models::Impl
{

class BlockSender final : public BaseBlockSender
{
public:
    BlockSender(ISender& transport, const Protocol::TransportParams& params)
        : BaseBlockSender(transport, params)
    {
    }

    // The first lengthWords words of data. Throws std::invalid_argument when data is shorter,
    // std::length_error beyond 16384 bytes.
    void SendBlock(Protocol::EOpcode opcode, std::span<const std::uint8_t> data, std::uint32_t lengthWords);

private:
    void SendLast() override;
};

} // namespace Vt::Device::Models::Impl
