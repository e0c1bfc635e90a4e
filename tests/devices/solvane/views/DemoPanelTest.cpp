// The Solvane's whole panel as a user sees it: three voices with volumes, pans, lamps, labels
// and moving meters from the unit's status and reports, a voice's microphone panel with its
// gain box and its settings box opened by their buttons, the dashboard, configuration and
// options boxes opened by clicks, and a walk of clicks alone that reaches every box and page.
// With TC_GRAB_DIR set the pictures are kept as PNG at 100 % and 200 % to be looked at.
#include "SolvanePanelFixture.h"
#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/views/buttonmodes/Function.h"
#include "devices/solvane/views/operation/Function.h"
#include "devices/solvane/views/operation/InputSettings.h"
#include "devices/solvane/views/operation/Voice.h"
#include "support/ClickWalk.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Theme.h"
#include "vt/device/models/protocol/raw/UnitReport.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/device/views/FunctionCaption.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <iostream>

namespace SolvaneViewTests
{
namespace
{

using TestSupport::BoxClass;
using TestSupport::ExpectDark;
using TestSupport::ExpectNothingClipped;
using TestSupport::Grab;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Page = Devices::Solvane::Views::Operation::Function;
using UnitFlags = Vt::Device::Models::Protocol::Raw::UnitReport;

// The full class name with its namespaces, as Qt's meta-object gives it, because the checks
// compare whole strings.
constexpr const char* cDashboard = "Devices::Solvane::Views::DashboardBox";

// The panel is a member here and the dispatcher comes from the base, so the panel is destroyed
// first; windows made inside a test go before both.
class SolvaneDemoPanelTest : public TestSupport::UiThreadFixture
{
protected:
    // The order matters: queued work may change or replace widgets, then those given up are
    // deleted, and last the events this caused are handled. Clip checks and grabs made afterwards
    // see the settled layout.
    void Run()
    {
        m_dispatcher->RunAll();
        RunDeferredDeletes();
        QTest::qWait(0);
    }
    // A desk at work: meters at every height, some lamps lit, pots here and there, on air.
    void Feed(int tick)
    {
        StatusBlock block(false);
        // The bytes run from 30 to 229, so no meter reaches 255, which is silence. One tick moves
        // a meter by 23 steps, wrapping at 200: meter 1 is 67 at tick 0 and 90 at tick 1.
        for (std::size_t i = 0; i < 76; ++i)
            block.Meter(i,
                        static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(tick) * 23) % 200 + 30));
        // The voices get the modes 1, 2 and 3, so one picture shows three different input states.
        block.Input(0, {0x50, 0x01, 0x00}).Input(1, {0x28, 0x02, 0x00}).Input(2, {0x60, 0x03, 0x00});
        // Volumes stay within 0 to 29 and pans within -7 to 7, the pot's own range, so nothing is
        // cut. Cluster 26 gets volume 182 % 30 = 2 and pan 11 - 7 = 4.
        for (std::size_t c = 0; c < 27; ++c)
            block.Pot(c, static_cast<std::uint8_t>((c * 7) % 30),
                      static_cast<std::int8_t>(static_cast<int>(c % 15) - 7));
        block.Leds(0x04A1241);
        // The status goes to the fixture's panel; a test that makes a panel of its own is not fed
        // by this.
        m_panel.Status(block);
        Run();
    }

    SolvanePanel m_panel{5, nullptr, "Demo Solvane"};
};

