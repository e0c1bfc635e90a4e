// The mixer page's monitor section over its real view models on the simulated Orvik: the tabs,
// the pin button, the line frame that collapses with the line-out, the monitor meter and its
// align button, the section's pictures at 100 % and 200 %, and a section that is gone following
// nothing.
#include "../MonitorSection.h"
#include "OrvikPanelFixture.h"
#include "devices/orvik/views/mixer/Monitor.h"
#include "devices/orvik/views/mixer/MonitorMeter.h"
#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/TabSelector.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>

namespace OrvikViewTests
{
namespace
{

using Devices::Orvik::Views::Mixer::Monitor;
using Devices::Orvik::Views::Mixer::MonitorMeter;
using Devices::SolvaneCommon::Views::Mixer::StripFrame;
using TestSupport::ExpectNothingClipped;
using TestSupport::Grab;
using Vt::Device::Views::ViewUtils;

QString NameOf(const StripFrame& frame)
{
    return frame.findChild<QLabel*>(QStringLiteral("name"))->text();
}

class OrvikMonitorViewsTest : public OrvikPanelFixture
{
protected:
    ~OrvikMonitorViewsTest() override
    {
        view.reset();
        section.reset();
    }

    // The panel on a device whose monitors listen to buses 4, 9 and 20, C's line-out on.
    void Show()
    {
        m_firmware->monitorBus = {4, 9, 20};
        m_firmware->monitorLineOut = {false, false, true};
        OpenPanel();
        ASSERT_FALSE(HasFatalFailure());
        Vt::Controls::Theme::Application().ApplyTo(*qApp);
        section = std::make_unique<MonitorSection>(m_orvik->DeviceState());
        section->Load();
        view = std::make_unique<Monitor>();
        view->Initialise(section->monitor, *m_views);
        view->resize(420, 420);
        view->show();
        QTest::qWait(0);
        m_seen = m_sim->CountReceived(TestSupport::SimulatedDevice::OpSetControl);
    }
    MonitorMeter* Meter() const { return dynamic_cast<MonitorMeter*>(view->StripBus().BoxView()); }
    void Click(QWidget& widget)
    {
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::qWait(0);
    }
    // The monitor report after the firmware changed: the page follows the device.
    bool DeviceMonitors(const std::function<void(OrvikFirmware&)>& change, const std::function<bool()>& until)
    {
        Firmware(change);
        m_sim->BumpGeneration(61);
        return StatusUntil(until);
    }
    // The next monitor command the firmware took, and its report back.
    std::vector<std::uint8_t> NextCommand()
    {
        if (!AnswerNextCommand(m_seen))
            return {};
        SyncReport(61);
        QTest::qWait(0);
        return m_sim->Received(TestSupport::SimulatedDevice::OpSetControl).back().payload;
    }

