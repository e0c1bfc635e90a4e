/*
 * Checks how NetworkSettings corrects, reads and writes its values on top of AppSettings. A test
 * puts raw values into an in-memory container if it needs any, calls Start, then reads through the
 * static getters or writes through the setter that Start returned. That order matters: values
 * stored before Start go through the startup checks, while later writes meet only the rules of the
 * setters.
 */
#include "vt/network/NetworkSettings.h"

#include "support/MemorySettings.h"
#include "vt/lib/Conversions.h"

#include <gtest/gtest.h>

namespace
{

using Vt::Lib::AppSettings;
using Vt::Network::InterfaceSelectionMode;
using Vt::Network::NetworkSettings;

class NetworkSettingsTest : public ::testing::Test
{
protected:
    // The settings are reached through static calls, so this points them at the fixture's own
    // container before anything is read. AppSettings has to come first because NetworkSettings is
    // initialised with the setter it returns.
    AppSettings::ISetter& Start()
    {
        AppSettings::ResetForTesting(m_container);
        AppSettings::ISetter& setter = AppSettings::Initialise();
        NetworkSettings::Initialise(setter);
        return setter;
    }

    std::shared_ptr<Platform::MemorySettings> m_container = std::make_shared<Platform::MemorySettings>();
};

TEST_F(NetworkSettingsTest, StartsWithTheDefaults)
{
    Start();
    EXPECT_EQ(NetworkSettings::MulticastIpBe(), Vt::Lib::Conversions::ToIpBe("239.254.50.123"));
    EXPECT_EQ(NetworkSettings::MulticastPort(), 6111);
    EXPECT_EQ(NetworkSettings::InterfaceSelectionMode(), InterfaceSelectionMode::All);
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), -1);
    EXPECT_EQ(NetworkSettings::SecondaryInterfaceIndex(), -1);
}

TEST_F(NetworkSettingsTest, StoredValuesOutOfRangeReadAsTheDefault)
{
    // Port 0 has the right type but is not accepted, so the getter gives 6111. The index 5000
    // falls back to -1 in the same way, while 2048 is kept.
    m_container->Set("multicastPort", Platform::SettingValue(std::uint16_t{0}));
    m_container->Set("primaryIfIndex", Platform::SettingValue(std::int32_t{5000}));
    m_container->Set("secondaryIfIndex", Platform::SettingValue(std::int32_t{2048}));
    m_container->Set("interfaceSelectionMode", Platform::SettingValue(std::int32_t{2}));
    m_container->Set("multicastIp", Platform::SettingValue(std::int32_t{1})); // wrong type
    Start();
    EXPECT_EQ(NetworkSettings::MulticastPort(), 6111);
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), -1);
    EXPECT_EQ(NetworkSettings::SecondaryInterfaceIndex(), 2048) << "the upper bound is allowed";
    EXPECT_EQ(NetworkSettings::InterfaceSelectionMode(), InterfaceSelectionMode::All);
    EXPECT_EQ(NetworkSettings::MulticastIpBe(), Vt::Lib::Conversions::ToIpBe("239.254.50.123"));
}

TEST_F(NetworkSettingsTest, OneInterfaceCannotStartAsBothSides)
{
    m_container->Set("primaryIfIndex", Platform::SettingValue(std::int32_t{7}));
    // With 7 stored for both sides, startup keeps the primary index and resets the secondary one
    // to -1.
    m_container->Set("secondaryIfIndex", Platform::SettingValue(std::int32_t{7}));
    AppSettings::ISetter& setter = Start();
    EXPECT_EQ(NetworkSettings::PrimaryInterfaceIndex(), 7);
    EXPECT_EQ(NetworkSettings::SecondaryInterfaceIndex(), -1);

    // Later writes are not prevented here.
    EXPECT_TRUE(NetworkSettings::SetSecondaryInterfaceIndex(7, setter));
    EXPECT_EQ(NetworkSettings::SecondaryInterfaceIndex(), 7);
}

TEST_F(NetworkSettingsTest, SettersReportAndAnnounceOnlyRealChanges)
{
    AppSettings::ISetter& setter = Start();
    std::vector<std::string> changed;
    // Subscribed after Start, so the list holds only keys announced by the writes below.
    auto subscription =
        AppSettings::OnChanged().Subscribe([&](const std::string& key) { changed.push_back(key); });

    // Nothing was stored for the port, yet writing 6111 counts as no change because it equals the
    // default already in effect.
    EXPECT_FALSE(NetworkSettings::SetMulticastPort(6111, setter));
    EXPECT_TRUE(NetworkSettings::SetMulticastPort(7000, setter));
    EXPECT_TRUE(NetworkSettings::SetMulticastIpBe(Vt::Lib::Conversions::ToIpBe("239.1.2.3"), setter));
    EXPECT_TRUE(NetworkSettings::SetInterfaceSelectionMode(InterfaceSelectionMode::Selected, setter));
    EXPECT_FALSE(NetworkSettings::SetInterfaceSelectionMode(InterfaceSelectionMode::Selected, setter));
    EXPECT_TRUE(NetworkSettings::SetPrimaryInterfaceIndex(3, setter));
    EXPECT_FALSE(NetworkSettings::SetSecondaryInterfaceIndex(-1, setter));
    // Seven setter calls give four keys, in the order of the writes. The list is compared without
    // waiting, so each announcement must have been made by the time its setter returns.
    EXPECT_EQ(changed, (std::vector<std::string>{"multicastPort", "multicastIp", "interfaceSelectionMode",
                                                 "primaryIfIndex"}));
    EXPECT_EQ(NetworkSettings::MulticastPort(), 7000);
    EXPECT_EQ(NetworkSettings::InterfaceSelectionMode(), InterfaceSelectionMode::Selected);
}

} // namespace
