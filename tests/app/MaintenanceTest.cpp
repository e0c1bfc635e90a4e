// The maintenance page end to end on loopback: the program's composition in static-only
// discovery with three simulated units, two TarnB (one asking for a password) and a TarnA, and
// a local HTTP server with the product directory, a good TarnB image and a damaged TarnA one.
// The page is reached from the devices page by clicks; the devices are ticked, connected (the
// password typed into its box), updated with their progress shown; the TarnA fails without a
// single update packet, and the page ends in Failure. "OK" shows the list again, where the
// updated units tell their new firmware.
#include "app/views/MainFrame.h"
#include "platform/ApplicationData.h"
#include "support/FakeInterfaceSource.h"
#include "support/Grab.h"
#include "support/HubFixture.h"
#include "support/LocalHttpServer.h"
#include "support/RecordingLog.h"
#include "support/RunDeferredDeletes.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/TabSelector.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SettingsSelector.h"
#include "vt/updater/DfuSeFixtures.h"
#include "vt/updater/views/Device.h"
#include "vt/updater/views/DeviceSelector.h"
#include "vt/updater/views/MainPage.h"
#include "vt/updater/views/SelectedDevices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <arpa/inet.h>

#include "ComposedWindowFixture.h"
#include "StaticIpLoopback.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::AddressOf;
using TestSupport::SimulatedDevice;
using TestSupport::SimulatedDeviceConfig;
using TestSupport::WaitFor;
using Vt::Updater::Views::DeviceListModel;

// The host name carries the id in decimal, so 0xC1 becomes "unit-193" and units with different ids
// get different names. A unit that is to ask for a password is given one as the last argument.
SimulatedDeviceConfig Unit(std::uint16_t productId, std::uint64_t danteId, const std::string& name,
                           const std::string& password = {})
{
    SimulatedDeviceConfig config;
    config.productId = productId;
    config.danteId = danteId;
    config.friendlyName = name;
    config.hostName = "unit-" + std::to_string(danteId);
    config.password = password;
    return config;
}

// An ASSERT leaves only the function it stands in, so a failed click doesn't stop the calling test
// by itself; helpers that click are wrapped in ASSERT_NO_FATAL_FAILURE for that. Visibility and
// enabled state are checked first, because a click on a hidden or disabled button would have no
// effect and the failure would show up somewhere later.
void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

class MaintenanceTest : public TestSupport::ComposedWindowFixture
{
protected:
    void SetUp() override
    {
        // Has to come first: everything below dereferences the optional. A skip in SetUp also
        // keeps the test body from running.
        good = UpdaterTests::DfuSeFixture("two_sections");
        if (!good)
            GTEST_SKIP()
                << "no DfuSe fixtures: dfu-util's tools are missing (scripts/install-deps adds them)";
        std::string damaged(good->begin(), good->end());
        damaged[0] = 'X'; // no DfuSe prefix
        // The first field of a line is the product id in hexadecimal: b1 is 177, the TarnB units,
        // and ae is 174, the TarnA. The last field is the image's path relative to the firmware
        // base address, so tarnb.dfu is served under /fw/tarnb.dfu.
        server.SetRoute("/fw/updater/dir.txt",
                        TestSupport::LocalHttpServer::Answer("b1:1:1.0.0:tarnb.dfu\n"
                                                             "ae:1:1.0.0:tarna.dfu\n"));
        server.SetRoute("/fw/tarnb.dfu",
                        TestSupport::LocalHttpServer::Answer(std::string(good->begin(), good->end())));
        server.SetRoute("/fw/tarna.dfu", TestSupport::LocalHttpServer::Answer(damaged));
        for (SimulatedDevice* unit : {&stageLeft, &stageRight})
        {
            SimulatedDevice::UpdateBehaviour behaviour;
            // The list shows this value as "1.1.0", which the first test waits for after the
            // update. The TarnA gets no such behaviour, since it is expected to receive no update
            // at all.
            behaviour.firmwareVersionAfterUpdate = 0x1100;
            unit->SetUpdateBehaviour(behaviour);
        }
        // The routes and the units' behaviour are in place before Compose, because the composition
        // may ask for the directory as soon as it exists.
        TestSupport::PrepareStaticIpLoopback(temp.Path(), *settings, *interfaces);
        Compose(qtTimers,
                [this](ToberController::CompositionOptions& options)
                {
                    options.interfaceSource = interfaces;
                    options.firmwareBaseUrl = server.BaseUrl() + "fw";
                });
        log = TestSupport::RecordingLog::Install();
    }

