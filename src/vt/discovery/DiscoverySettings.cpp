/*
 * Gives typed access to the two discovery keys of the settings store. Reads go straight to the
 * store, while registering and writing need the setter that the caller passes in.
 */
#include "vt/discovery/DiscoverySettings.h"

namespace Vt::Discovery
{

void DiscoverySettings::Initialise(Lib::AppSettings::ISetter& setter)
{
    using Mode = Vt::Discovery::DiscoveryMode;
    // A mode added to the enum must be listed here too, or the store replaces it with the default.
    setter.Initialise(cKeyDiscoveryMode, Mode::MdnsMulticast,
                      {Mode::MdnsUnicast, Mode::MdnsMulticast, Mode::DnsSd, Mode::StaticOnly});
    setter.Initialise(cKeyEnableStaticIps, false);
}

Discovery::DiscoveryMode DiscoverySettings::DiscoveryMode()
{
    return Lib::AppSettings::Get<Vt::Discovery::DiscoveryMode>(cKeyDiscoveryMode);
}

bool DiscoverySettings::SetDiscoveryMode(Vt::Discovery::DiscoveryMode mode, Lib::AppSettings::ISetter& setter)
{
    return setter.Set<Vt::Discovery::DiscoveryMode>(cKeyDiscoveryMode, mode);
}

bool DiscoverySettings::StaticIpsEnable()
{
    return Lib::AppSettings::Get<bool>(cKeyEnableStaticIps);
}

bool DiscoverySettings::SetStaticIpsEnable(bool enable, Lib::AppSettings::ISetter& setter)
{
    return setter.Set<bool>(cKeyEnableStaticIps, enable);
}

} // namespace Vt::Discovery
