#pragma once
#include <cstdint>

namespace Vt::Discovery
{

// Which device finder runs.
enum class DiscoveryMode : std::int32_t
{
    MdnsUnicast = 0,   // multicast DNS query, answers come back to an ephemeral port
    MdnsMulticast = 1, // multicast DNS on port 5353 with the group joined; the default
    DnsSd = 2,         // the platform's DNS service discovery watcher
    StaticOnly = 3,    // no finder: only the static addresses and the demo devices
    _First = 0,
    _Last = 3,
    _NumItems = 4,
};

} // namespace Vt::Discovery
