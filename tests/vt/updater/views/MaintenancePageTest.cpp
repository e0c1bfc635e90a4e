// The maintenance page over its real view models, with fake updater devices, a fake run and a
// discovery list filled by hand: the rows and their check boxes, the command through its
// states with the back and cancel buttons, the password box, the timer, and a grab of the
// page in each state.
#include "support/FakeDeviceDescriptor.h"
#include "support/FakeDiscoveryVm.h"
#include "support/FakeUpdaterDevice.h"
#include "support/FakeUpdaterRun.h"
#include "support/Grab.h"
#include "support/ManualClock.h"
#include "support/RecordingLog.h"
#include "support/RecordingMainFrame.h"
#include "support/StubProductManager.h"
#include "vt/common/AppPageType.h"
#include "vt/common/viewmodels/IMainFrameVm.h"
#include "vt/controls/PopulatorStackPanel.h"
#include "vt/controls/Theme.h"
#include "vt/updater/viewmodels/ViewType.h"
#include "vt/updater/viewmodels/impl/ViewModelFactory.h"
#include "vt/updater/views/Device.h"
#include "vt/updater/views/DeviceSelector.h"
#include "vt/updater/views/MainPage.h"
#include "vt/updater/views/SelectedDevices.h"
#include "vt/updater/views/ViewFactory.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "UpdaterPageParts.h"

#include <gtest/gtest.h>

