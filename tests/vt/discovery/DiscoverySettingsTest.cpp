// The two discovery keys in the settings store.
#include "vt/discovery/DiscoverySettings.h"
#include "support/MemorySettings.h"
#include "vt/lib/AppSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Vt::Discovery::DiscoveryMode;
using Vt::Discovery::DiscoverySettings;
using Vt::Lib::AppSettings;

class DiscoverySettingsTest : public ::testing::Test
{
protected:
    // Called by the tests themselves rather than from SetUp, so that they can put values into the
    // container before the settings are read. The store must be initialised before the discovery
    // keys, which need its setter.
    AppSettings::ISetter& Start()
    {
        AppSettings::ResetForTesting(container);
        auto& setter = AppSettings::Initialise();
        DiscoverySettings::Initialise(setter);
        return setter;
    }

    std::shared_ptr<Platform::MemorySettings> container = std::make_shared<Platform::MemorySettings>();
};

TEST_F(DiscoverySettingsTest, DefaultsToMulticastDnsWithTheStaticListOff)
{
    Start();
    EXPECT_EQ(DiscoverySettings::DiscoveryMode(), DiscoveryMode::MdnsMulticast);
    EXPECT_FALSE(DiscoverySettings::StaticIpsEnable());
}

TEST_F(DiscoverySettingsTest, StoredValuesOutsideTheirTypeFallBackToTheDefaults)
{
    // Two kinds of bad value: 7 is an integer but names no mode, and 1 is an integer where a bool
    // belongs.
    container->Set("discoveryMode", Platform::SettingValue(std::int32_t{7}));
    container->Set("enableStaticIps", Platform::SettingValue(std::int32_t{1}));
    Start();
    EXPECT_EQ(DiscoverySettings::DiscoveryMode(), DiscoveryMode::MdnsMulticast);
    EXPECT_FALSE(DiscoverySettings::StaticIpsEnable());
    // The fallback is also written back, so the 7 in the container has become 1, the number of
    // MdnsMulticast.
    EXPECT_EQ(std::get<std::int32_t>(*container->Get("discoveryMode")), 1) << "stored as its number";
}

TEST_F(DiscoverySettingsTest, KeepsAValidStoredModeAndRaisesChangesOnlyForNewValues)
{
    container->Set("discoveryMode", Platform::SettingValue(std::int32_t{3}));
    auto& setter = Start();
    EXPECT_EQ(DiscoverySettings::DiscoveryMode(), DiscoveryMode::StaticOnly);

    std::vector<std::string> changes;
    // Subscribed after Start, so writes made while initialising are not recorded. Of the four sets
    // below, two repeat the current value, return false and raise nothing, which leaves two keys
    // in the list.
    auto subscription =
        AppSettings::OnChanged().Subscribe([&](const std::string& key) { changes.push_back(key); });
    EXPECT_FALSE(DiscoverySettings::SetDiscoveryMode(DiscoveryMode::StaticOnly, setter));
    EXPECT_TRUE(changes.empty()) << "the same mode restarts nothing";
    EXPECT_TRUE(DiscoverySettings::SetDiscoveryMode(DiscoveryMode::DnsSd, setter));
    EXPECT_TRUE(DiscoverySettings::SetStaticIpsEnable(true, setter));
    EXPECT_FALSE(DiscoverySettings::SetStaticIpsEnable(true, setter));
    EXPECT_EQ(changes, (std::vector<std::string>{"discoveryMode", "enableStaticIps"}));
    EXPECT_EQ(DiscoverySettings::DiscoveryMode(), DiscoveryMode::DnsSd);
    EXPECT_TRUE(DiscoverySettings::StaticIpsEnable());
}

} // namespace
