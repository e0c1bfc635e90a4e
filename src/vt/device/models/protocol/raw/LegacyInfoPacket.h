#pragma once
// The device information record of older firmware (120 bytes; an Info datagram of 136 bytes).
// Versions are short versions (major 4 bits, minor 4 bits, patch 8 bits); names are UTF-8,
// zero-padded, and may fill their 32 bytes without a terminator.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Vt::Device::Models::Protocol::Raw
{

struct LegacyInfoPacket
{
    static constexpr std::uint32_t Size = 120;
    static constexpr std::size_t cNameSize = 32;

    // Bits of `flags`.
    static constexpr std::uint16_t DntUpdateable = 1;
    static constexpr std::uint16_t DfuUpdateable = 2;
    static constexpr std::uint16_t Dfu2Updateable = 4;

    std::uint16_t firmwareVersion = 0;
    std::uint16_t multicastPortBe = 0;
    std::uint32_t multicastIpBe = 0;
    std::uint16_t productId = 0;
    std::uint8_t variantId = 0;
    std::uint8_t protocolVersion = 0;
    std::uint16_t flags = 0;
    std::uint16_t danteProcessId = 0;
    std::uint64_t danteId = 0;
    std::array<std::uint8_t, cNameSize> m_hostName{};
    std::array<std::uint8_t, cNameSize> m_friendlyName{};
    std::array<std::uint8_t, cNameSize> m_domainName{};

    std::string HostName() const;
    std::string FriendlyName() const;
    std::string DomainName() const;
    bool IsDntUpdateable() const { return (flags & DntUpdateable) != 0; }
    bool IsDfuUpdateable() const { return (flags & DfuUpdateable) != 0; }
    bool IsDfu2Updateable() const { return (flags & Dfu2Updateable) != 0; }

    static LegacyInfoPacket Read(std::span<const std::uint8_t> b);
    void Write(std::span<std::uint8_t> b) const;
};

} // namespace Vt::Device::Models::Protocol::Raw