namespace
{

using TestSupport::FakeUpdaterDevice;
using Vt::Updater::Models::DeviceUpdateState;
using Vt::Updater::ViewModels::UpdaterState;
using Vt::Updater::ViewModels::UpdatingState;
using Vt::Updater::Views::DeviceListModel;

// A discovered device on the network that does or does not take a firmware update.
class Entry final : public TestSupport::FakeDeviceDescriptor
{
public:
    // Every entry gets the same endpoint and version, so rows made from this class differ only in
    // id, name and whether they can be updated.
    Entry(std::uint64_t danteId, std::string name, bool updateable)
        : FakeDeviceDescriptor(danteId, std::move(name)), m_updateable(updateable)
    {
        // The plain fake descriptor counts as a demonstration device, which the list refuses to
        // let the user choose; clearing this lets the other conditions decide.
        m_isFake = false;
        // The first test reads this value back from the Firmware column as "1.2.3".
        m_dfuVersion = 0x1203;
        // The address is held lowest byte first: C0, A8, 01, 0A are 192, 168, 1 and 10, which the
        // Address column must show as 192.168.1.10.
        m_unicastEp0 = Vt::Common::Endpoint(0x0A01A8C0, 41161);
    }
    bool IsDfuUpdateable() const override { return m_updateable; }
    // No longer seen on the network.
    void Lose() { m_isDetected = false; }

private:
    bool m_updateable;
};

// gtest builds a new fixture for each test, so the devices made, the calls and the log lines
// recorded by the fakes start afresh. Members are initialised in the order of declaration, and
// that order matters here: the view model factory is built from the fakes above it.
class MaintenancePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order found is the row order the tests count on: rows 0 and 1 can be ticked, row 2
        // cannot. 174 is also the product number given to the device factory below.
        discovery.Found(std::make_shared<Entry>(1, "Stage Left", true), 174);
        discovery.Found(std::make_shared<Entry>(2, "Stage Right", true), 174);
        discovery.Found(std::make_shared<Entry>(3, "Old Unit", false), 174);
        // The page's timer is driven by the manual clock, so time passes for it only when a test
        // calls Advance.
        auto views = std::make_shared<Vt::Updater::Views::ViewFactory>(
            vms, frame, Vt::DevicesControl::PageClock{&clock, clock.TickSource()}, nullptr);
        // CreateView hands back a bare pointer, and the fixture takes ownership of it here.
        page.reset(views->CreateView(static_cast<std::int32_t>(Vt::Updater::ViewModels::ViewType::MainPage)));
        // Selector() and Panels() follow this pointer without a check. A fatal failure in SetUp
        // makes gtest skip the test body, so no test runs on a missing page.
        ASSERT_NE(Page(), nullptr);
        page->setPalette(Vt::Controls::Theme::Application().Palette());
        page->resize(900, 560);
        // The page has to be shown, since isVisible() is false for children of a hidden window;
        // the events then processed let the layout settle before a test clicks by position.
        page->show();
        QCoreApplication::processEvents();
    }

    // The page goes first, while the view models, the clock and the fakes it was built over are
    // still alive.
    void TearDown() override { page.reset(); }

    Vt::Updater::Views::MainPage* Page() const { return UpdaterViewTests::MainPageOf(page.get()); }
    // Null while the page shows the panels of the chosen devices. It looks at the current content
    // on each call, so ask again after a button has changed the state instead of keeping the
    // pointer.
    Vt::Updater::Views::DeviceSelector* Selector() const { return UpdaterViewTests::SelectorOf(Page()); }
    // Empty while the list is shown. The tests expect the panels in the order in which the devices
    // were ticked.
    std::vector<Vt::Updater::Views::Device*> Panels() const { return UpdaterViewTests::PanelsOf(Page()); }

    // Clicks the check box of the row as a user would.
    void Tick(int row)
    {
        // Works only while the list is shown, as Selector() is null otherwise.
        QTableView* list = Selector()->List();
        const QModelIndex index = list->model()->index(row, DeviceListModel::Choice);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualRect(index);
        // Without this feature the style lays out no indicator and there would be no spot to aim
        // at. It is set for rows without a check box too, so the click lands where the box would
        // have been.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect check =
            list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        // visualRect() gives viewport coordinates, and the view takes its mouse events through the
        // viewport, so the click goes there and not to the table itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
        QCoreApplication::processEvents();
    }

    void Click(QPushButton* button)
    {
        // A fatal assertion leaves only this helper: the click is skipped and the failure
        // recorded, but the calling test carries on.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Grabs the page at scale 1, then at scale 2, where the picture must be exactly twice the page
    // in each direction: 1800 by 1120 for a page of 900 by 560.
    void Grab(const char* name)
    {
        TestSupport::GrabAt(*page, 1.0, QString::fromUtf8(name));
        EXPECT_EQ(TestSupport::GrabAt(*page, 2.0, QString::fromUtf8(name)).size(), page->size() * 2);
    }

    // Declared first, so the recording log is in place before the other members are constructed.
    std::shared_ptr<TestSupport::RecordingLog> log = TestSupport::RecordingLog::Install();
    Platform::ManualClock clock{5000};
    TestSupport::FakeDiscoveryVm discovery;
    TestSupport::StubProductManager catalogue{TestSupport::StubProductManager::Catalogue::Empty, true};
    TestSupport::FakeUpdaterRun run;
    // Keeps the updater devices in the order they were made, so made[0] belongs to the row ticked
    // first.
    UpdaterViewTests::RecordingDevices devices{174};
    TestSupport::RecordingMainFrame frame{Vt::Common::AppPageType::Maintenance};
    Vt::Updater::ViewModels::Impl::ViewModelFactory vms{devices, discovery, catalogue, run};
    std::unique_ptr<QWidget> page;
};

