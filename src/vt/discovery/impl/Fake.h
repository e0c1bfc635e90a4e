#pragma once
// The demo devices: one invented device per product, so the panels can be looked at without
// hardware. Their addresses (1.2.3.x) belong to someone else: nothing is ever sent to them.
#include "vt/common/Endpoint.h"
#include "vt/discovery/impl/DiscoveryInfo.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Vt::Discovery::Impl
{

class Fake
{
public:
    struct FakeInfo
    {
        std::uint16_t FirmwareVersion;
        std::uint8_t ProtocolVersion;
        std::string_view HostName;
        std::string_view FriendlyName;
        std::uint32_t ProductId;
        std::uint32_t VariantId;
        std::uint64_t DanteId;
        Common::Endpoint UnicastEp;
    };

    static constexpr std::uint16_t cStandardPort = 41161;
    static constexpr std::size_t cNumDevices = 14;

    Fake() = delete;

    static const std::array<FakeInfo, cNumDevices>& Infos();

    // The detector entry of a row: answered, flagged as a demo, never expiring in practice.
    static DiscoveryInfo MakeEntry(const FakeInfo& row);
};

} // namespace Vt::Discovery::Impl
