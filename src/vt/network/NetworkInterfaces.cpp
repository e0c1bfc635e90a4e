/*
 * Keeps one process-wide record of usable network interfaces in step with the machine. Initialise
 * fills it from a source and starts a watch; each notification goes through DetectChanges to the
 * UI thread, where a fresh enumeration is compared with the record. Differences update the lists
 * first and raise the matching event afterwards, so a handler sees the new state. The lists and
 * events are reached without a lock, which is why their use belongs on that one thread.
 */
#include "vt/network/NetworkInterfaces.h"

#include "platform/INetworkInterfaceSource.h"
#include "platform/IoThread.h"
#include "platform/SystemInterfaceSource.h"
#include "vt/common/UiContext.h"
#include "vt/lib/Logger.h"

#include <algorithm>
#include <mutex>

namespace Vt::Network
{

namespace
{

using Lib::Logger;
using Platform::OperationalStatus;

// A null source means that nothing is being followed, before Initialise or after Shutdown.
// activeIndices holds the index of each listed interface that is up.
struct State
{
    std::shared_ptr<Platform::INetworkInterfaceSource> source;
    Lib::ObservableCollection<NetworkInterfaces::Interface> interfaces;
    std::vector<std::int32_t> activeIndices;
    NetworkInterfaces::NicEvent onNicAdded;
    NetworkInterfaces::NicEvent onNicChanged;
    NetworkInterfaces::NicEvent onNicRemoved;
};

State& TheState()
{
    // The watch in the state stops on the I/O thread: that thread must be made first so it
    // is destroyed last.
    Platform::IoThread::Shared();
    static State s_state;
    return s_state;
}

// Adding an index twice has no effect. New ones go to the end, so the order is that of coming up,
// not that of the interface list: with 3 and 5 active, 3 going down and up again leaves 5, 3.
void AddActive(std::int32_t index)
{
    auto& active = TheState().activeIndices;
    if (std::find(active.begin(), active.end(), index) == active.end())
    {
        active.push_back(index);
    }
}

void RemoveActive(std::int32_t index)
{
    auto& active = TheState().activeIndices;
    active.erase(std::remove(active.begin(), active.end(), index), active.end());
}

// Lists and logs the interface but raises no event, so that Initialise can use it silently and
// change detection can raise onNicAdded itself.
void AddInterface(const NetworkInterfaces::Interface& nic)
{
    Logger::Log("Added " + nic.name + " (" + nic.description + ", index " + std::to_string(nic.index) + ", " +
                Platform::ToString(nic.status) + ")");
    TheState().interfaces.Add(nic);
    if (nic.status == OperationalStatus::Up)
    {
        AddActive(nic.index);
    }
}

void DetectChangesOnUiThread()
{
    State& state = TheState();
    // A notification can be queued for this thread and run after Shutdown; it then finds no source
    // and does nothing.
    if (!state.source)
    {
        return;
    }
    const auto present = state.source->Enumerate();

    // An identifier that now names a device with another index is a new device (Linux
    // reuses names); the old one is gone.
    const auto isPresent = [&](const NetworkInterfaces::Interface& known)
    {
        return std::any_of(present.begin(), present.end(),
                           [&](const auto& nic) { return nic.id == known.id && nic.index == known.index; });
    };
    // The missing ones are gathered first, because removing from the collection while looping over
    // it would upset the iteration. This pass must also come before the one that adds: if eth0
    // with index 3 became eth0 with index 7, the search by id below would otherwise find the old
    // entry and take the new device for a known one.
    std::vector<NetworkInterfaces::Interface> removed;
    for (const auto& known : state.interfaces)
    {
        if (!isPresent(known))
        {
            removed.push_back(known);
        }
    }
    for (const auto& gone : removed)
    {
        state.interfaces.Remove(gone);
        RemoveActive(gone.index);
        Logger::Log("Removed " + gone.name + " (index " + std::to_string(gone.index) + ")");
        state.onNicRemoved.Raise(gone);
    }

    for (const auto& nic : present)
    {
        if (!NetworkInterfaces::IsGood(nic))
        {
            continue;
        }
        const auto& known = state.interfaces.Items();
        const auto it =
            std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.id == nic.id; });
        if (it == known.end())
        {
            AddInterface(nic);
            state.onNicAdded.Raise(nic);
            continue;
        }
        // For an interface already listed, status is the one property compared. A change in its
        // addresses alone neither replaces the stored entry nor raises an event.
        if (it->status == nic.status)
        {
            continue;
        }
        // The position is worked out before RemoveAt, which invalidates the iterator. Inserting at
        // the same place keeps the order of the list.
        const auto position = static_cast<std::size_t>(it - known.begin());
        state.interfaces.RemoveAt(position);
        state.interfaces.Insert(position, nic);
        Logger::Log(nic.name + " (index " + std::to_string(nic.index) + ") is " +
                    Platform::ToString(nic.status));
        // Any status other than Up counts as inactive.
        if (nic.status == OperationalStatus::Up)
        {
            AddActive(nic.index);
        }
        else
        {
            RemoveActive(nic.index);
        }
        state.onNicChanged.Raise(nic);
    }
}

} // namespace

