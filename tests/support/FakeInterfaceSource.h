#pragma once
// A machine described by the test: the interface list it reports and a way to raise the
// platform's change notification.
#include "platform/INetworkInterfaceSource.h"

#include <arpa/inet.h>
#include <net/if.h>

#include <mutex>
#include <string>

namespace TestSupport
{

class FakeInterfaceSource : public Platform::INetworkInterfaceSource
{
public:
    std::vector<Platform::NetworkInterfaceInfo> Enumerate() override
    {
        std::lock_guard lock(m_mutex);
        return m_interfaces;
    }

    void Watch(std::function<void()> onChange) override
    {
        std::lock_guard lock(m_mutex);
        m_onChange = std::move(onChange);
    }

    void StopWatching() override
    {
        std::lock_guard lock(m_mutex);
        m_onChange = nullptr;
    }

    void Set(std::vector<Platform::NetworkInterfaceInfo> interfaces)
    {
        std::lock_guard lock(m_mutex);
        m_interfaces = std::move(interfaces);
    }

    // What the platform's notification does (from any thread).
    void RaiseChange()
    {
        std::function<void()> onChange;
        {
            std::lock_guard lock(m_mutex);
            onChange = m_onChange;
        }
        if (onChange)
        {
            onChange();
        }
    }

    bool IsWatched() const
    {
        std::lock_guard lock(m_mutex);
        return static_cast<bool>(m_onChange);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Platform::NetworkInterfaceInfo> m_interfaces;
    std::function<void()> m_onChange;
};

// A suitable wired interface.
inline Platform::NetworkInterfaceInfo
Ethernet(const std::string& name, std::int32_t index, const char* ip,
         Platform::OperationalStatus status = Platform::OperationalStatus::Up)
{
    Platform::NetworkInterfaceInfo nic;
    nic.id = name;
    nic.name = name;
    nic.description = "e1000e";
    nic.index = index;
    nic.hardwareType = Platform::NetworkInterfaceInfo::cTypeEthernet;
    nic.supportsMulticast = true;
    nic.status = status;
    if (ip != nullptr)
    {
        nic.ipv4Addresses.push_back({::inet_addr(ip), 24, true});
    }
    return nic;
}

// The loopback interface dressed as a wired one, so the hub joins the group on it and
// loopback traffic stands in for a network.
inline Platform::NetworkInterfaceInfo LoopbackAsEthernet()
{
    auto nic = Ethernet("lo", static_cast<std::int32_t>(::if_nametoindex("lo")), "127.0.0.1");
    nic.description = "loopback";
    return nic;
}

} // namespace TestSupport
