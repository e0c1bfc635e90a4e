// Entering the group control page as a user does, without choosing a product there: the product
// already chosen (the first of the table on the first visit, the one chosen last time after
// that) lists its devices at once, demonstration devices and simulated units over loopback alike.
#include "app/views/MainFrame.h"
#include "platform/ApplicationData.h"
#include "support/FakeInterfaceSource.h"
#include "support/HubFixture.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/StackPanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "vt/groupcontrol/views/DeviceRow.h"
#include "vt/groupcontrol/views/DeviceSelector.h"
#include "vt/groupcontrol/views/MainPage.h"
#include "vt/products/ProductIds.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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
using Vt::GroupControl::ViewModels::Impl::DeviceSelectorVm;

// Settings that matter for being listed; the rest keeps its defaults. The host name carries the id
// in decimal: 0xC1 gives "unit-193".
SimulatedDeviceConfig Listed(std::uint16_t productId, std::uint64_t danteId, const std::string& name)
{
    SimulatedDeviceConfig config;
    config.productId = productId;
    config.danteId = danteId;
    config.friendlyName = name;
    config.hostName = "unit-" + std::to_string(danteId);
    return config;
}

// A failed check here ends this helper but not the test that called it; a caller that must stop
// wraps the call in ASSERT_NO_FATAL_FAILURE.
void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    // A click sent to a hidden or disabled button would have no effect and show up later as an
    // unexplained timeout, so this is checked first and the button named.
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

class GroupControlEntryTest : public TestSupport::ComposedWindowFixture
{
protected:
    void SetUp() override
    {
        // The chosen product is remembered beyond the life of one window. It is cleared before
        // composing, or a test that ran earlier would decide what the "first visit" shows.
        DeviceSelectorVm::ForgetForTesting();
        // Settings and interfaces have to be in place before Compose, which builds the program on
        // them.
        TestSupport::PrepareStaticIpLoopback(temp.Path(), *settings, *interfaces);
        Compose(qtTimers, [this](ToberController::CompositionOptions& options)
                { options.interfaceSource = interfaces; });
        window.resize(1280, 720);
        // The window must be shown for the buttons to count as visible in Click.
        window.show();
    }
    void TearDown() override
    {
        // The window and composition go first, so that a choice noted on their way down is
        // forgotten as well.
        ComposedWindowFixture::TearDown();
        DeviceSelectorVm::ForgetForTesting();
    }

    // Null while another page is in the frame, which is what lets EnterGroupPage wait for the
    // change of page.
    Vt::GroupControl::Views::MainPage* GroupPage() const
    {
        return dynamic_cast<Vt::GroupControl::Views::MainPage*>(window.Frame()->Page());
    }

    // From the devices page to the group control page by its button; the page's device list.
    Vt::GroupControl::Views::DeviceSelector* EnterGroupPage()
    {
        Click(Page()->GroupControlButton());
        // Returns null on a timeout instead of asserting, because a fatal assertion needs a
        // function returning void; the tests check the pointer.
        if (!WaitFor([&] { return GroupPage() != nullptr && GroupPage()->IsRunning(); }))
            return nullptr;
        return dynamic_cast<Vt::GroupControl::Views::DeviceSelector*>(GroupPage()->PaneView());
    }

    void BackToDevicesPage()
    {
        Click(GroupPage()->DevicesButton());
        ASSERT_TRUE(WaitFor([&] { return Page() != nullptr; }));
    }

    void AddStatic(const SimulatedDevice& device)
    {
        // Adding is a task: it first has to complete, and its result then tells whether the
        // address was accepted.
        auto added = composition->discoveryVm->StaticIpListVm().Add(AddressOf(device));
        ASSERT_TRUE(WaitFor([&] { return added.IsCompleted(); }));
        ASSERT_TRUE(added.Result());
    }

    std::shared_ptr<TestSupport::FakeInterfaceSource> interfaces =
        std::make_shared<TestSupport::FakeInterfaceSource>();
};