TEST_F(MaintenancePageTest, OnlyUpdateableRowsHaveACheckBox)
{
    ASSERT_NE(Selector(), nullptr);
    QAbstractItemModel* model = Selector()->List()->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(0, DeviceListModel::Choice), Qt::CheckStateRole), Qt::Unchecked);
    // An invalid value is not the same as Unchecked: Qt draws an empty box for Unchecked and no
    // box at all when the role has no value.
    EXPECT_FALSE(model->data(model->index(2, DeviceListModel::Choice), Qt::CheckStateRole).isValid());
    EXPECT_FALSE(model->flags(model->index(2, DeviceListModel::Choice)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(model->data(model->index(0, DeviceListModel::Firmware)).toString(), "1.2.3");
    EXPECT_EQ(model->data(model->index(0, DeviceListModel::Address)).toString(), "192.168.1.10");
    EXPECT_FALSE(Page()->CommandButton()->isEnabled());
    Grab("MaintenancePageEmpty");

    Tick(0);
    EXPECT_EQ(model->data(model->index(0, DeviceListModel::Choice), Qt::CheckStateRole), Qt::Checked);
    EXPECT_TRUE(Page()->CommandButton()->isEnabled());
    Tick(2); // no check box: nothing
    // The updater device is made at the tick itself, before any button is pressed; the count stays
    // at the one made for row 0.
    EXPECT_EQ(devices.made.size(), 1u);
    Tick(0);
    EXPECT_FALSE(Page()->CommandButton()->isEnabled());
    EXPECT_EQ(model->data(model->index(0, DeviceListModel::Choice), Qt::CheckStateRole), Qt::Unchecked);
}

// The one command button goes through "Update Selected", "Start", "Cancel" and "OK". The first
// press connects the chosen devices, the second starts the run, and "OK" returns to the list. Back
// works only in the list, and the separate cancel button shows only between connecting and
// starting.
TEST_F(MaintenancePageTest, TheButtonsFollowThePageStateThroughARun)
{
    EXPECT_EQ(discovery.calls.front(), "activate");
    Tick(0);
    Tick(1);
    Grab("MaintenancePageIdle");
    EXPECT_EQ(Page()->CommandButton()->text(), "Update Selected");
    EXPECT_TRUE(Page()->BackButton()->isEnabled());
    EXPECT_FALSE(Page()->CancelButton()->isVisible());

    Click(Page()->CommandButton());
    EXPECT_EQ(Page()->CommandButton()->text(), "Start");
    EXPECT_FALSE(Page()->BackButton()->isEnabled());
    EXPECT_TRUE(Page()->CancelButton()->isVisible());
    ASSERT_EQ(Panels().size(), 2u);
    EXPECT_EQ(Panels()[0]->Caption().toString(), "Stage Left");
    EXPECT_EQ(Panels()[0]->StateText()->text(), "Ready");
    EXPECT_FALSE(Panels()[0]->ProgressGroup()->isVisible());
    EXPECT_FALSE(Panels()[0]->PasswordBox()->isVisible());
    Grab("MaintenancePageReady");

    Click(Page()->CommandButton());
    EXPECT_EQ(Page()->CommandButton()->text(), "Cancel");
    EXPECT_FALSE(Page()->BackButton()->isEnabled());
    EXPECT_FALSE(Page()->CancelButton()->isVisible());
    EXPECT_TRUE(Panels()[0]->ProgressGroup()->isVisible());
    // One device ends while the other is still updating: its panel changes at once, but the page
    // stays in the running state.
    devices.made[1]->Finish(DeviceUpdateState::Failed);
    QCoreApplication::processEvents();
    EXPECT_EQ(Panels()[1]->StateText()->text(), "Failed");
    Grab("MaintenancePageUpdating");

    devices.made[0]->Finish(DeviceUpdateState::Success);
    // The outcome of the whole run is set by hand, apart from the states of the devices, and the
    // page picks it up at its next refresh.
    run.state = DeviceUpdateState::Failed;
    clock.Advance(1000); // the page's timer refreshes
    QCoreApplication::processEvents();
    EXPECT_EQ(Page()->CommandButton()->text(), "OK");
    EXPECT_FALSE(Page()->BackButton()->isEnabled());
    EXPECT_EQ(Panels()[0]->StateText()->text(), "Updated");
    Grab("MaintenancePageFailure");

    Click(Page()->CommandButton());
    ASSERT_NE(Selector(), nullptr);
    EXPECT_TRUE(Page()->BackButton()->isEnabled());
    // The choice is kept.
    QAbstractItemModel* model = Selector()->List()->model();
    EXPECT_EQ(model->data(model->index(0, DeviceListModel::Choice), Qt::CheckStateRole), Qt::Checked);

    Click(Page()->BackButton());
    EXPECT_EQ(frame.targets,
              (std::vector<std::int32_t>{static_cast<std::int32_t>(Vt::Common::AppPageType::Devices)}));
    EXPECT_FALSE(Page()->IsRunning());
    // Leaving the page must undo the "activate" checked at the start of this test.
    EXPECT_EQ(discovery.calls.back(), "deactivate");
    const std::size_t calls = discovery.calls.size();
    // Three times the step that brought a refresh above, so a timer still running would have had
    // its chance to fire.
    clock.Advance(3000); // the timer stopped: no refresh
    EXPECT_EQ(discovery.calls.size(), calls);
}

TEST_F(MaintenancePageTest, EnterSendsThePasswordAndKeepsItMasked)
{
    Tick(0);
    Click(Page()->CommandButton());
    auto device = devices.made.at(0);
    // Setting the field tells nobody; the event raised next makes the page look at the new state,
    // so the field has to be set first.
    device->connectionState = Vt::Device::Models::ConnectionState::BadPassword;
    device->RaiseDeviceEvent(Vt::Device::Models::DeviceEvents::Connection);
    QCoreApplication::processEvents();
    ASSERT_EQ(Panels().size(), 1u);
    QLineEdit* box = Panels()[0]->PasswordBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Panels()[0]->StateText()->text(), "Password required: type it and press Enter");
    Grab("MaintenancePagePassword");

    QTest::keyClicks(box, "opensesame");
    // Typing alone sends nothing: the password goes to the device only on Return, and then once
    // and whole.
    EXPECT_TRUE(device->passwords.empty());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(device->passwords, (std::vector<std::string>{"opensesame"}));
    EXPECT_EQ(box->text(), "opensesame");
    // text() returns what was typed and displayText() what is drawn, so the two checks together
    // show that the password is kept in the box but masked.
    EXPECT_NE(box->displayText(), "opensesame");
    for (const auto& line : log->Lines())
        EXPECT_EQ(line.find("opensesame"), std::string::npos) << line;
}