    // Null while the frame shows a different page, so the tests also use it to wait for the
    // arrival. Panels dereferences it unchecked and may be called only while the maintenance page
    // is up.
    Vt::Updater::Views::MainPage* UpdatePage() const
    {
        return dynamic_cast<Vt::Updater::Views::MainPage*>(window.Frame()->Page());
    }
    // Empty while the page shows the device list instead of the chosen devices. The pointers
    // belong to the current content, so they are looked up afresh on each call and not kept across
    // a change of content.
    std::vector<Vt::Updater::Views::Device*> Panels() const
    {
        auto* selected = dynamic_cast<Vt::Updater::Views::SelectedDevices*>(UpdatePage()->Content());
        if (!selected)
            return {};
        const auto found = selected->findChildren<Vt::Updater::Views::Device*>();
        return {found.begin(), found.end()};
    }
    // Null if no panel has that caption. The test dereferences the result directly, which is why
    // it first asserts that all three panels are there.
    Vt::Updater::Views::Device* PanelOf(const std::string& name) const
    {
        for (auto* panel : Panels())
        {
            if (panel->Caption().toString().toStdString() == name)
                return panel;
        }
        return nullptr;
    }
    // Rows are found by name because the units' order in the list isn't something the tests fix. A
    // result of -1 means the name is absent; Tick asserts against it, and other callers test it
    // before building an index.
    int RowOf(QAbstractItemModel& model, const std::string& name) const
    {
        for (int row = 0; row < model.rowCount(); ++row)
        {
            if (model.data(model.index(row, DeviceListModel::Name)).toString().toStdString() == name)
                return row;
        }
        return -1;
    }
    // Clicks the row's check box as a user would.
    void Tick(QTableView& list, int row)
    {
        ASSERT_GE(row, 0);
        const QModelIndex index = list.model()->index(row, DeviceListModel::Choice);
        // The check box is not a widget but is painted within the cell, so its place has to be
        // asked of the style. The option repeats what the style needs for that: the cell's
        // rectangle and the flag saying there is an indicator. visualRect is in viewport
        // coordinates, so the click goes to the viewport and not to the table.
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.rect = list.visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect check =
            list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
        QCoreApplication::processEvents();
    }
    // Once the directory is read: the window shown, the devices page's settings open on their
    // maintenance tab, by clicks.
    QWidget* OpenMaintenancePane()
    {
        // EXPECT is used here because ASSERT can't be used in a function that returns a value; the
        // null pointer is therefore handled by hand below.
        EXPECT_TRUE(WaitFor([&] { return composition->productManager->HasInfos(); }));
        window.resize(1280, 720);
        window.show();
        Click(Page()->PanelButton());
        Click(Page()->SettingsButton());
        auto* settingsView = dynamic_cast<Vt::DevicesControl::Views::SettingsSelector*>(Page()->PaneView());
        EXPECT_NE(settingsView, nullptr);
        if (!settingsView)
            return nullptr;
        Click(settingsView->findChild<QAbstractButton*>(QStringLiteral("maintenanceTab")));
        return settingsView->Pane();
    }
    void Grab(const char* name)
    {
        QCoreApplication::processEvents();
        TestSupport::GrabAt(window, 1.0, QString::fromUtf8(name));
        // Twice the scale must give twice the pixels: a window of 1280 by 720 yields 2560 by 1440.
        EXPECT_EQ(TestSupport::GrabAt(window, 2.0, QString::fromUtf8(name)).size(), window.size() * 2);
    }

    std::optional<std::vector<std::uint8_t>> good;
    TestSupport::LocalHttpServer server;
    // Only this unit has a password; the test types the same text into its box.
    SimulatedDevice stageLeft{Unit(177, 0xC1, "Stage Left", "opensesame")};
    SimulatedDevice stageRight{Unit(177, 0xC2, "Stage Right")};
    SimulatedDevice booth{Unit(174, 0xC3, "Booth")};
    std::shared_ptr<TestSupport::FakeInterfaceSource> interfaces =
        std::make_shared<TestSupport::FakeInterfaceSource>();
    std::shared_ptr<TestSupport::RecordingLog> log;
};

