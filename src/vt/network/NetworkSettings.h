#pragma once
// The five network keys of the settings store: the devices' multicast group and port, the
// interface selection mode and the primary and secondary interface indices. Writing one that
// changes makes the UDP hub rebuild its sockets.
#include "vt/lib/AppSettings.h"
#include "vt/network/InterfaceSelectionMode.h"

#include <cstdint>

namespace Vt::Network
{

class NetworkSettings
{
public:
    static constexpr const char* cKeyMulticastIp = "multicastIp";
    static constexpr const char* cKeyMulticastPort = "multicastPort";
    static constexpr const char* cKeyInterfaceSelectionMode = "interfaceSelectionMode";
    static constexpr const char* cKeyPrimaryIfIndex = "primaryIfIndex";
    static constexpr const char* cKeySecondaryIfIndex = "secondaryIfIndex";

    NetworkSettings() = delete;

    // Registers the keys with their defaults and ranges; an index shared by both sides
    // leaves the secondary unset (-1).
    static void Initialise(Lib::AppSettings::ISetter& setter);

    static std::uint32_t MulticastIpBe();
    static std::uint16_t MulticastPort();
    static Network::InterfaceSelectionMode InterfaceSelectionMode();
    static std::int32_t PrimaryInterfaceIndex();
    static std::int32_t SecondaryInterfaceIndex();

    // Each returns whether the stored value changed (and so raised the store's OnChanged).
    static bool SetMulticastIpBe(std::uint32_t value, Lib::AppSettings::ISetter& setter);
    static bool SetMulticastPort(std::uint16_t value, Lib::AppSettings::ISetter& setter);
    static bool SetInterfaceSelectionMode(Network::InterfaceSelectionMode value,
                                          Lib::AppSettings::ISetter& setter);
    static bool SetPrimaryInterfaceIndex(std::int32_t value, Lib::AppSettings::ISetter& setter);
    static bool SetSecondaryInterfaceIndex(std::int32_t value, Lib::AppSettings::ISetter& setter);
};

} // namespace Vt::Network
