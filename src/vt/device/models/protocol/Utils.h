#pragma once
// Whether a device's firmware can be driven by this controller.
#include <cstdint>

namespace Vt::Device::Models::Protocol
{

struct Utils final
{
    Utils() = delete;

    // The device's protocol version (low 8 bits) is at most the product's maximum.
    static constexpr bool IsProtocolCompatible(std::uint32_t maxVersion, std::uint32_t version)
    {
        return (version & 0xFFu) <= (maxVersion & 0xFFu);
    }

    // The device's firmware version (low 16 bits) is at least the product's minimum.
    static constexpr bool IsFirmwareCompatible(std::uint32_t minVersion, std::uint32_t version)
    {
        return (version & 0xFFFFu) >= (minVersion & 0xFFFFu);
    }
};

} // namespace Vt::Device::Models::Protocol