TEST_F(MaintenanceTest, ChosenDevicesAreUpdatedAndTheDamagedImageFailsItsDevice)
{
    auto& discovery = *composition->discoveryVm;
    for (const SimulatedDevice* device : {&stageLeft, &stageRight, &booth})
    {
        // Discovery is static-only, so a unit is found only through an address entered here. Add
        // finishes later: first its completion is awaited, then its result checked.
        auto added = discovery.StaticIpListVm().Add(AddressOf(*device));
        ASSERT_TRUE(WaitFor([&] { return added.IsCompleted(); }));
        ASSERT_TRUE(added.Result());
    }
    // To the maintenance page by clicks: the settings, their maintenance tab, its button.
    QWidget* pane = nullptr;
    // The assignment sits inside the macro so that a fatal failure in one of the pane's clicks
    // ends this test too.
    ASSERT_NO_FATAL_FAILURE(pane = OpenMaintenancePane());
    Click(pane->findChild<QPushButton*>(QStringLiteral("maintenanceButton")));
    // The page can be in the frame before it has started, so both conditions are awaited.
    ASSERT_TRUE(WaitFor([&] { return UpdatePage() != nullptr && UpdatePage()->IsRunning(); }));
    auto* selector = dynamic_cast<Vt::Updater::Views::DeviceSelector*>(UpdatePage()->Content());
    ASSERT_NE(selector, nullptr);
    // This model belongs to the list shown now. After "OK" the page has a new selector, and the
    // model is fetched again from that one.
    QAbstractItemModel& model = *selector->List()->model();
    ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 3; })) << model.rowCount();
    for (const char* name : {"Stage Left", "Stage Right", "Booth"})
        Tick(*selector->List(), RowOf(model, name));
    Grab("MaintenanceLoopbackChosen");

    // Connected: the protected unit asks for its password, which is typed into its box.
    Click(UpdatePage()->CommandButton());
    ASSERT_EQ(Panels().size(), 3u);
    ASSERT_TRUE(WaitFor([&] { return PanelOf("Stage Left")->PasswordBox()->isVisible(); }));
    // Booth has no password and gets to "Ready" by itself, while Stage Left still waits for its
    // own.
    ASSERT_TRUE(WaitFor([&] { return PanelOf("Booth")->StateText()->text() == "Ready"; }));
    Grab("MaintenanceLoopbackPassword");
    QLineEdit* box = PanelOf("Stage Left")->PasswordBox();
    QTest::keyClicks(box, "opensesame");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return PanelOf("Stage Left")->StateText()->text() == "Ready"; }, 15'000));
    // The box is hidden once the password is accepted, but its text stays.
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->text(), "opensesame");

    // Started: both TarnB units update, the TarnA fails on its image.
    Click(UpdatePage()->CommandButton());
    ASSERT_TRUE(WaitFor([&] { return PanelOf("Stage Right")->ProgressGroup()->isVisible(); }));
    // Waits for a value above zero, so the picture below shows an update that is really moving and
    // not just an empty bar.
    ASSERT_TRUE(WaitFor([&] { return PanelOf("Stage Right")->ProgressBar()->value() > 0; }, 20'000));
    Grab("MaintenanceLoopbackUpdating");
    // The button reads "OK" only when the run is over for all three devices, so the states read
    // below are final. Until then a panel could still be between two states.
    ASSERT_TRUE(WaitFor([&] { return UpdatePage()->CommandButton()->text() == "OK"; }, 30'000));
    EXPECT_EQ(PanelOf("Stage Left")->StateText()->text(), "Updated");
    EXPECT_EQ(PanelOf("Stage Right")->StateText()->text(), "Updated");
    EXPECT_EQ(PanelOf("Booth")->StateText()->text(), "Failed");
    EXPECT_EQ(UpdatePage()->StateText()->text(),
              "The update failed on at least one device: the log says why.");
    EXPECT_TRUE(log->Contains("Invalid file format for product 174"));
    // The damaged image is refused before anything is sent: not one update packet reached the
    // unit.
    EXPECT_TRUE(booth.Received(SimulatedDevice::OpSetUpdate).empty());
    // The image is the "two_sections" fixture, so each updated unit must have received exactly
    // two.
    EXPECT_EQ(stageLeft.UpdateSections().size(), 2u);
    EXPECT_EQ(stageRight.UpdateSections().size(), 2u);
    // The typed password must not turn up in any recorded log line.
    for (const auto& line : log->Lines())
        EXPECT_EQ(line.find("opensesame"), std::string::npos) << line;
    Grab("MaintenanceLoopbackFailure");

    // OK: the list again, where the updated units tell their new firmware once they answer.
    Click(UpdatePage()->CommandButton());
    selector = dynamic_cast<Vt::Updater::Views::DeviceSelector*>(UpdatePage()->Content());
    ASSERT_NE(selector, nullptr);
    QAbstractItemModel& list = *selector->List()->model();
    ASSERT_TRUE(WaitFor(
        [&]
        {
            // A unit may be missing from the list until it answers again, so the row is looked up
            // on every poll. The check for row >= 0 comes first and keeps -1 from being used as an
            // index.
            const int row = RowOf(list, "Stage Right");
            return row >= 0 && list.data(list.index(row, DeviceListModel::Firmware)).toString() == "1.1.0";
        },
        20'000));
    // The tick survives the update within the same visit; a new visit starts without one, as the
    // last test shows.
    EXPECT_EQ(list.data(list.index(RowOf(list, "Stage Right"), DeviceListModel::Choice), Qt::CheckStateRole),
              Qt::Checked);
    Grab("MaintenanceLoopbackDone");

    Click(UpdatePage()->BackButton());
    ASSERT_TRUE(WaitFor([&] { return Page() != nullptr; }));
}

TEST_F(MaintenanceTest, TheFirmwareSourceTypedIntoThePaneIsReadAtOnce)
{
    // The second directory names only product b1, which is 177. That lets the test tell a replaced
    // directory from a merged one: 174 must lose its path.
    server.SetRoute("/fw2/updater/dir.txt",
                    TestSupport::LocalHttpServer::Answer("b1:1:1.2.0:next/tarnb.dfu\n"));
    QWidget* pane = nullptr;
    ASSERT_NO_FATAL_FAILURE(pane = OpenMaintenancePane());
    auto* box = pane->findChild<QLineEdit*>(QStringLiteral("firmwareBaseUrl"));
    auto* refusal = pane->findChild<QLabel*>(QStringLiteral("firmwareBaseUrlRefusal"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(refusal, nullptr);

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, "file:///fw2");
    QTest::keyClick(box, Qt::Key_Return);
    // Checked without waiting: the text is judged as soon as Return is pressed.
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_TRUE(composition->productManager->HasInfos()) << "a refused text changes nothing";
    Grab("MaintenancePaneRefused");

    // Selects the refused text so that the keys typed next replace it and aren't appended to it.
    box->selectAll();
    QTest::keyClicks(box, QString::fromStdString(server.BaseUrl() + "fw2"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(refusal->isVisible());
    // HasInfos was already true for the former directory, so this wait alone proves little. The
    // request count and the paths below show that the new directory is the one in use.
    ASSERT_TRUE(WaitFor([&] { return composition->productManager->HasInfos(); }));
    // Exactly one request: the address is read on Return, not on each key typed.
    EXPECT_EQ(server.RequestCount("/fw2/updater/dir.txt"), 1);
    EXPECT_EQ(composition->productManager->GetInfo(177)->DfuPath(), "next/tarnb.dfu");
    // The product stays known after its directory line is gone; only its image path is empty.
    EXPECT_EQ(composition->productManager->GetInfo(174)->DfuPath(), "")
        << "the former directory is forgotten";
    EXPECT_EQ(Vt::Lib::AppSettings::Get<std::string>("firmwareBaseUrl"), server.BaseUrl() + "fw2");
    Grab("MaintenancePane");
}

TEST_F(MaintenanceTest, EveryVisitBuildsANewPageWithNothingChosen)
{
    auto added = composition->discoveryVm->StaticIpListVm().Add(AddressOf(stageRight));
    ASSERT_TRUE(WaitFor([&] { return added.IsCompleted(); }));
    // The unit is added once, before the loop, so both visits find the same device and differ only
    // in what the page itself remembers.
    for (int visit = 0; visit < 2; ++visit)
    {
        SCOPED_TRACE(visit);
        QWidget* pane = nullptr;
        ASSERT_NO_FATAL_FAILURE(pane = OpenMaintenancePane());
        Click(pane->findChild<QPushButton*>(QStringLiteral("maintenanceButton")));
        ASSERT_TRUE(WaitFor([&] { return UpdatePage() != nullptr && UpdatePage()->IsRunning(); }));
        // Watches this visit's page, so that its destruction can be checked after leaving it.
        const QPointer<QWidget> page = UpdatePage();
        auto* selector = dynamic_cast<Vt::Updater::Views::DeviceSelector*>(UpdatePage()->Content());
        ASSERT_NE(selector, nullptr);
        QAbstractItemModel& model = *selector->List()->model();
        ASSERT_TRUE(WaitFor([&] { return model.rowCount() == 1; }));
        EXPECT_EQ(model.data(model.index(0, DeviceListModel::Choice), Qt::CheckStateRole), Qt::Unchecked)
            << "no choice of a former visit";
        EXPECT_FALSE(UpdatePage()->CommandButton()->isEnabled());
        // Leaves a choice behind on purpose: without it the second visit would have nothing to
        // inherit, and its check for an unticked row would prove nothing. The command button is
        // enabled only once something is ticked.
        Tick(*selector->List(), 0);
        EXPECT_TRUE(UpdatePage()->CommandButton()->isEnabled());

        Click(UpdatePage()->BackButton());
        ASSERT_TRUE(WaitFor([&] { return Page() != nullptr; }));
        // The page left behind is deleted later, not at once, so the pending deletions are run
        // before the pointer is checked.
        TestSupport::RunDeferredDeletes();
        EXPECT_TRUE(page.isNull()) << "the page goes with what it chose";
    }
}

} // namespace
