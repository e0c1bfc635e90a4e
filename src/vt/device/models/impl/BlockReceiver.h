#pragma once
// Block receiver of current firmware: every part starts with a 4-byte TransactionHeader.
#include "vt/device/models/impl/BaseBlockReceiver.h"

namespace Vt::Device::Models::Impl
{

class BlockReceiver final : public BaseBlockReceiver
{
public:
    explicit BlockReceiver(std::uint32_t maxPacketPayloadSize) : BaseBlockReceiver(maxPacketPayloadSize) {}

private:
    bool ReadPart(std::span<const std::uint8_t> payload, Part& part) const override;
    std::uint32_t BlockOverhead() const override { return 0; }
};

} // namespace Vt::Device::Models::Impl
