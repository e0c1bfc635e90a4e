// The network settings pane against the kernel: veth and dummy interfaces made in a network
// namespace of the test's own, with sysfs mounted afresh so the speeds are this namespace's.
#include "vt/devicescontrol/views/NetworkSettings.h"

#include "platform/IoThread.h"
#include "platform/SystemInterfaceSource.h"
#include "platform/qt/QtDispatcher.h"
#include "support/MemorySettings.h"
#include "support/TestNamespace.h"
#include "vt/common/UiContext.h"
#include "vt/controls/RadioGroup.h"
#include "vt/devicescontrol/viewmodels/impl/NetworkSettingsVm.h"
#include "vt/network/NetworkInterfaces.h"
#include "vt/network/NetworkSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <net/if.h>
#include <sched.h>
#include <sys/mount.h>

#include <gtest/gtest.h>

namespace
{

using Vt::DevicesControl::ViewModels::Impl::NetworkSettingsVm;
using Vt::DevicesControl::Views::NetworkSettings;
using Vt::Lib::AppSettings;
using Vt::Network::NetworkInterfaces;
using PaneSettings = Vt::Network::NetworkSettings;

// This thread's own mount namespace with a sysfs that shows this network namespace.
bool MountOwnSysfs()
{
    // The steps depend on each other, and the first failure ends the chain. The thread gets its
    // own mount namespace, then all mounts are made private so that the next one does not spread
    // to the rest of the machine, and only then is the new sysfs laid over the old one.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("sysfs", "/sys", "sysfs", 0, nullptr) == 0;
}

// Gives 0 for a name that does not exist, so an index needed later has to be read while the
// interface is still there.
std::int32_t Index(const char* name)
{
    return static_cast<std::int32_t>(::if_nametoindex(name));
}

class NetworkSettingsPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The network namespace comes first, since a sysfs shows the network namespace it was
        // mounted from. After a skip TearDown still runs, with the pane and the I/O thread null.
        if (!TestSupport::EnterOwnNetworkNamespace() || !MountOwnSysfs())
            GTEST_SKIP() << "needs root (or root of a user namespace) to make network and mount namespaces";
        // Set up in order of need: the store before its setter, the setter before the network
        // settings, and the I/O thread before the interface source that works on it.
        Vt::Common::UiContext::Initialise(std::make_shared<Platform::QtUi::QtDispatcher>());
        AppSettings::ResetForTesting(std::make_shared<Platform::MemorySettings>());
        m_setter = &AppSettings::Initialise();
        PaneSettings::Initialise(*m_setter);
        m_io = std::make_unique<Platform::IoThread>();
        NetworkInterfaces::Initialise(std::make_shared<Platform::SystemInterfaceSource>(*m_io));
    }

    void TearDown() override
    {
        // Taken down from the user inwards: the pane first, then the interface list with its
        // source, then the thread the source was given, and the dispatcher last.
        m_pane.reset();
        NetworkInterfaces::Shutdown();
        m_io.reset();
        Vt::Common::UiContext::Initialise(nullptr);
    }

    void ShowPane()
    {
        // The view model is made here and not in SetUp, so a test can store choices first and see
        // whether the pane opens with them.
        m_pane = std::make_unique<NetworkSettings>(std::make_shared<NetworkSettingsVm>(*m_setter));
        m_pane->show();
    }

    // Needs ShowPane to have run. A missing child is reported by name but still returned as null.
    template <typename T> T* Find(const char* name) const
    {
        T* child = m_pane->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QString Text(const char* label) const { return Find<QLabel>(label)->text(); }

    QStringList Items(const char* list) const
    {
        QStringList items;
        const auto* combo = Find<QComboBox>(list);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // The assertion leaves only this helper, not the calling test, so after a missing entry the
    // test goes on with the old choice.
    void Choose(const char* list, const QString& name)
    {
        auto* combo = Find<QComboBox>(list);
        const int index = combo->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        combo->setCurrentIndex(index);
    }

    // Runs the event loop while it polls, so that changes from the kernel can reach the pane. It
    // returns as soon as the text matches and gives up after 10 seconds.
    bool WaitForCount(const QString& text) const
    {
        return QTest::qWaitFor([&] { return Text("countText") == text; }, 10000);
    }

    static bool Ip(const std::string& command) { return TestSupport::Shell("ip " + command); }

    AppSettings::ISetter* m_setter = nullptr;
    std::unique_ptr<Platform::IoThread> m_io;
    std::unique_ptr<NetworkSettings> m_pane;
};

TEST_F(NetworkSettingsPaneTest, FollowsTheMachinesInterfacesAndKeepsTheTwoChoicesApart)
{
    ShowPane();
    EXPECT_EQ(Text("countText"), "No compatible network interfaces");
    EXPECT_EQ(Items("primaryList"), QStringList{" None"});
    EXPECT_FALSE(Find<QWidget>("choicePanel")->isVisible()) << "all interfaces is the default";

    // One end of a pair whose far end lives in another namespace; compatible once it has an address.
    TestSupport::NamespaceThread far;
    ASSERT_TRUE(far.IsValid());
    // Both ends are created here and the far one is then moved to the other thread's namespace, so
    // only tcwa is left to count. That thread has to live as long as the pair is used: a namespace
    // that ends takes its veth end along, and the near end with it.
    ASSERT_TRUE(Ip("link add tcwa type veth peer name tcwb") &&
                Ip("link set tcwb netns " + std::to_string(far.Tid())) && Ip("link set tcwa up") &&
                Ip("addr add 198.18.3.1/24 dev tcwa"));
    EXPECT_TRUE(WaitForCount("1 network interface")) << Text("countText").toStdString();

    // Both ends of this pair stay here and get an address, so the count goes from 1 to 3.
    ASSERT_TRUE(Ip("link add tcva type veth peer name tcvb") && Ip("addr add 198.18.1.1/24 dev tcva") &&
                Ip("addr add 198.18.2.1/24 dev tcvb") && Ip("link set tcva up") && Ip("link set tcvb up"));
    EXPECT_TRUE(WaitForCount("3 network interfaces")) << Text("countText").toStdString();
    // The empty choice comes first, and its text has a leading space. tcwa was created first yet
    // stands last, so the entries are not in order of creation.
    const QStringList all{" None", "tcva", "tcvb", "tcwa"};
    EXPECT_EQ(Items("primaryList"), all);
    EXPECT_EQ(Items("secondaryList"), all);

    // Choosing interfaces.
    Find<Vt::Controls::RadioGroup>("modeGroup")->Radios()[1]->click();
    // The second radio stands for chosen interfaces, the first for all of them. The click has to
    // reach the stored settings at once.
    EXPECT_EQ(PaneSettings::InterfaceSelectionMode(), Vt::Network::InterfaceSelectionMode::Selected);
    EXPECT_TRUE(Find<QWidget>("choicePanel")->isVisible());
    EXPECT_FALSE(Find<QWidget>("primaryDetails")->isVisible()) << "none chosen yet";

    // An interface can be listed before its link is reported as up, so the count reached above is
    // not enough for the state text checked below.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const auto nic = NetworkInterfaces::Find(Index("tcva"));
            return nic && nic->status == Platform::OperationalStatus::Up;
        },
        10000));
    Choose("primaryList", "tcva");
    EXPECT_EQ(PaneSettings::PrimaryInterfaceIndex(), Index("tcva"));
    EXPECT_TRUE(Find<QWidget>("primaryDetails")->isVisible());
    EXPECT_EQ(Text("primaryDescription"), "veth");
    // The veth driver reports a fixed speed of 10000 Mbit/s, shown as 10 Gbps.
    EXPECT_EQ(Text("primarySpeed"), "10 Gbps");
    EXPECT_TRUE(Find<QLabel>("primarySpeed")->isVisible());
    EXPECT_EQ(Text("primaryState"), "Operational");
    EXPECT_EQ(Text("primaryAddress"), "198.18.1.1");

    // The secondary takes the primary's interface: the primary falls back to none.
    Choose("secondaryList", "tcva");
    // One interface cannot hold both roles: the latest choice wins and the other role is stored as
    // -1, which means none.
    EXPECT_EQ(PaneSettings::SecondaryInterfaceIndex(), Index("tcva"));
    EXPECT_EQ(PaneSettings::PrimaryInterfaceIndex(), -1);
    EXPECT_EQ(Find<QComboBox>("primaryList")->currentText(), " None");
    EXPECT_FALSE(Find<QWidget>("primaryDetails")->isVisible());
    EXPECT_EQ(Text("secondaryAddress"), "198.18.1.1");

    Choose("primaryList", "tcwa");
    EXPECT_EQ(PaneSettings::PrimaryInterfaceIndex(), Index("tcwa"));
    EXPECT_EQ(Text("primaryAddress"), "198.18.3.1");
    EXPECT_EQ(PaneSettings::SecondaryInterfaceIndex(), Index("tcva"))
        << "another interface pushes nothing out";

    // The far end goes down: the cable is as good as unplugged.
    ASSERT_TRUE(Ip("link set tcvb down"));
    // A veth end loses its carrier when its peer goes down, although tcva itself is still set up.
    // The speed is hidden along with it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text("secondaryState") == "Unplugged"; }, 10000));
    EXPECT_FALSE(Find<QLabel>("secondarySpeed")->isVisible());
    EXPECT_EQ(Find<QComboBox>("secondaryList")->currentText(), "tcva") << "the choice stays";

    // The primary goes: it leaves both lists, the primary shows none and its key stays.
    const std::int32_t goneIndex = Index("tcwa");
    // The index was read just before, because the name no longer resolves after this. Deleting one
    // end removes the far one too, but that was never counted, so the count goes from 3 to 2.
    ASSERT_TRUE(Ip("link del tcwa"));
    EXPECT_TRUE(WaitForCount("2 network interfaces")) << Text("countText").toStdString();
    EXPECT_EQ(Items("primaryList"), (QStringList{" None", "tcva", "tcvb"}));
    EXPECT_EQ(Items("secondaryList"), (QStringList{" None", "tcva", "tcvb"}));
    EXPECT_EQ(Find<QComboBox>("primaryList")->currentText(), " None");
    EXPECT_EQ(Find<QComboBox>("secondaryList")->currentText(), "tcva");
    EXPECT_FALSE(Find<QWidget>("primaryDetails")->isVisible());
    // Unlike an interface taken by the other role, one that disappears does not reset the stored
    // index to -1; only the pane shows none.
    EXPECT_EQ(PaneSettings::PrimaryInterfaceIndex(), goneIndex);

    // All interfaces again: the choices stay stored.
    Find<Vt::Controls::RadioGroup>("modeGroup")->Radios()[0]->click();
    EXPECT_FALSE(Find<QWidget>("choicePanel")->isVisible());
    EXPECT_EQ(PaneSettings::PrimaryInterfaceIndex(), goneIndex);
    EXPECT_EQ(PaneSettings::SecondaryInterfaceIndex(), Index("tcva"));
}