void NetworkInterfaces::Initialise()
{
    Initialise(std::make_shared<Platform::SystemInterfaceSource>(Platform::IoThread::Shared()));
}

void NetworkInterfaces::Initialise(std::shared_ptr<Platform::INetworkInterfaceSource> source)
{
    // Stops an earlier watch and empties the lists, so a repeated call does not list interfaces
    // twice.
    Shutdown();
    State& state = TheState();
    state.source = std::move(source);
    for (const auto& nic : state.source->Enumerate())
    {
        if (IsGood(nic))
        {
            AddInterface(nic);
        }
    }
    // Without notifications the list just made stays valid as a snapshot, and DetectChanges can
    // still be called directly, so the failure is logged and not passed on.
    try
    {
        state.source->Watch([] { DetectChanges(); });
    }
    catch (const std::exception& e)
    {
        Logger::Log(std::string("Network change notifications unavailable: ") + e.what());
    }
}

void NetworkInterfaces::Shutdown()
{
    State& state = TheState();
    if (state.source)
    {
        // The watch is stopped before the source is let go. Event subscribers are left in place
        // and no removal events are raised for the interfaces dropped here.
        state.source->StopWatching();
        state.source.reset();
    }
    state.interfaces.Clear();
    state.activeIndices.clear();
}

const Lib::ObservableCollection<NetworkInterfaces::Interface>& NetworkInterfaces::Interfaces()
{
    return TheState().interfaces;
}

const std::vector<std::int32_t>& NetworkInterfaces::ActiveIndices()
{
    return TheState().activeIndices;
}

// Returns a copy, which stays usable after the list changes but does not follow later changes.
std::optional<NetworkInterfaces::Interface> NetworkInterfaces::Find(std::int32_t ifIndex)
{
    for (const auto& nic : TheState().interfaces)
    {
        if (nic.index == ifIndex)
        {
            return nic;
        }
    }
    return std::nullopt;
}

std::uint32_t NetworkInterfaces::GetIpAddress(const Interface& nic)
{
    for (const auto& address : nic.ipv4Addresses)
    {
        if (address.isPreferred)
        {
            return address.ipBe;
        }
    }
    return cNoAddress;
}

std::uint32_t NetworkInterfaces::GetIpAddress(std::int32_t ifIndex)
{
    const auto nic = Find(ifIndex);
    // An unknown index gives the same cNoAddress as an interface that has no preferred address.
    return nic ? GetIpAddress(*nic) : cNoAddress;
}

bool NetworkInterfaces::IsGood(const Interface& nic)
{
    return nic.hardwareType == Interface::cTypeEthernet && nic.SupportsIpv4() && nic.supportsMulticast &&
           !nic.isWireless && !nic.isTunTap && !nic.isBluetooth;
}

void NetworkInterfaces::DetectChanges()
{
    // The lambda captures nothing and looks up the state when it runs, so it works on the source
    // current at that moment.
    Common::UiContext::Invoke([] { DetectChangesOnUiThread(); });
}

NetworkInterfaces::NicEvent& NetworkInterfaces::OnNicAdded()
{
    return TheState().onNicAdded;
}

NetworkInterfaces::NicEvent& NetworkInterfaces::OnNicChanged()
{
    return TheState().onNicChanged;
}

NetworkInterfaces::NicEvent& NetworkInterfaces::OnNicRemoved()
{
    return TheState().onNicRemoved;
}

} // namespace Vt::Network
