/*
 * Connects the settings, the network interfaces and the subscribed receivers to up to four
 * sockets. Setting changes lead to Configure, which closes all sockets and builds each side anew;
 * interface events only change group memberships. Incoming datagrams pass from a socket through
 * OnDatagramReceived to the receiver found by sender address. One mutex guards the socket slots
 * and another the receiver table, and neither is held while a datagram is sent or delivered.
 */
#include "vt/network/UdpHub.h"

#include "vt/lib/AppSettings.h"
#include "vt/lib/Conversions.h"
#include "vt/lib/Logger.h"
#include "vt/network/NetworkSettings.h"

#include <array>

namespace Vt::Network
{

namespace
{

using Lib::Conversions;
using Lib::Logger;

// The same number as an unset index in the settings, so an index must be tested for 0 or more
// before it is passed on as a real interface.
constexpr std::int32_t cEveryInterface = -1;

// A setting that affects the sockets must be listed here, or changing it will not rebuild them.
bool IsNetworkKey(const std::string& key)
{
    return key == NetworkSettings::cKeyInterfaceSelectionMode || key == NetworkSettings::cKeyPrimaryIfIndex ||
           key == NetworkSettings::cKeySecondaryIfIndex || key == NetworkSettings::cKeyMulticastIp ||
           key == NetworkSettings::cKeyMulticastPort;
}

} // namespace

UdpHub::UdpHub(std::shared_ptr<SaeaPool> saeaPool, std::uint32_t numUnicastRxSaeas,
               std::uint32_t numMulticastRxSaeas)
    : m_saeaPool(std::move(saeaPool)), m_numUnicastRxSaeas(numUnicastRxSaeas),
      m_numMulticastRxSaeas(numMulticastRxSaeas)
{
    // The subscriptions come before Configure so that a setting changed while the sockets are
    // being opened is still heard.
    m_nicAdded = NetworkInterfaces::OnNicAdded().Subscribe([this](const NetworkInterfaces::Interface& nic)
                                                           { OnNicAdded(nic); });
    m_nicRemoved = NetworkInterfaces::OnNicRemoved().Subscribe([this](const NetworkInterfaces::Interface& nic)
                                                               { OnNicRemoved(nic); });
    m_settingsChanged =
        Lib::AppSettings::OnChanged().Subscribe([this](const std::string& key) { OnSettingChanged(key); });
    Configure();
}

UdpHub::~UdpHub()
{
    // Unsubscribing comes first, so that a later setting change cannot reopen the sockets Dispose
    // closes.
    m_nicAdded.Unsubscribe();
    m_nicRemoved.Unsubscribe();
    m_settingsChanged.Unsubscribe();
    Dispose();
}

// One address has one live receiver: a second subscription is refused, even from the same
// receiver, as are address 0 and a null receiver. The table holds only a weak reference, so the
// caller must keep the receiver alive.
bool UdpHub::Subscribe(std::uint32_t ipBe, std::shared_ptr<IUdpReceiver> receiver)
{
    bool added = false;
    if (ipBe != 0 && receiver)
    {
        // Exclusive, because adding an entry shifts the table's arrays and would invalidate an
        // entry pointer held by a concurrent lookup.
        std::unique_lock lock(m_clientsMutex);
        auto [entry, isNew] = m_clients.FindOrAdd(ipBe);
        // An entry whose holder died without unsubscribing is taken over.
        if (isNew || entry->receiver.expired())
        {
            *entry = {receiver, receiver.get()};
            added = true;
        }
    }
    if (!added)
    {
        Logger::Log("UDP Hub refused subscription for " + Conversions::ToIpStringBe(ipBe));
    }
    return added;
}

void UdpHub::Unsubscribe(std::uint32_t ipBe, const IUdpReceiver* receiver)
{
    if (ipBe == 0)
    {
        return;
    }
    std::unique_lock lock(m_clientsMutex);
    const auto* entry = m_clients.Find(ipBe);
    // Comparing identities keeps a late call for an old receiver from removing the one that took
    // over its address. The pointer is only compared, never dereferenced, so this also works once
    // the weak reference has expired.
    if (entry != nullptr && entry->identity == receiver)
    {
        m_clients.Erase(ipBe);
    }
}

void UdpHub::Send(std::span<const std::uint8_t> data, const Common::Endpoint& endpoint)
{
    // These are owning copies, so a concurrent Configure may empty the slots without destroying a
    // socket in use here. In All mode only the primary exists, and the data leaves once.
    const std::array sockets{Socket(SocketId::UnicastPri), Socket(SocketId::UnicastSec)};
    for (const auto& socket : sockets)
    {
        if (!socket)
        {
            continue;
        }
        try
        {
            socket->Send(data, endpoint);
        }
        catch (const std::exception& e)
        {
            // Callers send from the UI thread and expect no failure: log it, try the other side.
            Logger::Log(socket->Name() + " socket error " + e.what());
        }
    }
}

// A side that cannot be opened is logged and left empty without stopping the other. In Selected
// mode with both indices unset, the hub runs with no sockets and Send does nothing.
void UdpHub::Configure()
{
    CloseAll();
    if (NetworkSettings::InterfaceSelectionMode() == InterfaceSelectionMode::All)
    {
        CreatePrimarySockets(cEveryInterface);
    }
    else
    {
        const std::int32_t primary = NetworkSettings::PrimaryInterfaceIndex();
        // Without this test an unset primary (-1) would be taken for cEveryInterface and open on
        // all interfaces.
        if (primary >= 0)
        {
            CreatePrimarySockets(primary);
        }
        const std::int32_t secondary = NetworkSettings::SecondaryInterfaceIndex();
        if (secondary >= 0)
        {
            CreateSecondarySockets(secondary);
        }
    }
    Logger::Log("UDP Hub started");
}

void UdpHub::Dispose()
{
    CloseAll();
}

void UdpHub::CloseAll()
{
    // The slots are emptied under the lock but disposed after it. Disposing can wait for the I/O
    // thread, where a receiver may be calling Send, which needs the same mutex; holding it here
    // could deadlock.
    std::array<Slot, 4> slots;
    {
        std::lock_guard lock(m_socketsMutex);
        slots = {std::move(m_socketUnicastPri), std::move(m_socketMulticastPri),
                 std::move(m_socketUnicastSec), std::move(m_socketMulticastSec)};
        m_socketUnicastPri = {};
        m_socketMulticastPri = {};
        m_socketUnicastSec = {};
        m_socketMulticastSec = {};
    }
    for (auto& slot : slots)
    {
        if (slot.socket)
        {
            // Disposed explicitly, since a Send in progress may still own the socket and dropping
            // the slot's reference would then not close it.
            slot.socket->Dispose();
        }
        slot = {};
    }
    Logger::Log("UDP Hub stopped");
}

void UdpHub::CreatePrimarySockets(std::int32_t ifIndex)
{
    // Address 0 binds to any local address, which is what the every-interface mode needs.
    const std::uint32_t ipBe = ifIndex == cEveryInterface ? 0 : NetworkInterfaces::GetIpAddress(ifIndex);
    if (ipBe == NetworkInterfaces::cNoAddress)
    {
        Logger::Log("Interface " + std::to_string(ifIndex) + " has no IP address");
        return;
    }
    if (ifIndex >= 0)
    {
        Logger::Log("Interface " + std::to_string(ifIndex) + " is " + Conversions::ToIpStringBe(ipBe));
    }
    // Both sockets are built in local slots and published together, so other threads never see a
    // half-built side. CreateSockets fills the slots as it goes, which lets the handler below
    // dispose whatever existed when it failed.
    Slot unicast;
    Slot multicast;
    try
    {
        CreateSockets("Primary", ipBe, ifIndex, unicast, multicast);
    }
    catch (const std::exception& e)
    {
        Logger::Log(std::string("Failed to create primary sockets: ") + e.what());
        for (Slot* slot : {&unicast, &multicast})
        {
            if (slot->socket)
            {
                slot->socket->Dispose();
            }
        }
        return;
    }
    std::lock_guard lock(m_socketsMutex);
    m_socketUnicastPri = std::move(unicast);
    m_socketMulticastPri = std::move(multicast);
}

// Follows the same steps as the primary side, but has no every-interface form: ifIndex must name a
// real interface.
void UdpHub::CreateSecondarySockets(std::int32_t ifIndex)
{
    const std::uint32_t ipBe = NetworkInterfaces::GetIpAddress(ifIndex);
    Logger::Log("Secondary interface " + std::to_string(ifIndex) + " is " + Conversions::ToIpStringBe(ipBe));
    if (ipBe == NetworkInterfaces::cNoAddress)
    {
        Logger::Log("Secondary interface " + std::to_string(ifIndex) + " has no IP address");
        return;
    }
    Slot unicast;
    Slot multicast;
    try
    {
        CreateSockets("Secondary", ipBe, ifIndex, unicast, multicast);
    }
    catch (const std::exception& e)
    {
        Logger::Log(std::string("Failed to create secondary sockets: ") + e.what());
        for (Slot* slot : {&unicast, &multicast})
        {
            if (slot->socket)
            {
                slot->socket->Dispose();
            }
        }
        return;
    }
    std::lock_guard lock(m_socketsMutex);
    m_socketUnicastSec = std::move(unicast);
    m_socketMulticastSec = std::move(multicast);
}

void UdpHub::CreateSockets(const std::string& side, std::uint32_t ipBe, std::int32_t ifIndex, Slot& unicast,
                           Slot& multicast)
{
    const auto dispatch = [this](const Datagram& datagram) { OnDatagramReceived(datagram); };

    unicast.socket = std::make_shared<UdpSocket>(SockOptions::Exclusive, m_saeaPool, side + " UC");
    // Port 0 lets the system choose a free port, which LocalEndpoint then reports.
    unicast.socket->Bind(Common::Endpoint(ipBe, 0));
    if (ifIndex >= 0)
    {
        // Linux routes by destination whatever the bound address; the secondary network's
        // socket must really send on the secondary network.
        unicast.socket->SetUnicastInterface(ifIndex);
    }
    // The handler is attached before receiving starts, so that the first datagram already has
    // somewhere to go. The multicast socket below keeps the same order.
    unicast.datagrams = unicast.socket->OnDatagramReceived(dispatch);
    unicast.socket->BeginReceive(cBufferSize, m_numUnicastRxSaeas);

    multicast.socket = std::make_shared<UdpSocket>(SockOptions::Shared, m_saeaPool, side + " MC");
    multicast.socket->SetMulticastLoopbackEnable(false);
    // Group datagrams carry the group as destination, so on Linux a socket bound to the
    // interface's own address would never see them: bind the port on any address, join by
    // interface index and keep only what arrived on that interface.
    multicast.socket->Bind(Common::Endpoint(0, NetworkSettings::MulticastPort()));
    const std::uint32_t groupIpBe = NetworkSettings::MulticastIpBe();
    if (ifIndex == cEveryInterface)
    {
        // Joins on the interfaces known now; OnNicAdded covers later ones. JoinMulticastGroup logs
        // its own errors, so one interface that fails does not stop the rest. No receive interface
        // is set, which leaves datagrams from any of them accepted.
        for (const auto& nic : NetworkInterfaces::Interfaces())
        {
            multicast.socket->JoinMulticastGroup(groupIpBe, nic.index);
        }
    }
    else
    {
        multicast.socket->JoinMulticastGroup(groupIpBe, ifIndex);
        multicast.socket->SetReceiveInterface(ifIndex);
    }
    multicast.datagrams = multicast.socket->OnDatagramReceived(dispatch);
    multicast.socket->BeginReceive(cBufferSize, m_numMulticastRxSaeas);
}

// Returns an owning copy made under the lock, so the socket stays valid for the caller after its
// slot is emptied. A closed side gives null.
std::shared_ptr<UdpSocket> UdpHub::Socket(SocketId id) const
{
    std::lock_guard lock(m_socketsMutex);
    switch (id)
    {
    case SocketId::UnicastPri:
        return m_socketUnicastPri.socket;
    case SocketId::MulticastPri:
        return m_socketMulticastPri.socket;
    case SocketId::UnicastSec:
        return m_socketUnicastSec.socket;
    case SocketId::MulticastSec:
        return m_socketMulticastSec.socket;
    }
    return nullptr;
}

Common::Endpoint UdpHub::LocalEndpoint(SocketId id) const
{
    const auto socket = Socket(id);
    return socket ? socket->LocalEndpoint() : Common::Endpoint();
}

// Only the sender's IP address selects the receiver; its port plays no part. Datagrams from an
// address without a subscription are dropped silently.
void UdpHub::OnDatagramReceived(const Datagram& datagram)
{
    std::shared_ptr<IUdpReceiver> receiver;
    {
        std::shared_lock lock(m_clientsMutex);
        const auto* entry = m_clients.Find(datagram.senderEp.IpBe());
        if (entry == nullptr)
        {
            return;
        }
        // The strong reference keeps the receiver alive during the call, which is made after the
        // lock is released. A receiver may then subscribe or unsubscribe from OnReceived, which
        // needs this mutex exclusively. An expired receiver gives null and the datagram is
        // dropped.
        receiver = entry->receiver.lock();
    }
    if (receiver)
    {
        receiver->OnReceived(datagram);
    }
}

// Each changed key causes a full rebuild, so changing both the group and the port closes and
// reopens the sockets twice.
void UdpHub::OnSettingChanged(const std::string& key)
{
    if (IsNetworkKey(key))
    {
        Configure();
    }
}

void UdpHub::OnNicAdded(const NetworkInterfaces::Interface& nic)
{
    const std::int32_t index = nic.index;
    const auto mode = NetworkSettings::InterfaceSelectionMode();
    const std::uint32_t groupIpBe = NetworkSettings::MulticastIpBe();
    const auto primary = Socket(SocketId::MulticastPri);
    // In All mode the primary socket joins on every new interface. In Selected mode with primary 2
    // and secondary 5, interface 5 fails this test and is joined by the secondary socket below,
    // while interface 7 is ignored.
    if ((mode == InterfaceSelectionMode::All || NetworkSettings::PrimaryInterfaceIndex() == index) && primary)
    {
        primary->JoinMulticastGroup(groupIpBe, index);
    }
    const auto secondary = Socket(SocketId::MulticastSec);
    // The mode is tested because a secondary index may remain stored while All mode is active and
    // does not use it.
    if (mode == InterfaceSelectionMode::Selected && NetworkSettings::SecondaryInterfaceIndex() == index &&
        secondary)
    {
        secondary->JoinMulticastGroup(groupIpBe, index);
    }
}

// Mirrors OnNicAdded, leaving the sockets open. DropMulticastGroup swallows errors, so a
// membership that has already vanished with its interface causes no failure here.
void UdpHub::OnNicRemoved(const NetworkInterfaces::Interface& nic)
{
    const std::int32_t index = nic.index;
    const auto mode = NetworkSettings::InterfaceSelectionMode();
    const std::uint32_t groupIpBe = NetworkSettings::MulticastIpBe();
    const auto primary = Socket(SocketId::MulticastPri);
    if ((mode == InterfaceSelectionMode::All || NetworkSettings::PrimaryInterfaceIndex() == index) && primary)
    {
        primary->DropMulticastGroup(groupIpBe, index);
    }
    const auto secondary = Socket(SocketId::MulticastSec);
    if (mode == InterfaceSelectionMode::Selected && NetworkSettings::SecondaryInterfaceIndex() == index &&
        secondary)
    {
        secondary->DropMulticastGroup(groupIpBe, index);
    }
}

} // namespace Vt::Network