TEST_F(NetworkSettingsPaneTest, AnInterfaceThatTellsNoSpeedShowsNone)
{
    // A dummy interface takes multicast only when asked.
    if (!Ip("link add tcdum type dummy"))
        GTEST_SKIP() << "this kernel has no dummy network driver";
    ASSERT_TRUE(Ip("link set tcdum multicast on") && Ip("addr add 198.18.4.1/24 dev tcdum") &&
                Ip("link set tcdum up"));
    // Mode and choice are stored before the pane exists, so the pane has to pick them up when it
    // is built.
    PaneSettings::SetInterfaceSelectionMode(Vt::Network::InterfaceSelectionMode::Selected, *m_setter);
    PaneSettings::SetPrimaryInterfaceIndex(Index("tcdum"), *m_setter);
    // Waiting here, before the pane is shown, lets the count below be checked at once instead of
    // with WaitForCount.
    ASSERT_TRUE(QTest::qWaitFor([&] { return NetworkInterfaces::Find(Index("tcdum")).has_value(); }, 10000));

    ShowPane();
    EXPECT_EQ(Text("countText"), "1 network interface");
    EXPECT_EQ(Find<QComboBox>("primaryList")->currentText(), "tcdum") << "the stored choice is shown";
    EXPECT_EQ(Text("primaryDescription"), "dummy");
    // The dummy driver gives no link speed, so the text stays empty while the description and
    // address are still filled.
    EXPECT_EQ(Text("primarySpeed"), "");
    EXPECT_EQ(Text("primaryAddress"), "198.18.4.1");
}

} // namespace
