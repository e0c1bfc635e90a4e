// Every demonstration device opened from the device list of a 1280 x 720 and of a 1600 x 1000
// window, one at a time, and walked by clicks through each box and page its panel offers: at
// every stop nothing of the panel is cut off (a label, button, check box, radio button or combo box too
// narrow for its text, a part outside its parent or the window, a scroll area without the bar its content
// needs), and the column of panels does not scroll sideways: what does not fit scrolls inside the panel.
#include "app/views/AppWindow.h"
#include "support/ClickWalk.h"
#include "support/Grab.h"
#include "support/ModulePanelChecks.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "ComposedWindowFixture.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace
{

using Vt::DevicesControl::Views::DeviceSelector;

class PanelClippingTest : public TestSupport::ComposedWindowFixture
{
protected:
    void SetUp() override
    {
        Compose(clock, [this](ToberController::CompositionOptions& options)
                { options.tickSource = clock.TickSource(); });
    }

    Vt::DevicesControl::Views::SplitView* Split() const
    {
        return Page()->findChild<Vt::DevicesControl::Views::SplitView*>();
    }
    DeviceSelector* OpenList()
    {
        if (!Split()->IsPaneOpen())
            QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        return dynamic_cast<DeviceSelector*>(Page()->PaneView());
    }
    // The list out of the way: the panel has the window's width.
    void CloseList()
    {
        if (Split()->IsPaneOpen())
            QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(Split()->IsPaneOpen());
    }

    // Opens each demonstration device alone in a window of that size and walks its panel.
    void WalkEveryPanel(QSize size);

    // The column of panels scrolls only up and down: it never needs more width than it shows.
    void ExpectNoSidewaysScroll(const std::string& where)
    {
        // By name: the view has no meta object of its own for a typed search.
        for (auto* view : window.findChildren<QWidget*>(QStringLiteral("DevicesView")))
        {
            for (auto* scroll : view->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
            {
                ASSERT_NE(scroll->widget(), nullptr);
                EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width()) << where;
            }
        }
    }
};

void PanelClippingTest::WalkEveryPanel(QSize size)
{
    const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
    window.resize(size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DeviceSelector* selector = OpenList();
    ASSERT_NE(selector, nullptr);
    composition->discoveryVm->SetFakeDevicesEnabled(true);
    ASSERT_TRUE(
        TestSupport::WaitFor([&] { return composition->discoveryVm->FilteredDevices().Count() > 0; }));
    std::vector<std::pair<std::uint64_t, std::string>> devices;
    for (const auto& descriptor : composition->discoveryVm->FilteredDevices().Items())
        devices.emplace_back(descriptor->DanteId(), descriptor->FriendlyName());
    ASSERT_GE(devices.size(), 10u);

    for (const auto& device : devices)
    {
        // Named apart: clang 14 cannot capture a structured binding in a lambda.
        const std::uint64_t danteId = device.first;
        const std::string& name = device.second;
        SCOPED_TRACE(name);
        selector = OpenList();
        QCheckBox* box = selector->CheckBoxOf(danteId);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(TestSupport::WaitFor([&] { return box->isEnabled(); }));
        CloseList();
        const auto panels = window.findChildren<Vt::Device::Views::DevicePanel*>();
        ASSERT_EQ(panels.size(), 1);
        QPointer<Vt::Device::Views::DevicePanel> panel(panels[0]);

        TestSupport::ClickWalk walk(*panel,
                                    [panel]
                                    {
                                        ASSERT_FALSE(panel.isNull());
                                        auto* close = panel->findChild<QAbstractButton*>(
                                            QStringLiteral("buttonClosePanel"));
                                        if (close != nullptr && close->isVisible())
                                            QTest::mouseClick(close, Qt::LeftButton);
                                    },
                                    3, {"name plate: buttonClose"});
        int stops = 0;
        walk.SetLook(
            [&](const TestSupport::ClickWalk::Clicks& clicks)
            {
                std::string where = name;
                for (const auto& click : clicks)
                    where += " [" + click + "]";
                SCOPED_TRACE(where);
                TestSupport::ExpectNothingClipped(window);
                ExpectNoSidewaysScroll(where);
                // With TC_GRAB_DIR set, each stop is kept as a picture, named in the output.
                const std::string picture = at + " " + name + "-" + std::to_string(stops++);
                if (!qEnvironmentVariableIsEmpty("TC_GRAB_DIR"))
                {
                    TestSupport::GrabAt(window, 1.0, QString::fromStdString(picture));
                    TestSupport::GrabAt(window, 2.0, QString::fromStdString(picture));
                    std::cout << "picture " << picture << ": " << where << "\n";
                }
            });
        walk.Run();
        EXPECT_GT(stops, 1) << walk.Report();

        // Closed again from the list.
        selector = OpenList();
        box = selector->CheckBoxOf(danteId);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(TestSupport::WaitFor(
            [&] { return window.findChildren<Vt::Device::Views::DevicePanel*>().empty(); }));
    }
}

TEST_F(PanelClippingTest, NothingIsCutOffOnAnyPageOrBoxOfAnyDemonstrationPanelAt1280x720)
{
    WalkEveryPanel({1280, 720});
}

TEST_F(PanelClippingTest, NothingIsCutOffOnAnyPageOrBoxOfAnyDemonstrationPanelAt1600x1000)
{
    WalkEveryPanel({1600, 1000});
}

} // namespace
