/*
 * Lets a test decide when devices appear and vanish. Detect stores an entry under its address and
 * raises the detected event, Lose removes it and raises the lost event, and the enumerating calls
 * raise the detected event again for the stored entries that match. Starting, refreshing and the
 * static list have no effect on the fake detector, so its table changes only through Detect and
 * Lose.
 */
#pragma once
// Stand-ins for the discovery view model's collaborators: a detector whose table the test fills
// and empties by hand, a manager that counts, and the product table as the product manager.
#include "support/StubProductManager.h"
#include "vt/device/models/protocol/raw/InfoPacket.h"
#include "vt/discovery/IDeviceDetector.h"
#include "vt/discovery/IDiscoveryManager.h"
#include "vt/discovery/impl/DiscoveryInfo.h"
#include "vt/discovery/impl/TextMatch.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

namespace DiscoveryTests
{

// An answered detector entry.
inline Vt::Discovery::Impl::DiscoveryInfo Entry(std::uint64_t danteId, const std::string& name,
                                                std::uint16_t productId, const char* ip,
                                                std::uint16_t dfuVersion = 0x1000)
{
    Vt::Device::Models::Protocol::Raw::InfoPacket record;
    record.info.danteId = danteId;
    record.info.productId = productId;
    record.info.firmwareVersion = dfuVersion;
    record.info.protocolVersion = 2;
    std::memcpy(record.info.m_friendlyName.data(), name.data(), std::min<std::size_t>(name.size(), 32));
    // At most 25 characters, the prefix of 5 and up to 20 digits of a 64 bit number, so this copy
    // goes without the limit that the friendly name needs.
    const std::string host = "host-" + std::to_string(danteId);
    std::memcpy(record.info.m_hostName.data(), host.data(), host.size());
    return Vt::Discovery::Impl::DiscoveryInfo(Vt::Common::Endpoint(::inet_addr(ip), 41161), record, false);
}

class FakeDetector : public Vt::Discovery::IDeviceDetector
{
public:
    using Info = Vt::Discovery::Impl::DiscoveryInfo;

    const DeviceEvent& OnDeviceDetected() const override { return m_detected; }
    const DeviceEvent& OnDeviceLost() const override { return m_lost; }
    std::set<std::uint32_t> StaticIpBes() const override { return {}; }
    bool FakeDevicesEnabled() const override { return m_fake; }
    // Just remembers the switch. No demo entries are added or announced.
    void SetFakeDevicesEnabled(bool enable) override { m_fake = enable; }
    void Start(std::shared_ptr<Vt::Discovery::IDeviceFinder>) override {}
    void Stop() override {}
    void Refresh(std::uint32_t) override {}
    bool AddStaticIp(std::uint32_t) override { return false; }
    bool RemoveStaticIp(std::uint32_t) override { return false; }
    Vt::Lib::Task<bool> SaveStaticIps() override { return Vt::Lib::Task<bool>::FromResult(true); }

    void EnumerateDetected() override
    {
        Enumerate([](const Info&) { return true; });
    }
    void EnumerateDetected(const std::string& nameFilter) override
    {
        Enumerate(
            [&](const Info& e)
            { return Vt::Discovery::Impl::TextMatch::ContainsIgnoringCase(e.FriendlyName(), nameFilter); });
    }
    void EnumerateDetected(std::uint32_t productId) override
    {
        Enumerate([&](const Info& e) { return e.ProductId() == productId; });
    }

    // An entry answered (or changed).
    void Detect(const Info& entry)
    {
        // An entry at a known address is replaced without comparing ids, and the event is raised
        // even when nothing changed. Tests can so produce any sequence of events they need.
        m_table.insert_or_assign(entry.Endpoint().IpBe(), entry);
        m_detected.Raise(entry);
    }
    // The entry at that address expired.
    void Lose(const char* ip)
    {
        const auto it = m_table.find(::inet_addr(ip));
        // An unknown address fails the test, but the assertion leaves only this method and the
        // caller runs on.
        ASSERT_NE(it, m_table.end());
        // Copied because the erase destroys the entry in the table. Erasing before raising means
        // that a handler which enumerates at once no longer meets the lost device.
        const Info entry = it->second;
        m_table.erase(it);
        m_lost.Raise(entry);
    }

private:
    template <typename Test> void Enumerate(Test test)
    {
        for (const auto& [ip, entry] : m_table)
        {
            if (test(entry))
            {
                m_detected.Raise(entry);
            }
        }
    }

    DeviceEvent m_detected;
    DeviceEvent m_lost;
    std::map<std::uint32_t, Info> m_table;
    bool m_fake = false;
};

class CountingManager : public Vt::Discovery::IDiscoveryManager
{
public:
    void Start() override { ++starts; }
    void Stop() override { ++stops; }
    void Refresh(std::uint32_t) override { ++refreshes; }

    int starts = 0;
    int stops = 0;
    int refreshes = 0;
};

// The application's product table as the product manager.
inline std::shared_ptr<TestSupport::StubProductManager> TableProductManager()
{
    return std::make_shared<TestSupport::StubProductManager>(
        TestSupport::StubProductManager::Catalogue::ProductTable);
}

} // namespace DiscoveryTests
