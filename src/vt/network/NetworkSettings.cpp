/*
 * Registers the network keys in the settings store and gives typed access to them. Initialise must
 * run first, since it sets each key's default and the limits of the port, mode and interface
 * indices. The getters read the process-wide store on each call and cache nothing, while the
 * writers go through the ISetter the caller passes in. No state is kept here.
 */
#include "vt/network/NetworkSettings.h"

#include "vt/common/Defs.h"
#include "vt/lib/Conversions.h"

namespace Vt::Network
{

namespace
{

// Both the default and the lower limit of the index keys, so "unset" is itself a storable value.
// UdpHub opens a selected side only for an index of 0 or more.
constexpr std::int32_t cNoInterface = -1;
constexpr std::int32_t cMaxInterfaceIndex = 2048;

} // namespace

void NetworkSettings::Initialise(Lib::AppSettings::ISetter& setter)
{
    setter.Initialise<std::uint32_t>(cKeyMulticastIp,
                                     Lib::Conversions::ToIpBe(Common::Defs::DefaultMulticastIp));
    // Port 0 is excluded because binding to it makes the system pick an arbitrary port, where no
    // group traffic would arrive.
    setter.Initialise<std::uint16_t>(cKeyMulticastPort, 6111, 1, 65535);
    setter.Initialise(cKeyInterfaceSelectionMode, Network::InterfaceSelectionMode::All,
                      {Network::InterfaceSelectionMode::All, Network::InterfaceSelectionMode::Selected});
    setter.Initialise<std::int32_t>(cKeyPrimaryIfIndex, cNoInterface, cNoInterface, cMaxInterfaceIndex);
    setter.Initialise<std::int32_t>(cKeySecondaryIfIndex, cNoInterface, cNoInterface, cMaxInterfaceIndex);

    const std::int32_t secondary = setter.Get<std::int32_t>(cKeySecondaryIfIndex);
    // The test for 0 or more keeps two unset indices (-1 and -1) from counting as a clash. With 3
    // and 3 the primary keeps 3 and the secondary becomes -1; otherwise both sides would open on
    // one interface and each send would leave twice.
    if (secondary >= 0 && secondary == setter.Get<std::int32_t>(cKeyPrimaryIfIndex))
    {
        setter.Set<std::int32_t>(cKeySecondaryIfIndex, cNoInterface);
    }
}

std::uint32_t NetworkSettings::MulticastIpBe()
{
    return Lib::AppSettings::Get<std::uint32_t>(cKeyMulticastIp);
}

std::uint16_t NetworkSettings::MulticastPort()
{
    return Lib::AppSettings::Get<std::uint16_t>(cKeyMulticastPort);
}

Network::InterfaceSelectionMode NetworkSettings::InterfaceSelectionMode()
{
    return Lib::AppSettings::Get<Network::InterfaceSelectionMode>(cKeyInterfaceSelectionMode);
}

std::int32_t NetworkSettings::PrimaryInterfaceIndex()
{
    return Lib::AppSettings::Get<std::int32_t>(cKeyPrimaryIfIndex);
}

std::int32_t NetworkSettings::SecondaryInterfaceIndex()
{
    return Lib::AppSettings::Get<std::int32_t>(cKeySecondaryIfIndex);
}

bool NetworkSettings::SetMulticastIpBe(std::uint32_t value, Lib::AppSettings::ISetter& setter)
{
    return setter.Set<std::uint32_t>(cKeyMulticastIp, value);
}

bool NetworkSettings::SetMulticastPort(std::uint16_t value, Lib::AppSettings::ISetter& setter)
{
    return setter.Set<std::uint16_t>(cKeyMulticastPort, value);
}

bool NetworkSettings::SetInterfaceSelectionMode(Network::InterfaceSelectionMode value,
                                                Lib::AppSettings::ISetter& setter)
{
    return setter.Set<Network::InterfaceSelectionMode>(cKeyInterfaceSelectionMode, value);
}

bool NetworkSettings::SetPrimaryInterfaceIndex(std::int32_t value, Lib::AppSettings::ISetter& setter)
{
    return setter.Set<std::int32_t>(cKeyPrimaryIfIndex, value);
}

bool NetworkSettings::SetSecondaryInterfaceIndex(std::int32_t value, Lib::AppSettings::ISetter& setter)
{
    return setter.Set<std::int32_t>(cKeySecondaryIfIndex, value);
}

} // namespace Vt::Network
