/*
 * Checks typed settings kept in a container: registering a key with a default and a rule, then
 * reading and changing it through the setter. Registration comes first, since it fixes the key's
 * type and replaces a stored value that breaks the rule; later calls must use that same type. Most
 * tests use a Store, which has its own container, event and setter, so they share nothing. The
 * last one goes through the static AppSettings, whose state is shared by the process, and
 * therefore resets it before and after.
 */
#include "vt/lib/AppSettings.h"

#include "platform/JsonSettingsFile.h"
#include "support/MemorySettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Platform::MemorySettings;
using Platform::SettingValue;
using Vt::Lib::AppSettings;
using Vt::Lib::Event;

enum class DiscoveryMode
{
    // The numbers are written out because they are what gets stored; 7, used below, belongs to no
    // member.
    Mdns = 0,
    Dnssd = 1,
    Static = 2
};

// A setter over its own container, with the keys recorded as OnChanged reports them.
struct Store
{
    // Members are initialised in the order they are declared, so the container and the event exist
    // before the setter that takes them. The subscription captures this and is declared last, so
    // it ends before the list it writes to. Without an argument each Store gets a new, empty
    // container.
    explicit Store(std::shared_ptr<Platform::LocalSettings> c = std::make_shared<MemorySettings>())
        : container(std::move(c)), setter(container, changed),
          sub(changed.Subscribe([this](const std::string& key) { keys.push_back(key); }))
    {
    }
    std::shared_ptr<Platform::LocalSettings> container;
    AppSettings::ChangedEvent changed;
    AppSettings::ISetter setter;
    std::vector<std::string> keys;
    Vt::Lib::Subscription sub;
};

TEST(AppSettings, SetRaisesOnChangedOncePerRealChangeAndGetSeesTheNewValue)
{
    Store s;
    s.setter.Initialise<std::int32_t>("meterRangeDb", 60, 20, 120);
    std::int32_t seen = 0;
    // Reads the setting from inside the handler, which proves that the new value is already in
    // place when the event is raised.
    auto probe =
        s.changed.Subscribe([&](const std::string&) { seen = s.setter.Get<std::int32_t>("meterRangeDb"); });
    // 60 is the default that registration stored, so this is no change: the result is false and no
    // key is recorded.
    EXPECT_FALSE(s.setter.Set<std::int32_t>("meterRangeDb", 60));
    EXPECT_TRUE(s.keys.empty());
    EXPECT_TRUE(s.setter.Set<std::int32_t>("meterRangeDb", 80));
    EXPECT_FALSE(s.setter.Set<std::int32_t>("meterRangeDb", 80));
    EXPECT_TRUE(s.setter.Set<std::int32_t>("meterRangeDb", 200)); // Set itself does not range-check
    // Of the four Set calls, the ones to 80 and to 200 changed something, which gives two entries.
    EXPECT_EQ(s.keys, (std::vector<std::string>{"meterRangeDb", "meterRangeDb"}));
    EXPECT_EQ(seen, 200);
}

TEST(AppSettings, RangeFormKeepsBoundsAndReplacesValuesOneOutside)
{
    struct Case
    {
        std::int32_t stored;
        std::int32_t expected;
    };
    // Both bounds belong to the range. A value outside is replaced by the default and not moved to
    // the nearest bound: 19 becomes 60, not 20, and 121 becomes 60, not 120.
    for (const Case c : {Case{20, 20}, Case{120, 120}, Case{19, 60}, Case{121, 60}, Case{75, 75}})
    {
        Store s;
        // Written straight into the container before registration, like a value left by an earlier
        // run.
        s.container->Set("meterRangeDb", SettingValue(c.stored));
        s.setter.Initialise<std::int32_t>("meterRangeDb", 60, 20, 120);
        EXPECT_EQ(s.setter.Get<std::int32_t>("meterRangeDb"), c.expected) << c.stored;
    }
}

TEST(AppSettings, ExactTypeRuleReplacesAValueOfAnotherKind)
{
    Store s;
    // The stored type has to match as well as the value. The unsigned 3 gives way to the default
    // -1, and the 32-bit 6111 is rewritten as a 16-bit 6111 although the number is the same.
    s.container->Set("primaryIfIndex", SettingValue(std::uint32_t{3}));
    s.container->Set("multicastPort", SettingValue(std::int32_t{6111}));
    s.setter.Initialise<std::int32_t>("primaryIfIndex", -1);
    s.setter.Initialise<std::uint16_t>("multicastPort", 6111, 1024, 65535);
    EXPECT_EQ(s.container->Get("primaryIfIndex"), SettingValue(std::int32_t{-1}));
    EXPECT_EQ(s.container->Get("multicastPort"), SettingValue(std::uint16_t{6111}));
    // Reading or setting with another type is an error that writes nothing.
    EXPECT_THROW(s.setter.Get<std::uint32_t>("primaryIfIndex"), std::logic_error);
    EXPECT_THROW(s.setter.Set<std::uint32_t>("primaryIfIndex", 4), std::logic_error);
    EXPECT_THROW(s.setter.Get<bool>("neverRegistered"), std::logic_error);
    EXPECT_EQ(s.container->Get("primaryIfIndex"), SettingValue(std::int32_t{-1}));
    // Neither the replacements made by registration nor the Set that threw raised the event.
    EXPECT_TRUE(s.keys.empty());
}

