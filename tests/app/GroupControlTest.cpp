// Group control end to end on loopback: the program's composition in static-only discovery with
// three simulated TarnA units and one TarnB. The group control page is reached from the devices
// page by clicks; one TarnA is the master, the two others its slaves, one of them silent. The
// live slave receives the master's preset and confirms it; the silent one fails 3 to 4 seconds
// after the send; the TarnB is never offered.
#include "app/views/MainFrame.h"
#include "platform/ApplicationData.h"
#include "support/ClickWalk.h"
#include "support/FakeInterfaceSource.h"
#include "support/Grab.h"
#include "support/HubFixture.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/StackPanel.h"
#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceManagerVm.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "vt/groupcontrol/views/DeviceRow.h"
#include "vt/groupcontrol/views/DeviceSelector.h"
#include "vt/groupcontrol/views/MainPage.h"
#include "vt/groupcontrol/views/MasterDevice.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <arpa/inet.h>

#include "ComposedWindowFixture.h"
#include "StaticIpLoopback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace
{

using TestSupport::AddressOf;
using TestSupport::SimulatedDevice;
using TestSupport::SimulatedDeviceConfig;
using TestSupport::WaitFor;
using Vt::GroupControl::Models::SlaveUpdateState;

SimulatedDeviceConfig Unit(std::uint16_t productId, std::uint64_t danteId, const std::string& name)
{
    SimulatedDeviceConfig config;
    config.productId = productId;
    config.danteId = danteId;
    config.friendlyName = name;
    config.hostName = "unit-" + std::to_string(danteId);
    config.statusBlockSize = 12;   // a TarnA's: two meters, two gains, the mode word
    config.statusIntervalMs = 100; // as a real device sends status, to every controller it heard
    return config;
}

void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      indicator ? QPoint(8, button->height() / 2) : button->rect().center());
    QCoreApplication::processEvents();
}

class GroupControlTest : public TestSupport::ComposedWindowFixture
{
protected:
    void SetUp() override
    {
        Vt::GroupControl::ViewModels::Impl::DeviceSelectorVm::ForgetForTesting();
        TestSupport::PrepareStaticIpLoopback(temp.Path(), *settings, *interfaces);
        Compose(qtTimers, [this](ToberController::CompositionOptions& options)
                { options.interfaceSource = interfaces; });
    }
    void TearDown() override
    {
        ComposedWindowFixture::TearDown();
        Vt::GroupControl::ViewModels::Impl::DeviceSelectorVm::ForgetForTesting();
    }

    Vt::GroupControl::Views::MainPage* GroupPage() const
    {
        return dynamic_cast<Vt::GroupControl::Views::MainPage*>(window.Frame()->Page());
    }

