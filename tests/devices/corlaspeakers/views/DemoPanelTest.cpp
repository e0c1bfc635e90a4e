// The whole panel of each speaker model as a user sees it: the strips with their selection,
// volume and moving meters, every strip kind's settings open, the speaker settings page, the
// dashboard, configuration and access boxes, and a walk of clicks alone that reaches every box
// and page. With TC_GRAB_DIR set the pictures are kept as PNG at 100 % and 200 %.
#include "SpeakerPanelFixture.h"
#include "devices/corlaspeakers/viewmodels/ViewType.h"
#include "devices/corlaspeakers/views/operation/Function.h"
#include "devices/corlaspeakers/views/operation/Strip.h"
#include "devices/corlaspeakers/views/speakersettings/Function.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/RestoreDefaultsFlyout.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <iostream>

namespace CorlaTests
{
namespace
{

using TestSupport::BoxClass;
using TestSupport::ExpectDark;
using TestSupport::ExpectNothingClipped;
using TestSupport::Grab;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
namespace Ops = Devices::CorlaSpeakers::Views::Operation;

StatusBytes DemoStatus(int tick)
{
    StatusBytes status;
    for (std::size_t m = 0; m < 8; ++m)
        status.Meter(m, static_cast<std::uint8_t>(30 + (m * 29 + static_cast<std::size_t>(tick) * 17) % 160));
    return status.Volume(90).Temperature(20);
}

class SpeakerDemoPanelTest : public ::testing::TestWithParam<ModelCase>
{
};

TEST_P(SpeakerDemoPanelTest, TheWholePanelAsAUserSeesIt)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    const QString name = QString::fromLatin1(GetParam().name);
    SpeakerPanel panel(GetParam(), "Demo " + std::string(GetParam().name));
    // Mix 1-2 selected, CH 4 not selectable, group 3, CH 1 trimmed, limits chosen.
    panel.Report(
        ReportBytes().At(27, 5).At(28, 0xFF & ~(1u << 4)).At(31, 3).At(12, 0xF0).At(22, 1).At(23, 2));

    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(ViewType::DevicePanel)));
    auto* devicePanel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(devicePanel, nullptr);
    window->resize(1100, 640);
    window->show();
    panel.Settle();
    auto* page = qobject_cast<Ops::Function*>(devicePanel->FunctionPage());
    ASSERT_NE(page, nullptr);
    for (int tick = 0; tick < 6; ++tick)
    {
        panel.Status(DemoStatus(tick));
        devicePanel->Update();
    }
    panel.Settle();
    EXPECT_EQ(page->SpeakerGroupText().text(), "Group 3");
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, name));

    // Every strip's settings, opened by the page's button; closed, each strip gives its room back.
    const int stripHeight = page->Strips()[0]->height();
    QTest::mouseClick(&page->SettingsButton(), Qt::LeftButton);
    panel.Settle();
    QTest::qWait(0);
    for (auto* strip : page->Strips())
        ASSERT_NE(strip->SettingsView(), nullptr);
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, name + "-settings"));
    Grab(*page->Strips()[0], name + "-inputsettings");
    Grab(*page->Strips()[4], name + "-mixsettings");
    Grab(*page->Strips()[7], name + "-outputsettings");
    QTest::mouseClick(&page->SettingsButton(), Qt::LeftButton);
    panel.Settle();
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->Strips()[0]->height(), stripHeight);
    EXPECT_LT(page->Strips()[0]->height(), page->Strips()[7]->height()) << "the output has its dial";

    // The speaker settings page, through the configuration box.
    TestSupport::ClickHeaderButton(*devicePanel, "buttonDashboard");
    EXPECT_STREQ(BoxClass(*devicePanel), "Devices::CorlaSpeakers::Views::DashboardBox");
    ExpectDark(Grab(*window, name + "-dashboard"));
    TestSupport::VisitDashboardBoxes(*devicePanel, "Devices::CorlaSpeakers::Views::DashboardBox", nullptr,
                                     [&](const char* suffix)
                                     { ExpectDark(Grab(*window, name + QLatin1String(suffix))); });
    panel.controlVm->Panel().ClosePanel();
    panel.Settle();
    panel.controlVm->SetFunctionViewId(Devices::CorlaSpeakers::ViewModels::ViewType::SpeakerSettings);
    panel.Settle();
    auto* settings =
        qobject_cast<Devices::CorlaSpeakers::Views::SpeakerSettings::Function*>(devicePanel->FunctionPage());
    ASSERT_NE(settings, nullptr);
    QTest::qWait(0);
    ExpectNothingClipped(*settings);
    ExpectDark(Grab(*window, name + "-speakersettings"));
    QTest::mouseClick(settings->ResetFlyout().RestoreButton(), Qt::LeftButton);
    ASSERT_TRUE(settings->ResetFlyout().IsOpen());
    Grab(settings->ResetFlyout(), name + "-reset");
    settings->ResetFlyout().Hide();
    panel.controlVm->SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
    panel.Settle();

    // Every box and page is reached by clicks alone, from the panel as it opens.
    TestSupport::ClickWalk walk(*devicePanel,
                                [&panel]
                                {
                                    panel.controlVm->Panel().ClosePanel();
                                    panel.controlVm->SetFunctionViewId(ToViewId(ViewType::OperatingFunction));
                                });
    walk.Run();
    for (const char* view :
         {"Devices::CorlaSpeakers::Views::DashboardBox", "Vt::Device::Views::ConfigBox",
          "Vt::Device::Views::AccessBox", "Devices::CorlaSpeakers::Views::Operation::Function",
          "Devices::CorlaSpeakers::Views::SpeakerSettings::Function"})
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    std::cout << walk.Report();
}

INSTANTIATE_TEST_SUITE_P(Models, SpeakerDemoPanelTest, ::testing::ValuesIn(cModels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace CorlaTests