TEST_F(MaintenancePageTest, AfterASuccessfulRunOnlyOkLeadsBack)
{
    Tick(0);
    Click(Page()->CommandButton());
    // The first click connected the device, this second one starts the run.
    Click(Page()->CommandButton());
    devices.made[0]->Finish(DeviceUpdateState::Success);
    run.state = DeviceUpdateState::Success;
    clock.Advance(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(Page()->StateText()->text(), "Every device was updated.");
    EXPECT_EQ(Page()->CommandButton()->text(), "OK");
    // Success locks the back button just as failure does, so the user has to acknowledge the
    // result with "OK" first.
    EXPECT_FALSE(Page()->BackButton()->isEnabled());
    EXPECT_FALSE(Page()->CancelButton()->isVisible());
    ASSERT_EQ(Panels().size(), 1u);
    EXPECT_EQ(Panels()[0]->StateText()->text(), "Updated");
    EXPECT_FALSE(Panels()[0]->ProgressGroup()->isVisible());
    Grab("MaintenancePageSuccess");

    Click(Page()->CommandButton());
    EXPECT_NE(Selector(), nullptr);
    EXPECT_TRUE(Page()->BackButton()->isEnabled());
}

TEST_F(MaintenancePageTest, RowsThatCannotBeChosenSayWhyAndSoDoesTheInstruction)
{
    // A demonstration device, and one that discovery no longer sees.
    discovery.Found(std::make_shared<TestSupport::FakeDeviceDescriptor>(4, "Demo TarnB"), 174);
    auto lost = std::make_shared<Entry>(5, "Gone Unit", true);
    // This unit can take an update, so the only thing that keeps it from being chosen is that it
    // is no longer detected.
    lost->Lose();
    discovery.Found(lost, 174);
    QCoreApplication::processEvents();
    QAbstractItemModel* model = Selector()->List()->model();
    ASSERT_EQ(model->rowCount(), 5);
    // Row 1 is left out because it is the same case as row 0. A row with a reason must have
    // neither a check state nor the checkable flag, and a row without one must have both.
    const struct
    {
        int row;
        const char* why;
    } rows[] = {
        {0, ""}, {2, "No firmware for this product"}, {3, "Demonstration device"}, {4, "Not connected"}};
    for (const auto& row : rows)
    {
        const QModelIndex choice = model->index(row.row, DeviceListModel::Choice);
        EXPECT_EQ(model->data(choice).toString(), row.why) << row.row;
        // The reason stands in the choice cell and again as the tooltip of the name.
        EXPECT_EQ(model->data(model->index(row.row, DeviceListModel::Name), Qt::ToolTipRole).toString(),
                  row.why)
            << row.row;
        EXPECT_EQ(model->data(choice, Qt::CheckStateRole).isValid(), *row.why == '\0') << row.row;
        EXPECT_EQ(bool(model->flags(choice) & Qt::ItemIsUserCheckable), *row.why == '\0') << row.row;
    }
    Tick(4);
    EXPECT_TRUE(devices.made.empty()) << "a device not seen cannot be chosen";
    EXPECT_EQ(Page()->StateText()->text(), "Tick the devices to update, then press \"Update Selected\".");
    Grab("MaintenancePageReasons");

    // Only rows that cannot be chosen: the instruction does not ask for a tick.
    discovery.SetDeviceFiltering(Vt::Discovery::ViewModels::DeviceFiltering::ByName);
    // "Unit" leaves "Old Unit", which has no firmware, and "Gone Unit", which is not connected:
    // two rows, neither of which can be chosen.
    discovery.SetNameFilter("Unit");
    QCoreApplication::processEvents();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(Page()->StateText()->text(), "No listed device can be updated: each row says why.");
    Grab("MaintenancePageNothingToChoose");
    discovery.SetNameFilter("nothing of that name");
    QCoreApplication::processEvents();
    // An empty list has its own text, distinct from a list whose rows all have a reason against
    // them.
    EXPECT_EQ(Page()->StateText()->text(), "No device found yet.");
    discovery.SetNameFilter("");
    QCoreApplication::processEvents();
    EXPECT_EQ(Page()->StateText()->text(), "Tick the devices to update, then press \"Update Selected\".");
}

TEST_F(MaintenancePageTest, AnUnreadableFirmwareSourceIsSaidOnThePageAndItsButtonReadsItAgain)
{
    EXPECT_FALSE(Page()->SourceText()->isVisible());
    const std::string line = "The product directory was not read: https://fw.example.invalid/updater/dir.txt "
                             "is unreachable: Could not resolve host: fw.example.invalid";
    // The problem reaches the page without the clock moving, so it does not wait for the timer.
    catalogue.SetDirectoryProblem(line);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Page()->SourceText()->isVisible());
    EXPECT_EQ(Page()->SourceText()->text().toStdString(), line);
    Grab("MaintenancePageSourceUnreadable");
    Click(Page()->RetryButton());
    // Exactly one fetch: the button asked once, and nothing had fetched from the catalogue before
    // it.
    EXPECT_EQ(catalogue.fetches, 1);

    catalogue.SetDirectoryProblem("");
    QCoreApplication::processEvents();
    EXPECT_FALSE(Page()->SourceText()->isVisible());
    EXPECT_FALSE(Page()->RetryButton()->isVisible());
}