TEST_F(SolvaneDemoPanelTest, TheWholePanelAsAUserSeesIt)
{
    // Set before the window is made, so that its widgets are built under the theme the dark checks
    // expect.
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    auto& panel = m_panel;
    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(ViewType::DevicePanel)));
    auto* devicePanel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    // A fatal check, as the lines below use the pointer; the same holds for the page.
    ASSERT_NE(devicePanel, nullptr);
    window->resize(1500, 900);
    window->show();
    Run();
    auto* page = dynamic_cast<Page*>(devicePanel->FunctionPage());
    ASSERT_NE(page, nullptr);
    panel.Report(1, TestSupport::UnitReportPayload(UnitFlags::Link0 | UnitFlags::Psu0 | UnitFlags::Psu1 |
                                                   UnitFlags::Poe0));
    // The labels report carries the whole list, so it starts from the defaults and changes the
    // fifth.
    auto labels = Devices::Solvane::DeviceDefs::DefaultLabels();
    labels[4] = "Producer";
    panel.Report(4, LabelsBody(labels));
    // Update is called by hand after each status, so the panel takes up one tick's levels before
    // the next tick arrives.
    for (int tick = 0; tick < 6; ++tick)
    {
        Feed(tick);
        devicePanel->Update();
    }
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, QStringLiteral("Solvane")));

    // Voice B's microphone panel with its gain box, then its settings box.
    auto& input = page->Voices()[1]->Input();
    // The microphone panel has to be opened first, since the settings button clicked further down
    // belongs to it.
    QTest::mouseClick(&input.ShowButton(), Qt::LeftButton);
    Run();
    EXPECT_TRUE(input.IsPanelOpen());
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, QStringLiteral("Solvane-gain")));
    QTest::mouseClick(&input.SettingsButton(), Qt::LeftButton);
    Run();
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, QStringLiteral("Solvane-settings")));
    Grab(*page->Voices()[1], QStringLiteral("Solvane-voice"));

    // The configuration, options and access buttons are clicked from the dashboard, so it has to
    // be open before the loop.
    TestSupport::ClickHeaderButton(*devicePanel, "buttonDashboard");
    EXPECT_STREQ(BoxClass(*devicePanel), cDashboard);
    ExpectDark(Grab(*window, QStringLiteral("Solvane-dashboard")));
    // Each round ends with the back button and checks that the dashboard is shown again, which the
    // next round starts from.
    for (const auto& [button, box, suffix] :
         {std::tuple{"buttonConfiguration", "Devices::Solvane::Views::ConfigBox", "-configuration"},
          std::tuple{"buttonOptions", "Devices::Solvane::Views::OptionsBox", "-options"},
          std::tuple{"buttonAccess", "Vt::Device::Views::AccessBox", "-access"}})
    {
        TestSupport::ClickHeaderButton(*devicePanel, button);
        EXPECT_STREQ(BoxClass(*devicePanel), box);
        ExpectDark(Grab(*window, QStringLiteral("Solvane") + QLatin1String(suffix)));
        TestSupport::ClickHeaderButton(*devicePanel, "buttonBack");
        EXPECT_STREQ(BoxClass(*devicePanel), cDashboard);
    }

    // Every box and page is reached by clicks alone, from the panel as it opens.
    TestSupport::ClickWalk walk(*devicePanel, [&panel] { panel.controlVm->Panel().ClosePanel(); });
    // The dashboard is still open from the loop above; the callback handed to the walk closes the
    // panel through the control's view model.
    walk.Run();
    // Four boxes and nine pages. A new page is not covered until its class name is added here; a
    // name not reached prints the walk's report with the failure.
    for (const std::string view :
         {cDashboard, "Devices::Solvane::Views::ConfigBox", "Devices::Solvane::Views::OptionsBox",
          "Vt::Device::Views::AccessBox", "Devices::Solvane::Views::Operation::Function",
          "Devices::Solvane::Views::Mixer::Function", "Devices::Solvane::Views::ButtonModes::Function",
          "Devices::Solvane::Views::ButtonLinks::Function", "Devices::Solvane::Views::DcInputs::Function",
          "Devices::Solvane::Views::DcOutputs::Function", "Devices::Solvane::Views::Alerter::Function",
          "Vt::Device::Views::AudioSettings::Function", "Vt::Device::Views::ChannelNames::Function"})
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    // Printed on success as well, so the log shows the paths taken.
    std::cout << walk.Report();
}