    // Reaches the group control page by clicks, chooses the TarnA product, makes "FOH Master" the
    // master and both booths its slaves.
    void OpenMasterAndSlaves(bool booth2Silent)
    {
        auto& discovery = *composition->discoveryVm;
        for (const SimulatedDevice* device : {&master, &booth1, &booth2, &other})
        {
            auto added = discovery.StaticIpListVm().Add(AddressOf(*device));
            ASSERT_TRUE(WaitFor([&] { return added.IsCompleted(); }));
            ASSERT_TRUE(added.Result());
        }
        window.resize(1280, 720);
        window.show();
        Click(Page()->PanelButton());
        auto* devicesSelector = dynamic_cast<Vt::DevicesControl::Views::DeviceSelector*>(Page()->PaneView());
        ASSERT_NE(devicesSelector, nullptr);
        Click(devicesSelector->RefreshButton());
        ASSERT_TRUE(WaitFor([&] { return discovery.FilteredDevices().Count() == 4; }));

        // To the group control page, and its product chosen, by clicks.
        Click(Page()->GroupControlButton());
        ASSERT_TRUE(WaitFor([&] { return GroupPage() != nullptr && GroupPage()->IsRunning(); }));
        selector = dynamic_cast<Vt::GroupControl::Views::DeviceSelector*>(GroupPage()->PaneView());
        ASSERT_NE(selector, nullptr);
        QComboBox* products = selector->ProductList();
        QTest::mouseClick(products, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return products->view()->isVisible(); }));
        const QModelIndex tarnA = products->model()->index(products->findData(QVariant::fromValue(174u)), 0);
        products->view()->scrollTo(tarnA);
        // The pointer moves to the entry first, as a user's does.
        QTest::mouseMove(products->view()->viewport(), products->view()->visualRect(tarnA).center());
        QTest::mouseClick(products->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          products->view()->visualRect(tarnA).center());
        ASSERT_TRUE(WaitFor([&] { return selector->Rows().ChildCount() == 3; }))
            << products->currentText().toStdString() << " " << discovery.FilteredDevices().Count() << " "
            << static_cast<int>(discovery.DeviceFiltering()) << " " << discovery.TypeFilter();
        EXPECT_EQ(selector->RowOf(0xB1), nullptr);
        EXPECT_EQ(selector->CountText()->text(), QStringLiteral("3 devices"));

        booth2.SetSilent(booth2Silent);
        Click(selector->RowOf(0xA1)->MasterButton());
        masterArea = dynamic_cast<Vt::GroupControl::Views::MasterDevice*>(GroupPage()->MasterView());
        ASSERT_NE(masterArea, nullptr);
        ASSERT_TRUE(WaitFor(
            [&] { return qobject_cast<Vt::Device::Views::DevicePanel*>(masterArea->Content()) != nullptr; }));
        Click(selector->RowOf(0xA2)->SlaveBox());
        Click(selector->RowOf(0xA3)->SlaveBox());
        ASSERT_TRUE(master.WaitForController());
        EXPECT_EQ(selector->StatusText()->text(), QStringLiteral("2 selected"));
    }

    Vt::GroupControl::ViewModels::Impl::DeviceManagerVm& Manager() const
    {
        return dynamic_cast<Vt::GroupControl::ViewModels::Impl::DeviceManagerVm&>(
            selector->DeviceManagerVm());
    }

    // The master's settings as a preset serialised now; none while it can make none.
    std::optional<std::vector<std::uint8_t>> MasterSettings() const
    {
        const auto preset = Manager().MasterController()->GetPreset("_M_");
        return preset ? preset->GetSelectedParts(0xFFFFFFFFu, 0) : std::nullopt;
    }

    // Waits until the master's settings are what its panel has once its reports are in: the
    // unit's and the channel names.
    bool AwaitMasterSettings() const
    {
        const std::string lastName = master.ChannelName(false, 1);
        return !lastName.empty() && WaitFor(
                                        [&]
                                        {
                                            const auto bytes = MasterSettings();
                                            return bytes && bytes->size() > 6 &&
                                                   (*bytes)[6] == master.UnitSettings().srateChoice &&
                                                   std::search(bytes->begin(), bytes->end(), lastName.begin(),
                                                               lastName.end()) != bytes->end();
                                        });
    }

    Vt::GroupControl::Models::SlaveUpdateState UpdateOf(std::uint64_t id) const
    {
        return selector->RowOf(id)->ViewModel()->SlaveUpdateState();
    }

    Vt::GroupControl::Views::DeviceSelector* selector = nullptr;
    Vt::GroupControl::Views::MasterDevice* masterArea = nullptr;

    SimulatedDevice master{Unit(174, 0xA1, "FOH Master")};
    SimulatedDevice booth1{Unit(174, 0xA2, "Booth 1")};
    SimulatedDevice booth2{Unit(174, 0xA3, "Booth 2")};
    SimulatedDevice other{Unit(177, 0xB1, "Other product")};
    std::shared_ptr<TestSupport::FakeInterfaceSource> interfaces =
        std::make_shared<TestSupport::FakeInterfaceSource>();
};

