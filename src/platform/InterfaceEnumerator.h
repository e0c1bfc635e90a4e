#pragma once
// Lists the network interfaces of the calling thread's network namespace: getifaddrs for
// names, flags and IPv4 addresses, netlink dumps for link type, operational state and address
// states, the kernel driver for the description, and /sys/class/net for wireless, Bluetooth
// and speed when it shows this namespace's device (sysfs belongs to the namespace that mounted
// it).
#include "platform/NetworkInterfaceInfo.h"

#include <vector>

namespace Platform
{

class InterfaceEnumerator
{
public:
    static std::vector<NetworkInterfaceInfo> Enumerate();
};

} // namespace Platform