// Each of the Solvane's pages, chosen in the configuration box by a click: made as the shown
// page, its caption naming the device in the alive colour, nothing clipped, grabbed.
TEST_F(SolvaneDemoPanelTest, EveryPageChosenInTheConfigurationBox)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    auto& panel = m_panel;
    const QColor alive = Vt::Controls::Theme::Application().Color(QStringLiteral("brushTextAlive"));
    // The label must equal the radio button's text exactly, the class name is compared as a whole,
    // and the last entry names the picture. Other pages, such as the mixer, are covered by the
    // walk in the test above.
    for (const auto& [label, pageClass, name] : {
             std::tuple{"Pot Ranges and Button Modes", "Devices::Solvane::Views::ButtonModes::Function",
                        "Solvane-buttonmodes"},
             std::tuple{"Button Relations", "Devices::Solvane::Views::ButtonLinks::Function",
                        "Solvane-buttonlinks"},
             std::tuple{"DC Inputs", "Devices::Solvane::Views::DcInputs::Function", "Solvane-dcinputs"},
             std::tuple{"DC Outputs", "Devices::Solvane::Views::DcOutputs::Function", "Solvane-dcoutputs"},
             std::tuple{"Alert Senders and Receivers", "Devices::Solvane::Views::Alerter::Function",
                        "Solvane-alerter"},
         })
    {
        // The panel as it opens, as the click-only walk starts it.
        std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(ViewType::DevicePanel)));
        auto* devicePanel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
        ASSERT_NE(devicePanel, nullptr);
        window->resize(1500, 900);
        window->show();
        Run();
        Feed(0);
        TestSupport::ClickHeaderButton(*devicePanel, "buttonDashboard");
        TestSupport::ClickHeaderButton(*devicePanel, "buttonConfiguration");
        // Cast to the shared base class, which offers the radio group; the box itself is the
        // Solvane's own subclass, as the class name checked in the first test shows.
        auto* box = dynamic_cast<Vt::Device::Views::ConfigBox*>(devicePanel->SettingsView()->Box());
        ASSERT_NE(box, nullptr);
        // Stays null when no text matches, so a renamed choice stops the test with its label
        // instead of clicking on nothing.
        QRadioButton* choice = nullptr;
        for (QRadioButton* radio : box->Group().Radios())
            choice = radio->text() == QLatin1String(label) ? radio : choice;
        ASSERT_NE(choice, nullptr) << label;
        // Without a position the click would land in the middle of the widget, which on a wide
        // radio button can lie past its text, where Qt does not count it as a hit.
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2)); // on its indicator
        Run();
        // Asked for after Run, because the choice replaces the shown page and a pointer taken
        // earlier would be the old one.
        QWidget* page = devicePanel->FunctionPage();
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), pageClass);
        auto* caption = page->findChild<Vt::Controls::ElidedLabel*>(QStringLiteral("deviceName"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QStringLiteral("Demo Solvane"));
        // The colour is read from the palette's text role, so this checks what the label is set to
        // draw with, not pixels.
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), alive) << name;
        ExpectNothingClipped(*page);
        ExpectDark(Grab(*page, QString::fromLatin1(name)));
    }
}

// Uses a second panel of protocol 4 and creates the operating page directly, without the device
// panel and its header. No status is fed, so the switches show their starting state.
TEST_F(SolvaneDemoPanelTest, AProtocol4VoiceShowsItsCompressorSwitches)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    SolvanePanel panel(4, nullptr, "Demo Solvane V4");
    std::unique_ptr<QWidget> page(panel.views->CreateView(ToViewId(ViewType::OperatingFunction)));
    page->resize(1200, 820);
    page->show();
    Run();
    // The cast to a reference throws if the view is of another class, so no null check follows.
    auto& input = dynamic_cast<Page&>(*page).Voices()[0]->Input();
    QTest::mouseClick(&input.ShowButton(), Qt::LeftButton);
    QTest::mouseClick(&input.SettingsButton(), Qt::LeftButton);
    Run();
    auto& voice = *dynamic_cast<Page&>(*page).Voices()[0];
    // Looks at the one voice whose settings are open rather than the whole page.
    ExpectNothingClipped(voice);
    ExpectDark(Grab(voice, QStringLiteral("Solvane4-settings")));
}

} // namespace
} // namespace SolvaneViewTests
