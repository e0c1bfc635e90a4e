#pragma once
// Block receiver of older firmware: every part starts with an 8-byte LegacyTransactionHeader
// whose last 4 bytes are the block's BlockHeader, so a completed block is always the
// BlockHeader followed by its payload.
#include "vt/device/models/impl/BaseBlockReceiver.h"

namespace Vt::Device::Models::Impl
{

class LegacyBlockReceiver final : public BaseBlockReceiver
{
public:
    explicit LegacyBlockReceiver(std::uint32_t maxPacketPayloadSize) : BaseBlockReceiver(maxPacketPayloadSize)
    {
    }

private:
    bool ReadPart(std::span<const std::uint8_t> payload, Part& part) const override;
    std::uint32_t BlockOverhead() const override { return 4; }
};

} // namespace Vt::Device::Models::Impl
