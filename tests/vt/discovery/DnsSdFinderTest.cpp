// The DNS service discovery finder over a real Avahi daemon (on a private D-Bus, in a network
// of the test's own) that sees a python3-zeroconf responder, and without any daemon at all.
#include "NamespacedNetwork.h"

#include "vt/discovery/impl/DnsSd.h"

#include <cstdlib>

namespace DiscoveryTests
{
namespace
{

using Vt::Discovery::Impl::DnsSd;

class DnsSdFinderTest : public NamespacedNetworkTest
{
protected:
    void TearDown() override
    {
        ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        NamespacedNetworkTest::TearDown();
    }

    // The controller's side: an Avahi daemon on tcd0 and the service in the peer's namespace.
    std::string MakeServiceNetwork()
    {
        if (auto why = MakeNetwork(); !why.empty())
        {
            return why;
        }
        if (!HasZeroconf() || !HasAvahi())
        {
            return "python3-zeroconf, avahi-daemon, avahi-utils or dbus-daemon is not installed";
        }
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", StartBus().c_str(), 1);
        if (!StartAvahiDaemon(false, "tcd0", "controller") || !StartZeroconfResponder())
        {
            return "the responders did not start";
        }
        return {};
    }
};

TEST_F(DnsSdFinderTest, ReportsTheAddressOfAServiceTheDaemonFindsAndAgainOnEveryRefresh)
{
    if (const auto why = MakeServiceNetwork(); !why.empty())
    {
        GTEST_SKIP() << why;
    }
    DnsSd finder;
    FoundRecorder found(finder);
    finder.Start();
    EXPECT_EQ(log->Count("DNS-SD started"), 1u);
    ASSERT_TRUE(found.WaitFor(Ip(cPeerIp), 1, std::chrono::seconds(15)));

    finder.Refresh(0); // stopped, and started again by the stopped handler
    EXPECT_EQ(log->Count("DNS-SD started"), 2u);
    EXPECT_TRUE(found.WaitFor(Ip(cPeerIp), 2, std::chrono::seconds(15))) << "enumerated anew";

    finder.Stop();
    EXPECT_EQ(log->Count("DNS-SD stopped"), 1u);
    finder.Refresh(0);
    EXPECT_EQ(log->Count("DNS-SD started"), 2u) << "a stopped finder stays stopped";
    EXPECT_TRUE(log->StartingWith("ERROR").empty());
}

TEST_F(DnsSdFinderTest, ADaemonThatGoesAwayIsOneLogLineAndNothingElse)
{
    if (const auto why = MakeServiceNetwork(); !why.empty())
    {
        GTEST_SKIP() << why;
    }
    DnsSd finder;
    FoundRecorder found(finder);
    finder.Start();
    ASSERT_TRUE(found.WaitFor(Ip(cPeerIp), 1, std::chrono::seconds(15)))
        << ::testing::PrintToString(log->Lines());

    StopAvahiDaemons();
    // The abort arrives on the watcher's thread; the restart it asks for fails on the UI thread.
    ASSERT_TRUE(
        RunUntil([&] { return !log->StartingWith("ERROR: DNS-SD - ").empty(); }, std::chrono::seconds(10)));
    finder.Refresh(0);
    dispatcher->RunAll();
    EXPECT_EQ(log->StartingWith("ERROR: DNS-SD - ").size(), 1u);
    finder.Stop();
}

TEST(DnsSdFinder, WithoutADaemonStartLogsOneLineAndReportsNothing)
{
    auto log = TestSupport::RecordingLog::Install();
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", BusAddressOfThisProcess().c_str(), 1); // no bus runs there
    {
        DnsSd finder;
        FoundRecorder found(finder);
        finder.Start();
        finder.Refresh(0);
        finder.Refresh(0);
        finder.Stop();
        EXPECT_TRUE(found.Found().empty());
    }
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    const auto lines = log->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("ERROR: DNS-SD - ", 0), 0u) << lines[0];
    Vt::Lib::Logger::ResetForTesting();
}

TEST(DnsSdFinder, TakesOnlyAFirstAddressThatIsDottedIpv4)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(DnsSd::ExtractIpBe(List{"198.18.50.2"}), Ip("198.18.50.2"));
    EXPECT_EQ(DnsSd::ExtractIpBe(List{"198.18.50.2", "10.0.0.1"}), Ip("198.18.50.2"));
    EXPECT_EQ(DnsSd::ExtractIpBe(List{"fe80::1", "198.18.50.2"}), 0u) << "an IPv6 address first";
    EXPECT_EQ(DnsSd::ExtractIpBe(List{}), 0u);
    EXPECT_EQ(DnsSd::ExtractIpBe(List{"stage-left.local"}), 0u);
    EXPECT_EQ(DnsSd::ExtractIpBe(List{"198.18.50"}), 0u);
}

} // namespace
} // namespace DiscoveryTests
