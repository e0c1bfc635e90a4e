/*
 * Keeps a table of devices by IPv4 address. A finder report adds an unanswered entry and asks the
 * address for its information; the answer resolves the entry and raises the detected event. Each
 * refresh lowers the time to live of the entries, asks silent ones again and drops expired ones.
 * Finder reports and datagrams may arrive on other threads, so m_lock guards the table and the
 * static list, and it is released before events are raised. Refresh sends and raises directly, so
 * it belongs on the UI thread.
 */
#include "vt/discovery/impl/DeviceDetector.h"

#include "vt/common/UiContext.h"
#include "vt/device/models/protocol/EOpcode.h"
#include "vt/device/models/protocol/raw/Header.h"
#include "vt/discovery/DiscoverySettings.h"
#include "vt/discovery/impl/Defs.h"
#include "vt/discovery/impl/Fake.h"
#include "vt/discovery/impl/InfoAnswer.h"
#include "vt/discovery/impl/TextMatch.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"
#include "vt/lib/RangeError.h"
#include "vt/lib/Utils.h"
#include "vt/network/UdpSocket.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Vt::Discovery::Impl
{

namespace
{

using Device::Models::Protocol::EOpcode;
using Device::Models::Protocol::Raw::Header;
using Lib::Logger;

// This value and the broadcast one read the same in either byte order, so they compare directly
// with network order addresses.
constexpr std::uint32_t cNoIp = 0;
constexpr std::uint32_t cBroadcastIp = 0xFFFFFFFFu;

Common::Endpoint ControlEndpoint(std::uint32_t ipBe)
{
    return {ipBe, Defs::DefaultUnicastPort};
}

// Turns a failed read into an exception, so that a file cut short ends the restore instead of
// adding meaningless addresses.
std::uint32_t ReadU32(const Lib::NativeReader& reader)
{
    bool isOk = false;
    const auto value = reader.ConsumeAs<std::uint32_t>(isOk);
    if (!isOk)
    {
        throw Lib::RangeError("ReadPosition");
    }
    return value;
}

} // namespace

DeviceDetector::DeviceDetector(std::shared_ptr<Network::SaeaPool> saeaPool,
                               std::shared_ptr<Common::Models::IStorage> storage)
    : m_saeaPool(std::move(saeaPool)), m_storage(std::move(storage))
{
    // The change event reports later changes only, so the current value is read once here.
    m_staticIpListEnable = DiscoverySettings::StaticIpsEnable();
    m_settingsSubscription = Lib::AppSettings::OnChanged().Subscribe(
        [this](const std::string& key)
        {
            if (key == DiscoverySettings::cKeyEnableStaticIps)
            {
                m_staticIpListEnable = DiscoverySettings::StaticIpsEnable();
            }
        });
}

DeviceDetector::~DeviceDetector()
{
    // The handler captures this, so it is detached before the members go away; Stop then does the
    // same for the finder and the socket.
    m_settingsSubscription.Unsubscribe();
    Stop();
}

std::set<std::uint32_t> DeviceDetector::StaticIpBes() const
{
    std::lock_guard lock(m_lock);
    return m_staticIpBes;
}

void DeviceDetector::Start(std::shared_ptr<IDeviceFinder> finder)
{
    // A null finder also comes through here: the running one stops and none follows. The same
    // finder passed again skips this block and, being still subscribed, is not started twice
    // below.
    if (m_deviceFinder && m_deviceFinder != finder)
    {
        // A finder replaced while running stops before the new one starts.
        m_deviceFinder->Stop();
        m_finderSubscription.Unsubscribe();
    }
    m_deviceFinder = std::move(finder);
    if (!m_socket)
    {
        try
        {
            auto socket =
                std::make_unique<Network::UdpSocket>(Network::SockOptions::Exclusive, m_saeaPool, "Detector");
            // Subscribed before receiving begins, so that no early datagram goes unheard.
            m_socketSubscription = socket->OnDatagramReceived([this](const Network::Datagram& datagram)
                                                              { OnDatagramReceived(datagram); });
            // Port 0 lets the system pick a free port; devices answer to it because it is the
            // source port of the requests.
            socket->Bind(std::uint16_t{0});
            socket->BeginReceive(cReceiveBufferSize, 1);
            // Kept only once every step has worked. After a failure m_socket stays null, requests
            // are silently skipped and the next Start tries again.
            m_socket = std::move(socket);
        }
        catch (const std::exception& e)
        {
            m_socketSubscription.Unsubscribe();
            Logger::Log(std::string("ERROR: Detector socket - ") + e.what());
        }
    }
    if (m_deviceFinder && !m_finderSubscription.IsSubscribed())
    {
        // Subscribed before the finder starts, so that its first reports are not missed.
        m_finderSubscription =
            m_deviceFinder->OnDeviceFound().Subscribe([this](std::uint32_t ipBe) { OnDeviceFound(ipBe); });
        m_deviceFinder->Start();
    }
    Logger::Log("Device Detector started");
}

// The device table is left as it is, so EnumerateDetected still announces the devices known before
// the stop.
void DeviceDetector::Stop()
{
    if (m_deviceFinder)
    {
        m_deviceFinder->Stop();
        m_finderSubscription.Unsubscribe();
        m_deviceFinder.reset();
    }
    CloseSocket();
    Logger::Log("Device Detector stopped");
}

void DeviceDetector::CloseSocket()
{
    if (!m_socket)
    {
        return;
    }
    m_socketSubscription.Unsubscribe();
    m_socket->Dispose();
    m_socket.reset();
}

Common::Endpoint DeviceDetector::LocalEndpoint() const
{
    return m_socket ? m_socket->LocalEndpoint() : Common::Endpoint{};
}

void DeviceDetector::OnDeviceFound(std::uint32_t ipBe)
{
    if (ipBe == cNoIp || ipBe == cBroadcastIp)
    {
        return;
    }
    bool isNew = false;
    {
        std::lock_guard lock(m_lock);
        const auto it = m_discoveryInfos.find(ipBe);
        if (it == m_discoveryInfos.end())
        {
            DiscoveryInfo entry(ControlEndpoint(ipBe));
            // Counts the request sent below. The next two refreshes raise the count to 2 and 3,
            // and at 3 the list update logs the device as not responding.
            entry.SetNumInfoRetries(1);
            m_discoveryInfos.emplace(ipBe, std::move(entry));
            isNew = true;
        }
        else if (!it->second.IsFake())
        {
            // A report is a sign of life, also for a device that answered long ago. A demo
            // device is not on any network, whatever a finder says about its address.
            it->second.SetTimeToLive(DiscoveryInfo::cMaxTimeToLive);
        }
    }
    if (isNew)
    {
        RequestInfo(ControlEndpoint(ipBe));
    }
}

void DeviceDetector::RequestInfo(Common::Endpoint endpoint)
{
    // Moves the send to the UI thread, because SendRequest fills the one shared m_sendBuffer
    // without a lock. The weak pointer expires with the detector, so a call still waiting then
    // does nothing; this relies on the detector being destroyed on that same thread.
    Common::UiContext::Invoke(
        [this, life = std::weak_ptr<int>(m_life), endpoint]
        {
            if (life.lock())
            {
                SendRequest(endpoint);
            }
        });
}

void DeviceDetector::SendRequest(Common::Endpoint endpoint)
{
    if (!m_socket)
    {
        return;
    }
    m_sendBuffer.Clear();
    const Lib::NativeWriter writer(m_sendBuffer);
    Header header;
    header.magic = Header::MAGIC;
    // The request is a bare header without payload, so its size field is the header size alone.
    header.size = static_cast<std::uint16_t>(Header::Size);
    header.opcode = static_cast<std::uint8_t>(EOpcode::GetInfo);
    header.flags = 0;
    header.id = Lib::Utils::HardwareId();
    header.Write(writer.Allocate(Header::Size));
    try
    {
        m_socket->Send(m_sendBuffer.Data(), endpoint);
    }
    catch (const std::exception& e)
    {
        // The next refresh asks again.
        Logger::Log(std::string("ERROR: Detector send - ") + e.what());
    }
}

void DeviceDetector::OnDatagramReceived(const Network::Datagram& datagram)
{
    const auto answer = InfoAnswer::Parse(datagram.AsBytes());
    if (!answer)
    {
        return;
    }
    const auto& [record, legacy] = *answer;
    // The table is keyed by the sender's address; its port is ignored, and entries made here get
    // the control port.
    const std::uint32_t ipBe = datagram.senderEp.IpBe();
    std::optional<DiscoveryInfo> resolved;
    {
        std::lock_guard lock(m_lock);
        const auto it = m_discoveryInfos.find(ipBe);
        if (it != m_discoveryInfos.end())
        {
            DiscoveryInfo& entry = it->second;
            if (entry.IsFake() || !entry.Accepts(record))
            {
                return; // another device answered from that address
            }
            if (entry.UpdateFrom(record, legacy))
            {
                // Copied under the lock, since the entry may change or vanish before the
                // announcement runs.
                resolved = entry;
            }
        }
        else
        {
            // This is how static addresses enter the table: AskStaticIps only sends to them, and
            // the first answer creates an entry that is resolved at once.
            const auto inserted =
                m_discoveryInfos.emplace(ipBe, DiscoveryInfo(ControlEndpoint(ipBe), record, legacy));
            resolved = inserted.first->second;
        }
    }
    if (resolved)
    {
        NotifyResolved(*resolved);
    }
}

void DeviceDetector::NotifyResolved(const DiscoveryInfo& entry)
{
    // The entry is captured by value, so the handlers see the device as it was when it answered,
    // even if the table has changed since.
    Common::UiContext::Enqueue(
        [this, life = std::weak_ptr<int>(m_life), entry]
        {
            if (!life.lock())
            {
                return;
            }
            Logger::Log("Found " + entry.FriendlyName() + " at " + entry.Endpoint().ToString());
            m_onDeviceDetected.Raise(entry);
        });
}

void DeviceDetector::Refresh(std::uint32_t now)
{
    if (m_deviceFinder)
    {
        m_deviceFinder->Refresh(now);
    }
    // Runs before the static addresses are asked, which look at the lowered time to live. An entry
    // at 2 drops to 1 here and is asked in the same refresh; without an answer the next refresh
    // takes it to 0 and it is lost.
    UpdateList();
    if (m_staticIpListEnable)
    {
        AskStaticIps();
    }
}

// Works in two passes: entries that expired or never answered are copied under the lock, then
// handled without it, because sending and raising events should not happen while other threads
// wait. Each entry is looked up again in the second pass, as it may have changed in between.
void DeviceDetector::UpdateList()
{
    {
        std::lock_guard lock(m_lock);
        for (auto& [ipBe, entry] : m_discoveryInfos)
        {
            entry.SetTimeToLive(entry.TimeToLive() - 1);
            if (entry.TimeToLive() <= 0 || !entry.IsResolved())
            {
                m_tmpInfos.push_back(entry);
            }
        }
    }
    for (const auto& collected : m_tmpInfos)
    {
        const std::uint32_t ipBe = collected.Endpoint().IpBe();
        if (collected.TimeToLive() <= 0)
        {
            std::optional<DiscoveryInfo> removed;
            {
                std::lock_guard lock(m_lock);
                const auto it = m_discoveryInfos.find(ipBe);
                // An answer that came in meanwhile keeps the entry.
                if (it != m_discoveryInfos.end() && it->second.TimeToLive() <= 0)
                {
                    removed = std::move(it->second);
                    m_discoveryInfos.erase(it);
                }
            }
            // An address that never answered was never announced as detected, so it disappears
            // without a lost event.
            if (removed && removed->IsResolved())
            {
                Logger::Log("Lost " + removed->FriendlyName() + " at " + removed->Endpoint().ToString());
                m_onDeviceLost.Raise(*removed);
            }
            continue;
        }
        // Only unanswered entries get this far, as expired ones have left through the continue
        // above.
        SendRequest(collected.Endpoint());
        std::int32_t retries = 0;
        {
            std::lock_guard lock(m_lock);
            const auto it = m_discoveryInfos.find(ipBe);
            if (it != m_discoveryInfos.end())
            {
                retries = it->second.NumInfoRetries() + 1;
                it->second.SetNumInfoRetries(retries);
            }
        }
        // Tested for equality so that the message appears once, although the count goes on rising
        // with each refresh.
        if (retries == 3)
        {
            Logger::Log("Device not responding: " + collected.Endpoint().ToString());
        }
    }
    m_tmpInfos.clear();
}

void DeviceDetector::AskStaticIps()
{
    std::vector<std::uint32_t> toAsk;
    {
        std::lock_guard lock(m_lock);
        for (const std::uint32_t ipBe : m_staticIpBes)
        {
            const auto it = m_discoveryInfos.find(ipBe);
            // No finder reports a static address, so an answered one is asked again at the
            // refresh before its entry would expire: it is lost only when it stopped answering.
            // An entry not answered yet is asked by the list update already.
            if (it == m_discoveryInfos.end() ||
                (it->second.IsResolved() && !it->second.IsFake() && it->second.TimeToLive() <= 1))
            {
                toAsk.push_back(ipBe);
            }
        }
    }
    for (const std::uint32_t ipBe : toAsk)
    {
        SendRequest(ControlEndpoint(ipBe));
    }
}

// Announces copies of the answered entries that pass the test. The test runs under the lock and
// should stay short; the events follow after its release, so that a handler may call back into the
// detector.
template <typename Test> void DeviceDetector::Enumerate(Test test)
{
    std::vector<DiscoveryInfo> matching;
    {
        std::lock_guard lock(m_lock);
        for (const auto& [ipBe, entry] : m_discoveryInfos)
        {
            if (entry.IsResolved() && test(entry))
            {
                matching.push_back(entry);
            }
        }
    }
    for (const auto& entry : matching)
    {
        m_onDeviceDetected.Raise(entry);
    }
}

void DeviceDetector::EnumerateDetected()
{
    Enumerate([](const DiscoveryInfo&) { return true; });
}

void DeviceDetector::EnumerateDetected(const std::string& nameFilter)
{
    Enumerate([&](const DiscoveryInfo& entry)
              { return TextMatch::ContainsIgnoringCase(entry.FriendlyName(), nameFilter); });
}

void DeviceDetector::EnumerateDetected(std::uint32_t productId)
{
    Enumerate([&](const DiscoveryInfo& entry) { return entry.ProductId() == productId; });
}

// Adds or removes the demo rows and raises the matching events directly on the caller's thread.
// Repeating the current state does nothing, so no device is announced twice by it.
void DeviceDetector::SetFakeDevicesEnabled(bool enable)
{
    if (enable == m_fakeEnabled)
    {
        return;
    }
    m_fakeEnabled = enable;
    if (enable)
    {
        for (const auto& row : Fake::Infos())
        {
            const DiscoveryInfo entry = Fake::MakeEntry(row);
            bool added = false;
            {
                std::lock_guard lock(m_lock);
                // A real device at that address keeps its entry; the row is left out.
                added = m_discoveryInfos.emplace(row.UnicastEp.IpBe(), entry).second;
            }
            if (added)
            {
                m_onDeviceDetected.Raise(entry);
            }
        }
        return;
    }
    // The addresses are gathered first and erased one by one, so that the lock can be released for
    // each lost event without an iterator being held across it.
    std::vector<std::uint32_t> fakes;
    {
        std::lock_guard lock(m_lock);
        for (const auto& [ipBe, entry] : m_discoveryInfos)
        {
            if (entry.IsFake())
            {
                fakes.push_back(ipBe);
            }
        }
    }
    for (const std::uint32_t ipBe : fakes)
    {
        std::optional<DiscoveryInfo> removed;
        {
            std::lock_guard lock(m_lock);
            const auto it = m_discoveryInfos.find(ipBe);
            // Checked again because a handler of an earlier event may have changed the table.
            if (it != m_discoveryInfos.end() && it->second.IsFake())
            {
                removed = std::move(it->second);
                m_discoveryInfos.erase(it);
            }
        }
        if (removed)
        {
            m_onDeviceLost.Raise(*removed);
        }
    }
}

bool DeviceDetector::AddStaticIp(std::uint32_t ipBe)
{
    if (ipBe == cNoIp || ipBe == cBroadcastIp)
    {
        return false;
    }
    std::lock_guard lock(m_lock);
    // With 998 addresses one more is accepted; at 999 every further one is refused.
    if (m_staticIpBes.size() >= cMaxStaticIps)
    {
        return false; // a longer list could not be read back from its file
    }
    // insert reports false for an address already present. Nothing is sent from here: a new
    // address is first asked at the next refresh, if the static switch is on.
    return m_staticIpBes.insert(ipBe).second;
}

// Shortens the list only. A device already in the table stays there until its time to live runs
// out.
bool DeviceDetector::RemoveStaticIp(std::uint32_t ipBe)
{
    std::lock_guard lock(m_lock);
    return m_staticIpBes.erase(ipBe) != 0;
}

Lib::Task<> DeviceDetector::Initialise()
{
    if (!m_storage)
    {
        co_return;
    }
    try
    {
        co_await m_storage->RestoreAsync(*this);
    }
    catch (...)
    {
        // The list starts empty.
    }
}

Lib::Task<bool> DeviceDetector::SaveStaticIps()
{
    if (!m_storage)
    {
        co_return false;
    }
    // Failures to write become false, the same result as having no storage, so callers need not
    // catch anything.
    try
    {
        co_return co_await m_storage->StoreAsync(*this);
    }
    catch (...)
    {
        co_return false;
    }
}

// Writes three zero words, the count, the addresses and one zero byte, the layout RestoreFrom
// reads; the two must change together. Two addresses take 16 + 8 + 1 = 25 bytes.
void DeviceDetector::StoreTo(Lib::NativeWriter& writer) const
{
    std::lock_guard lock(m_lock);
    writer.Write(std::uint32_t{0});
    writer.Write(std::uint32_t{0});
    writer.Write(std::uint32_t{0});
    writer.Write(static_cast<std::uint32_t>(m_staticIpBes.size()));
    for (const std::uint32_t ipBe : m_staticIpBes)
    {
        writer.Write(ipBe); // little-endian: the bytes stand in dotted order
    }
    writer.Write(std::uint8_t{0});
}

void DeviceDetector::RestoreFrom(Lib::NativeReader& reader)
{
    // The three leading words are skipped whatever they hold, but they must be present.
    ReadU32(reader);
    ReadU32(reader);
    ReadU32(reader);
    const std::uint32_t count = ReadU32(reader);
    // A list longer than one can be made is not read at all; the failure names the file.
    if (count > cMaxStaticIps)
    {
        throw std::runtime_error("a static list of " + std::to_string(count) + " addresses, more than " +
                                 std::to_string(cMaxStaticIps) + "; the list starts empty");
    }
    if (count >= 1)
    {
        // Filled apart from the live list, so that a file ending in the middle of the addresses
        // leaves m_staticIpBes untouched. Duplicates in the file merge in the set.
        std::set<std::uint32_t> addresses;
        std::uint32_t dropped = 0;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            const std::uint32_t ipBe = ReadU32(reader);
            if (ipBe != cNoIp && ipBe != cBroadcastIp)
            {
                addresses.insert(ipBe);
            }
            else
            {
                ++dropped;
            }
        }
        if (dropped != 0)
        {
            Logger::Log("Discovery.dat: dropped " + std::to_string(dropped) +
                        " static address(es) that name no device (0.0.0.0 or 255.255.255.255)");
        }
        // Locked only for the exchange, not while the file is read.
        std::lock_guard lock(m_lock);
        m_staticIpBes = std::move(addresses);
    }
    bool isOk = false;
    // The closing byte has to be there, but its value is not looked at.
    reader.ConsumeAs<std::uint8_t>(isOk);
    if (!isOk)
    {
        throw Lib::RangeError("ReadPosition");
    }
}

} // namespace Vt::Discovery::Impl