TEST_F(GroupControlEntryTest, TheFirstProductsDemonstrationDeviceIsListedOnTheFirstVisit)
{
    composition->discoveryVm->SetFakeDevicesEnabled(true);
    // More than one demonstration device is waited for, so that the single row expected on the
    // group page shows the list being narrowed to one product.
    ASSERT_TRUE(WaitFor([&] { return composition->discoveryVm->FilteredDevices().Count() > 1; }));

    auto* selector = EnterGroupPage();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->ProductList()->currentData().toUInt(), Vt::Products::ProductIds::Solvane);
    // Nothing is chosen between entering and this wait: the row must come from the preselected
    // product alone.
    ASSERT_TRUE(WaitFor([&] { return selector->Rows().ChildCount() == 1; }, 3000))
        << selector->CountText()->text().toStdString();
    EXPECT_NE(selector->RowOf(0x1234567887654321), nullptr);
}

TEST_F(GroupControlEntryTest, SimulatedUnitsOfTheProductChosenLastTimeAreListedWhenThePageIsEnteredAgain)
{
    // One unit of the first product and two of the other: the row count alone, 1 or 2, tells which
    // product is being listed.
    SimulatedDevice first{Listed(Vt::Products::ProductIds::Solvane, 0xC1, "Stage Mixer")};
    SimulatedDevice second{Listed(Vt::Products::ProductIds::TarnA, 0xA1, "FOH Master")};
    SimulatedDevice third{Listed(Vt::Products::ProductIds::TarnA, 0xA2, "Booth 1")};
    for (const SimulatedDevice* device : {&first, &second, &third})
        ASSERT_NO_FATAL_FAILURE(AddStatic(*device));
    Click(Page()->PanelButton());
    auto* devicesSelector = dynamic_cast<Vt::DevicesControl::Views::DeviceSelector*>(Page()->PaneView());
    ASSERT_NE(devicesSelector, nullptr);
    // The list is refreshed by its button, and all three units are waited for before the group
    // page is entered, so a missing row there is not a matter of slow discovery.
    Click(devicesSelector->RefreshButton());
    ASSERT_TRUE(WaitFor([&] { return composition->discoveryVm->FilteredDevices().Count() == 3; }));

    // The first visit: the table's first product, chosen by nobody.
    auto* selector = EnterGroupPage();
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(WaitFor([&] { return selector->Rows().ChildCount() == 1; }, 3000))
        << selector->CountText()->text().toStdString();
    EXPECT_NE(selector->RowOf(0xC1), nullptr);

    // The TarnA is chosen (the choice itself is not what is looked at here), and the page left
    // and entered again: its two units at once.
    QComboBox* products = selector->ProductList();
    // The entry is found by its product id, not its position. An id that is not in the list would
    // give index -1 and clear the selection, and the wait for two rows would then fail.
    products->setCurrentIndex(products->findData(QVariant::fromValue(Vt::Products::ProductIds::TarnA)));
    ASSERT_TRUE(WaitFor([&] { return selector->Rows().ChildCount() == 2; }));
    ASSERT_NO_FATAL_FAILURE(BackToDevicesPage());
    // The devices page must list all three units again first, so the second visit starts from the
    // same state as the first.
    ASSERT_TRUE(WaitFor([&] { return composition->discoveryVm->FilteredDevices().Count() == 3; }));

    // The earlier pointer belongs to the page that was left, so the list is fetched anew from the
    // page now shown.
    selector = EnterGroupPage();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->ProductList()->currentData().toUInt(), Vt::Products::ProductIds::TarnA);
    // No product is chosen on this visit either: two rows instead of one show that the remembered
    // choice was applied and its devices filled in.
    ASSERT_TRUE(WaitFor([&] { return selector->Rows().ChildCount() == 2; }, 3000))
        << selector->CountText()->text().toStdString();
    EXPECT_NE(selector->RowOf(0xA1), nullptr);
    EXPECT_NE(selector->RowOf(0xA2), nullptr);
    EXPECT_EQ(selector->CountText()->text(), QStringLiteral("2 devices"));
}

} // namespace