TEST(AppSettings, EnumerationsAreStoredAsInt32AndMustBeAMember)
{
    const std::vector<DiscoveryMode> members = {DiscoveryMode::Mdns, DiscoveryMode::Dnssd,
                                                DiscoveryMode::Static};
    // 1 is the value of Dnssd and is kept. 7 is not in the member list, so the default, Static,
    // takes its place.
    for (const std::int32_t stored : {1, 7})
    {
        Store s;
        s.container->Set("discoveryMode", SettingValue(stored));
        s.setter.Initialise("discoveryMode", DiscoveryMode::Static, members);
        EXPECT_EQ(s.setter.Get<DiscoveryMode>("discoveryMode"),
                  stored == 1 ? DiscoveryMode::Dnssd : DiscoveryMode::Static);
    }
    Store s;
    s.setter.Initialise("discoveryMode", DiscoveryMode::Mdns, members);
    EXPECT_TRUE(s.setter.Set<DiscoveryMode>("discoveryMode", DiscoveryMode::Static));
    // Static has the value 2, and the container holds it as a plain 32-bit integer.
    EXPECT_EQ(s.container->Get("discoveryMode"), SettingValue(std::int32_t{2}));
    EXPECT_FALSE(s.setter.Set<DiscoveryMode>("discoveryMode", DiscoveryMode::Static));
    EXPECT_EQ(s.keys.size(), 1u);
}

TEST(AppSettings, ListFormAndPlainFormAndRegistrationWritesOnlyWhenNeeded)
{
    auto memory = std::make_shared<MemorySettings>();
    Store s(memory);
    s.setter.Initialise<std::int32_t>("meterNumSegments", 32, {16, 32, 64});
    s.setter.Initialise("enableStaticIps", false);
    s.setter.Initialise<std::string>("label", "Stage");
    // Three new keys cost one write each, for their defaults.
    EXPECT_EQ(memory->Writes(), 3);
    // Registering keys that already hold valid values writes nothing.
    s.setter.Initialise<std::int32_t>("meterNumSegments", 16, {16, 32, 64});
    s.setter.Initialise("enableStaticIps", true);
    s.setter.Initialise<std::string>("label", "Other");
    EXPECT_EQ(memory->Writes(), 3);
    // The defaults given the second time are ignored, because the stored values satisfy the rules.
    EXPECT_EQ(s.setter.Get<std::int32_t>("meterNumSegments"), 32);
    EXPECT_FALSE(s.setter.Get<bool>("enableStaticIps"));
    EXPECT_EQ(s.setter.Get<std::string>("label"), "Stage");
    // 48 is not in the list of allowed values, so registering again replaces it with the default
    // given in that call, 16.
    memory->Set("meterNumSegments", SettingValue(std::int32_t{48}));
    s.setter.Initialise<std::int32_t>("meterNumSegments", 16, {16, 32, 64});
    EXPECT_EQ(s.setter.Get<std::int32_t>("meterNumSegments"), 16);
    EXPECT_TRUE(s.keys.empty()); // registration raises nothing
}

TEST(AppSettings, ValuesSurviveARestartOverTheSameFile)
{
    Platform::TempDir dir;
    const auto path = dir / "settings.json";
    {
        // The first store is gone before the second is made, so the second can get the values from
        // nowhere but the file.
        Store first(std::make_shared<Platform::JsonSettingsFile>(path));
        first.setter.Initialise<std::uint32_t>("multicastIp", 0xEFFE327Bu);
        first.setter.Initialise<std::uint16_t>("multicastPort", 6111, 1024, 65535);
        EXPECT_TRUE(first.setter.Set<std::uint16_t>("multicastPort", 7000));
        EXPECT_TRUE(first.setter.Set<std::uint32_t>("multicastIp", 0xEFFE0001u));
    }
    Store second(std::make_shared<Platform::JsonSettingsFile>(path));
    second.setter.Initialise<std::uint32_t>("multicastIp", 0xEFFE327Bu);
    second.setter.Initialise<std::uint16_t>("multicastPort", 6111, 1024, 65535);
    // Registration replaces a value of the wrong type, so reading 7000 and not 6111 also shows
    // that the file gives back the 16-bit type.
    EXPECT_EQ(second.setter.Get<std::uint16_t>("multicastPort"), 7000);
    EXPECT_EQ(second.setter.Get<std::uint32_t>("multicastIp"), 0xEFFE0001u);
}

TEST(AppSettings, TheSetterIsHandedOutOnceAndGetReadsThroughIt)
{
    auto memory = std::make_shared<MemorySettings>();
    // Another test may have taken the setter already. The reset puts in this container and allows
    // Initialise to be called once more.
    AppSettings::ResetForTesting(memory);
    std::vector<std::string> keys;
    auto sub = AppSettings::OnChanged().Subscribe([&](const std::string& key) { keys.push_back(key); });
    AppSettings::ISetter& setter = AppSettings::Initialise();
    setter.Initialise("enableStaticIps", false);
    EXPECT_THROW(AppSettings::Initialise(), std::logic_error);
    EXPECT_TRUE(setter.Set<bool>("enableStaticIps", true)); // the first setter stays valid
    EXPECT_TRUE(AppSettings::Get<bool>("enableStaticIps"));
    EXPECT_EQ(keys, (std::vector<std::string>{"enableStaticIps"}));
    // Once the setter has been handed out, the container can no longer be exchanged.
    EXPECT_THROW(AppSettings::UseContainer(memory), std::logic_error);
    // Leaves an empty container behind, so that later tests do not see this one's key.
    AppSettings::ResetForTesting(std::make_shared<MemorySettings>());
}

} // namespace