TEST_F(MaintenancePageTest, AFailedDeviceSaysWhyOnItsPanelAndAResendShowsRetrying)
{
    Tick(0);
    Tick(1);
    Click(Page()->CommandButton());
    Click(Page()->CommandButton());
    ASSERT_EQ(Panels().size(), 2u);
    EXPECT_FALSE(Panels()[0]->DetailText()->isVisible());

    // A resend is not a failure: the panel stays at "Updating" and only its detail line says
    // "Retrying", while the other device fails with its own reason.
    devices.made[0]->Retry();
    devices.made[1]->Fail("Stage Right timed out while programming");
    QCoreApplication::processEvents();
    EXPECT_EQ(Panels()[0]->StateText()->text(), "Updating");
    ASSERT_TRUE(Panels()[0]->DetailText()->isVisible());
    EXPECT_EQ(Panels()[0]->DetailText()->text(), "Retrying");
    EXPECT_EQ(Panels()[1]->StateText()->text(), "Failed");
    ASSERT_TRUE(Panels()[1]->DetailText()->isVisible());
    EXPECT_EQ(Panels()[1]->DetailText()->text(), "Stage Right timed out while programming");
    Grab("MaintenancePageReasonAndRetry");

    // The detail line must go away with the final state, or "Retrying" would stand beside
    // "Updated".
    devices.made[0]->Finish(DeviceUpdateState::Success);
    QCoreApplication::processEvents();
    EXPECT_EQ(Panels()[0]->StateText()->text(), "Updated");
    EXPECT_FALSE(Panels()[0]->DetailText()->isVisible()) << "the resend is over";
}

} // namespace
