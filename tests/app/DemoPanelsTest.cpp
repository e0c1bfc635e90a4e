// The demonstration Tarn units as a first run shows them: TarnA, TarnB, TarnC and TarnD opened from
// the device list and kept open for ten seconds of the page's clock (ten polls). They stay alive: the
// name plate and the function caption in the alive colour, nothing logged as timed out. With
// TC_GRAB_DIR set each panel is kept as a picture at 100 % and 200 %.
#include "app/DeviceModules.h"
#include "app/core/Composer.h"
#include "app/views/AppWindow.h"
#include "app/views/MainFrame.h"
#include "app/views/ShellResources.h"
#include "platform/qt/QtDispatcher.h"
#include "support/Grab.h"
#include "support/ManualClock.h"
#include "support/MemorySettings.h"
#include "support/RecordingLog.h"
#include "support/TempDir.h"
#include "vt/common/UiContext.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/controls/Theme.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/DeviceResources.h"
#include "vt/device/views/NamePlate.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"
#include "vt/discovery/Discovery.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "ComposedWindowFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Vt::DevicesControl::Views::DeviceSelector;
using Vt::DevicesControl::Views::MainPage;

class DemoPanelsTest : public TestSupport::ComposedWindowFixture
{
protected:
    void SetUp() override
    {
        Compose(clock, [this](ToberController::CompositionOptions& options)
                { options.tickSource = clock.TickSource(); });
        log = TestSupport::RecordingLog::Install();
    }

    std::shared_ptr<TestSupport::RecordingLog> log;
};

TEST_F(DemoPanelsTest, TheTarnUnitsStayAliveTenSecondsAfterTheyOpen)
{
    window.resize(1280, 720);
    window.show();
    QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
    auto* selector = dynamic_cast<DeviceSelector*>(Page()->PaneView());
    ASSERT_NE(selector, nullptr);
    composition->discoveryVm->SetFakeDevicesEnabled(true);
    ASSERT_TRUE(
        TestSupport::WaitFor([&] { return composition->discoveryVm->FilteredDevices().Count() > 0; }));
    const std::vector<std::string> names{"Demo TarnA", "Demo TarnB", "Demo TarnC", "Demo TarnD"};
    for (const auto& descriptor : composition->discoveryVm->FilteredDevices().Items())
    {
        if (std::find(names.begin(), names.end(), descriptor->FriendlyName()) == names.end())
            continue;
        QCheckBox* box = selector->CheckBoxOf(descriptor->DanteId());
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(TestSupport::WaitFor([&] { return box->isEnabled(); })) << descriptor->FriendlyName();
    }
    QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton); // the list out of the way

    for (int second = 0; second < 10; ++second)
    {
        clock.Advance(1000);
        QCoreApplication::processEvents();
    }

    const QColor alive = Vt::Device::DeviceResources::Theme().Color(QStringLiteral("brushTextAlive"));
    const auto panels = window.findChildren<Vt::Device::Views::DevicePanel*>();
    ASSERT_EQ(panels.size(), 4);
    for (auto* panel : panels)
    {
        auto* plate = panel->findChild<Vt::Device::Views::NamePlate*>();
        ASSERT_NE(plate, nullptr);
        const std::string name = plate->Caption().toString().toStdString();
        EXPECT_EQ(plate->CaptionBrush().color(), alive) << name;
        auto* deviceName = panel->findChild<Vt::Controls::ElidedLabel*>(QStringLiteral("deviceName"));
        ASSERT_NE(deviceName, nullptr) << name;
        EXPECT_EQ(Vt::Device::Views::ViewUtils::Foreground(*deviceName), alive) << name;
        // Panels out of view paint nothing: the picture is taken with the panel scrolled into view.
        for (QWidget* w = panel->parentWidget(); w != nullptr; w = w->parentWidget())
        {
            if (auto* scroll = qobject_cast<QScrollArea*>(w))
            {
                scroll->ensureWidgetVisible(panel, 0, 0);
                break;
            }
        }
        QCoreApplication::processEvents();
        const QString picture = QString::fromStdString(name).remove(QStringLiteral("Demo "));
        EXPECT_EQ(TestSupport::GrabAt(*panel, 1.0, picture).size(), panel->size());
        EXPECT_EQ(TestSupport::GrabAt(*panel, 2.0, picture).size(), panel->size() * 2);
    }
    for (const auto& line : log->StartingWith("Demo "))
        EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
}

} // namespace
