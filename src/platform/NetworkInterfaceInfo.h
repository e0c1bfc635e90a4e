#pragma once
// What the platform tells about one network interface: identity, kind, state and its IPv4
// addresses. A plain record, so tests can describe any machine they need.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{

enum class OperationalStatus : std::int32_t
{
    Up = 1,
    Down = 2,
    Testing = 3,
    Unknown = 4,
    Dormant = 5,
    NotPresent = 6,
    LowerLayerDown = 7,
};

// "Up", "Down", ... as shown in log lines.
const char* ToString(OperationalStatus status);

struct InterfaceAddress
{
    std::uint32_t ipBe = 0; // network byte order
    std::uint8_t prefixLength = 0;
    bool isPreferred = true; // false while tentative, deprecated or failed duplicate detection

    friend bool operator==(const InterfaceAddress&, const InterfaceAddress&) = default;
};

struct NetworkInterfaceInfo
{
    static constexpr std::uint16_t cTypeEthernet = 1; // ARPHRD_ETHER

    std::string id;                 // stable identifier; the interface name on Linux
    std::string name;               // e.g. "eth0"
    std::string description;        // the kernel driver ("e1000e", "veth", "bridge"), for log lines
    std::int32_t index = 0;         // the IPv4 interface index
    std::uint16_t hardwareType = 0; // ARPHRD_* of the link
    bool supportsMulticast = false;
    bool isWireless = false;
    bool isTunTap = false;
    bool isBluetooth = false;
    OperationalStatus status = OperationalStatus::Unknown;
    std::int64_t speedBitsPerSecond = -1; // -1 when the driver does not tell
    std::vector<InterfaceAddress> ipv4Addresses;

    bool SupportsIpv4() const { return !ipv4Addresses.empty(); }

    friend bool operator==(const NetworkInterfaceInfo&, const NetworkInterfaceInfo&) = default;
};

} // namespace Platform