    std::unique_ptr<MonitorSection> section;
    std::unique_ptr<Monitor> view;

private:
    std::size_t m_seen = 0;
};

TEST_F(OrvikMonitorViewsTest, ATabChoosesTheMonitorAndTheFramesShowIt)
{
    Show();
    auto tabs = view->Tabs().Tabs();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_TRUE(tabs[0]->isChecked());
    EXPECT_EQ(NameOf(view->StripHp()), "A");
    EXPECT_EQ(NameOf(view->StripLine()), "1-2");
    EXPECT_EQ(section->Shown(), 4u);
    EXPECT_FALSE(ViewUtils::IsShown(view->StripLine())) << "A's line-out is off";
    Grab(*view, QStringLiteral("orvik-monitor-a"));

    Click(*tabs[2]);
    EXPECT_EQ(section->monitor.SelectedMonitor(), 2);
    EXPECT_FALSE(tabs[0]->isChecked());
    EXPECT_FALSE(tabs[1]->isChecked());
    EXPECT_TRUE(tabs[2]->isChecked());
    EXPECT_EQ(NameOf(view->StripHp()), "C");
    EXPECT_EQ(NameOf(view->StripLine()), "5-6");
    EXPECT_EQ(NameOf(view->StripBus()),
              ViewUtils::ToQString(m_orvik->DeviceState().BusInfos().Item(20).Id()));
    EXPECT_EQ(section->Shown(), 20u) << "the page shows C's source";
    EXPECT_TRUE(ViewUtils::IsShown(view->StripLine()));
    ExpectNothingClipped(*view);
    Grab(*view, QStringLiteral("orvik-monitor-c"));

    // The line frame collapses and comes back with the device's line-out.
    ASSERT_TRUE(DeviceMonitors([](OrvikFirmware& f) { f.monitorLineOut[2] = false; },
                               [&] { return !section->monitor.ShowLineOut(); }));
    QTest::qWait(0);
    EXPECT_FALSE(ViewUtils::IsShown(view->StripLine()));
    ASSERT_TRUE(DeviceMonitors([](OrvikFirmware& f) { f.monitorLineOut[2] = true; },
                               [&] { return section->monitor.ShowLineOut(); }));
    EXPECT_TRUE(ViewUtils::IsShown(view->StripLine()));
}

TEST_F(OrvikMonitorViewsTest, ThePinButtonShowsThePinAndUnpinningFollowsThePage)
{
    Show();
    auto& pin = view->PinButton();
    EXPECT_EQ(pin.text(), Monitor::cUnpinnedGlyph);
    EXPECT_EQ(pin.toolTip(), "Toggle auto-align with the Master bus");
    EXPECT_TRUE(view->StripBus().Buttons().contains(&pin)) << "in the bus frame's header";

    Click(pin);
    EXPECT_EQ(pin.text(), Monitor::cPinnedGlyph);
    EXPECT_TRUE(section->monitor.MonitorBusVm().IsPinned());
    section->selector.SelectBus(7);
    QTest::qWait(0);
    Firmware([](OrvikFirmware& f) { EXPECT_EQ(f.monitorBus[0], 4); });

    Click(pin);
    EXPECT_EQ(pin.text(), Monitor::cUnpinnedGlyph);
    EXPECT_EQ(NextCommand(), (std::vector<std::uint8_t>{25, 0, 7, 0})) << "A follows the bus shown";
    Firmware([](OrvikFirmware& f) { EXPECT_EQ(f.monitorBus[0], 7); });

    // Pinned again, the align button moves A to the bus shown and leaves it pinned.
    Click(pin);
    section->selector.SelectBus(12);
    QTest::qWait(0);
    ASSERT_NE(Meter(), nullptr);
    Click(Meter()->AlignButton());
    EXPECT_EQ(NextCommand(), (std::vector<std::uint8_t>{25, 0, 12, 0}));
    EXPECT_EQ(pin.text(), Monitor::cPinnedGlyph);
    EXPECT_EQ(NameOf(view->StripBus()),
              ViewUtils::ToQString(m_orvik->DeviceState().BusInfos().Item(12).Id()));
}

TEST_F(OrvikMonitorViewsTest, TheMonitorMeterShowsTheMonitorsOutputsOneBarForAMonoSource)
{
    Show();
    std::array<std::uint8_t, 94> peaks{};
    peaks[16] = 200;
    peaks[17] = 120;
    MonitorMeter* meter = Meter();
    ASSERT_NE(meter, nullptr);
    // A on bus 4, mono and even: the left of A's pair (16), the right bar left alone.
    view->UpdateMeters(peaks);
    EXPECT_FALSE(meter->Meter().IsStereo());
    EXPECT_EQ(meter->Meter().ValueL(), 200u);
    EXPECT_EQ(meter->Meter().ValueR(), 0u);

    // Buses 4 and 5 joined on the device: both bars move.
    Firmware([](OrvikFirmware& f) { f.busPairs = 1u << 2; });
    m_sim->BumpGeneration(60);
    ASSERT_TRUE(StatusUntil([&] { return section->monitor.MonitorBusVm().IsStereo(); }));
    view->UpdateMeters(peaks);
    EXPECT_TRUE(meter->Meter().IsStereo());
    EXPECT_EQ(meter->Meter().ValueL(), 200u);
    EXPECT_EQ(meter->Meter().ValueR(), 120u);
    Grab(*view, QStringLiteral("orvik-monitor-stereo"));

    // A level array shorter than the meter indexes is not read past its end.
    view->UpdateMeters(std::span<const std::uint8_t>(peaks.data(), 17));
    EXPECT_EQ(meter->Meter().ValueL(), 200u);
    EXPECT_EQ(meter->Meter().ValueR(), 0u);
}

TEST_F(OrvikMonitorViewsTest, ASectionThatIsGoneFollowsNothing)
{
    Show();
    Click(view->PinButton());
    view.reset();
    TestSupport::RunDeferredDeletes();
    // Every notification the view bound is raised with the view gone.
    section->monitor.MonitorBusVm().TogglePinned();
    section->monitor.SetSelectedMonitor(2);
    ASSERT_TRUE(DeviceMonitors([](OrvikFirmware& f) { f.monitorLineOut[2] = false; },
                               [&] { return !section->monitor.ShowLineOut(); }));
    EXPECT_EQ(section->monitor.MonitorHpVm().Name(), "C");
}

} // namespace
} // namespace OrvikViewTests