TEST_F(GroupControlTest, AMastersSettingsReachTheLiveSlaveOfItsProductAndTheSilentOneFails)
{
    ASSERT_NO_FATAL_FAILURE(OpenMasterAndSlaves(true));
    auto& manager = Manager();
    ASSERT_TRUE(AwaitMasterSettings());
    const auto expected = MasterSettings();

    // Taken just before the send, so the time measured is never shorter than the device's.
    const auto sent = std::chrono::steady_clock::now();
    Click(selector->UpdateButton());
    const auto updateOf = [&](std::uint64_t id) { return UpdateOf(id); };
    ASSERT_TRUE(WaitFor([&] { return updateOf(0xA2) == SlaveUpdateState::Ok; }));
    ASSERT_TRUE(WaitFor([&] { return updateOf(0xA3) == SlaveUpdateState::Failed; }));
    const auto failedAfter =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent)
            .count();
    EXPECT_GE(failedAfter, 3000);
    // At the first poll after 3000 ms: within 4 s, and a poll's slack on a loaded machine.
    EXPECT_LT(failedAfter, 5000);
    ASSERT_TRUE(
        WaitFor([&] { return selector->StatusText()->text() == QStringLiteral("2 selected, 1 updated"); }));

    // What each slave received is the master's preset, all parts; the silent one heard it too.
    ASSERT_EQ(booth1.Presets().size(), 1u);
    EXPECT_EQ(booth1.Presets()[0], *expected);
    const auto heard = booth2.Received(SimulatedDevice::OpSetPreset);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].payload, *expected);
    EXPECT_TRUE(booth2.Presets().empty());
    EXPECT_TRUE(master.Presets().empty());
    EXPECT_TRUE(other.Presets().empty());

    // The page as the run left it: the master's panel, a slave updated and one failed.
    QCoreApplication::processEvents();
    TestSupport::GrabAt(window, 1.0, QStringLiteral("GroupControlLoopback"));
    EXPECT_EQ(TestSupport::GrabAt(window, 2.0, QStringLiteral("GroupControlLoopback")).size(),
              QSize(2560, 1440));

    // The master's boxes open as on the devices page.
    auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(masterArea->Content());
    QPointer<Vt::Device::Views::DevicePanel> alive(panel);
    TestSupport::ClickWalk walk(*panel,
                                [alive]
                                {
                                    ASSERT_FALSE(alive.isNull()) << "the master's panel went during the walk";
                                    auto* close = alive->findChild<QAbstractButton*>(
                                        QStringLiteral("buttonClosePanel"));
                                    if (close != nullptr && close->isVisible())
                                        QTest::mouseClick(close, Qt::LeftButton);
                                },
                                4, {"name plate: buttonClose"});
    walk.Run();
    for (const char* view : {"Devices::TarnCommon::Views::DashboardBox", "Vt::Device::Views::ConfigBox",
                             "Vt::Device::Views::AccessBox", "Vt::Device::Views::AudioSettings::Function"})
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();

    // The master's own close button closes it: the text comes back, the slaves stay.
    Click(alive->findChild<QAbstractButton*>(QStringLiteral("buttonClose")));
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    EXPECT_NE(qobject_cast<QLabel*>(masterArea->Content()), nullptr);
    EXPECT_FALSE(selector->RowOf(0xA1)->MasterButton()->isChecked());
    EXPECT_EQ(manager.NumSelectedSlaves(), 2u);
    EXPECT_EQ(updateOf(0xA2), SlaveUpdateState::None);

    // Back to the devices page: the slaves are closed first.
    Click(GroupPage()->DevicesButton());
    ASSERT_TRUE(WaitFor([&] { return Page() != nullptr; }));
    for (const auto& descriptor : composition->discoveryVm->FilteredDevices().Items())
    {
        EXPECT_FALSE(descriptor->IsSelected()) << descriptor->FriendlyName();
        EXPECT_FALSE(dynamic_cast<Vt::Device::ViewModels::IDeviceDescriptor&>(*descriptor).IsProtected())
            << descriptor->FriendlyName();
    }
}

} // namespace

namespace
{

TEST_F(GroupControlTest, AnUpdateBeforeTheMastersReportsAreInLeavesTheSlavesAsTheyWere)
{
    // The master answers everything but its reports, as on a slow network just after opening.
    master.SetOutgoingRule(
        [](const SimulatedDevice::Outgoing& out)
        {
            return out.opcode == SimulatedDevice::OpReport ? SimulatedDevice::Action::Drop
                                                           : SimulatedDevice::Action::Send;
        });
    ASSERT_NO_FATAL_FAILURE(OpenMasterAndSlaves(false));
    ASSERT_TRUE(WaitFor([&] { return master.CountReceived(SimulatedDevice::OpGetReport) > 0; }));

    // The master's panel shows defaults yet: nothing of them may reach the slaves, and the
    // status says why nothing happened.
    Click(selector->UpdateButton());
    EXPECT_EQ(selector->StatusText()->text(), QStringLiteral("2 selected, master not read yet"));
    TestSupport::GrabAt(window, 1.0, QStringLiteral("GroupControlMasterUnread"));
    TestSupport::GrabAt(window, 2.0, QStringLiteral("GroupControlMasterUnread"));
    EXPECT_EQ(UpdateOf(0xA2), SlaveUpdateState::None);
    // Anything sent with the update has reached the slave before its next poll's request.
    const std::size_t polls = booth1.CountReceived(SimulatedDevice::OpGetConfig);
    ASSERT_TRUE(WaitFor([&] { return booth1.CountReceived(SimulatedDevice::OpGetConfig) > polls; }));
    EXPECT_TRUE(booth1.Received(SimulatedDevice::OpSetPreset).empty());
    EXPECT_TRUE(booth2.Received(SimulatedDevice::OpSetPreset).empty());

    // Once the reports are in, the same click copies the master's own settings.
    master.SetOutgoingRule(nullptr);
    ASSERT_TRUE(AwaitMasterSettings());
    ASSERT_TRUE(WaitFor([&] { return selector->StatusText()->text() == QStringLiteral("2 selected"); }));
    const auto expected = MasterSettings();
    Click(selector->UpdateButton());
    ASSERT_TRUE(WaitFor(
        [&] { return UpdateOf(0xA2) == SlaveUpdateState::Ok && UpdateOf(0xA3) == SlaveUpdateState::Ok; }));
    ASSERT_TRUE(
        WaitFor([&] { return selector->StatusText()->text() == QStringLiteral("2 selected, 2 updated"); }));
    ASSERT_EQ(booth1.Presets().size(), 1u);
    EXPECT_EQ(booth1.Presets()[0], *expected);
    ASSERT_EQ(booth2.Presets().size(), 1u);
    EXPECT_EQ(booth2.Presets()[0], *expected);
}

} // namespace
