#pragma once
// The two discovery keys of the settings store. Every reaction to them goes through the store's
// change event: the discovery manager restarts on a mode change, the detector follows the static
// switch.
#include "vt/discovery/DiscoveryMode.h"
#include "vt/lib/AppSettings.h"

namespace Vt::Discovery
{

class DiscoverySettings
{
public:
    static constexpr const char* cKeyDiscoveryMode = "discoveryMode";
    static constexpr const char* cKeyEnableStaticIps = "enableStaticIps";

    DiscoverySettings() = delete;

    // Registers "discoveryMode" (default MdnsMulticast; anything that is not one of its members
    // falls back to it), then "enableStaticIps" (default false).
    static void Initialise(Lib::AppSettings::ISetter& setter);

    static Vt::Discovery::DiscoveryMode DiscoveryMode();
    static bool SetDiscoveryMode(Vt::Discovery::DiscoveryMode mode, Lib::AppSettings::ISetter& setter);

    static bool StaticIpsEnable();
    static bool SetStaticIpsEnable(bool enable, Lib::AppSettings::ISetter& setter);
};

} // namespace Vt::Discovery
