#pragma once
// An IPv4 address in network byte order as it lies in memory (192.168.1.2 is 0x0201A8C0) and a
// port in host order. An endpoint whose address is 0 is empty, whatever its port.
#include <cstdint>
#include <string>
#include <string_view>

namespace Vt::Common
{

class Endpoint
{
public:
    constexpr Endpoint() noexcept = default;
    constexpr Endpoint(std::uint32_t ipBe, std::uint16_t port) noexcept : m_ipBe(ipBe), m_port(port) {}

    // "a.b.c.d:port": the first ":" must stand at index 7 or later (std::invalid_argument
    // otherwise); the address must be dotted IPv4 (FormatError) and the port decimal 0-65535.
    static Endpoint Parse(std::string_view text);

    constexpr std::uint32_t IpBe() const noexcept { return m_ipBe; }
    constexpr std::uint16_t Port() const noexcept { return m_port; }

    std::string IpString() const;
    std::string PortString() const;

    constexpr bool IsEqual(const Endpoint& other) const noexcept { return *this == other; }
    // Ports are not compared.
    constexpr bool IsDifferentIp(const Endpoint& other) const noexcept { return m_ipBe != other.m_ipBe; }
    constexpr bool Empty() const noexcept { return m_ipBe == 0; }
    // Clears the address only.
    constexpr void Clear() noexcept { m_ipBe = 0; }
    // Copies other when it differs; returns whether it did.
    constexpr bool SetFrom(const Endpoint& other) noexcept
    {
        if (IsEqual(other))
        {
            return false;
        }
        *this = other;
        return true;
    }

    // Empty text for an empty endpoint, else "192.168.1.20:41161".
    std::string ToString() const;

    friend constexpr bool operator==(const Endpoint&, const Endpoint&) noexcept = default;

private:
    std::uint32_t m_ipBe = 0;
    std::uint16_t m_port = 0;
};

} // namespace Vt::Common
