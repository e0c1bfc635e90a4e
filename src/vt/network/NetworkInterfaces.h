#pragma once
// The process-wide list of the interfaces fit for device control traffic (wired Ethernet,
// IPv4, multicast, not wireless, tun/tap or Bluetooth), the indices of those that are up, and
// the events raised when one is added, changes state or is removed. The lists and events live
// on the UI thread: platform notifications move DetectChanges there.
#include "platform/NetworkInterfaceInfo.h"
#include "vt/lib/Event.h"
#include "vt/lib/ObservableCollection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Platform
{
class INetworkInterfaceSource;
}

namespace Vt::Network
{

class NetworkInterfaces
{
public:
    using Interface = Platform::NetworkInterfaceInfo;
    using NicEvent = Lib::Event<Interface>;

    static constexpr std::uint32_t cNoAddress = 0xFFFFFFFFu; // 255.255.255.255

    NetworkInterfaces() = delete;

    // Lists the machine's suitable interfaces and follows its changes from then on. Called
    // once at start-up on the UI thread, before the hub is created.
    static void Initialise();
    // The same over another source (tests describe their machine with it). Starts over.
    static void Initialise(std::shared_ptr<Platform::INetworkInterfaceSource> source);
    // Stops following the machine and forgets every interface.
    static void Shutdown();

    static const Lib::ObservableCollection<Interface>& Interfaces();
    static const std::vector<std::int32_t>& ActiveIndices();

    // The known interface with this IPv4 index, if any.
    static std::optional<Interface> Find(std::int32_t ifIndex);
    // The first IPv4 address in use (preferred), or cNoAddress.
    static std::uint32_t GetIpAddress(const Interface& nic);
    static std::uint32_t GetIpAddress(std::int32_t ifIndex);

    static bool IsGood(const Interface& nic);

    // Compares the machine's interfaces with the known ones, on the UI thread (inline when
    // already there).
    static void DetectChanges();

    static NicEvent& OnNicAdded();
    static NicEvent& OnNicChanged();
    static NicEvent& OnNicRemoved();
};

} // namespace Vt::Network
