// The Orvik's whole panel as a user sees it over the simulated Orvik on loopback: the panel with
// each box, every box and page reached by clicks alone, and each page chosen in the
// configuration box; pictures at 100 % and 200 % under TC_GRAB_DIR.
#include "OrvikPanelFixture.h"
#include "devices/orvik/views/ConfigBox.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/ElidedLabel.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Theme.h"
#include "vt/device/models/protocol/raw/UnitReport.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DeviceControlPanel.h"
#include "vt/device/views/DevicePanel.h"

#include <QApplication>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <tuple>

namespace OrvikViewTests
{
namespace
{

using TestSupport::BoxClass;
using TestSupport::ExpectDark;
using TestSupport::ExpectNothingClipped;
using TestSupport::Grab;
using UnitFlags = Vt::Device::Models::Protocol::Raw::UnitReport;

constexpr const char* cDashboard = "Devices::Orvik::Views::DashboardBox";
constexpr const char* cConfig = "Devices::Orvik::Views::ConfigBox";
constexpr const char* cOptions = "Devices::Orvik::Views::OptionsBox";

class OrvikDemoPanelTest : public OrvikPanelFixture
{
protected:
    ~OrvikDemoPanelTest() override { m_window.reset(); }

    // A desk at work: meters at every height, some pots up, one supply and one link down.
    void OpenDesk()
    {
        Vt::Controls::Theme::Application().ApplyTo(*qApp);
        for (std::size_t i = 0; i < 94; ++i)
            m_firmware->meters[i] = static_cast<std::uint8_t>((i * 37) % 200 + 30);
        for (std::size_t c = 0; c < 24; ++c)
            m_firmware->pots[c] = {static_cast<std::uint8_t>((c * 11) % 152),
                                   static_cast<std::int8_t>(static_cast<int>(c % 15) - 7)};
        m_firmware->labels[4] = "Producer";
        OpenPanel();
        auto unit = m_sim->UnitSettings();
        unit.flags = UnitFlags::Link0 | UnitFlags::Poe0 | UnitFlags::Psu1;
        m_sim->SetUnitSettings(unit);
        ASSERT_TRUE(SyncReport(1));
        m_window.reset(m_views->CreateView(
            Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::DevicePanel)));
        m_panel = qobject_cast<Vt::Device::Views::DevicePanel*>(m_window.get());
        ASSERT_NE(m_panel, nullptr);
        m_window->resize(1500, 900);
        m_window->show();
        Settle();
    }
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            m_sim->SendStatus();
            PumpUntil([] { return false; }, std::chrono::milliseconds(30));
            m_panel->Update();
            TestSupport::RunDeferredDeletes();
            QTest::qWait(0);
        }
    }

    std::unique_ptr<QWidget> m_window;
    Vt::Device::Views::DevicePanel* m_panel = nullptr;
};

TEST_F(OrvikDemoPanelTest, EveryBoxAndPageIsReachedByClicksAlone)
{
    OpenDesk();
    QWidget* page = m_panel->FunctionPage();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->metaObject()->className(), "Devices::Orvik::Views::Operation::Function");
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*m_window, QStringLiteral("Orvik")));

    TestSupport::ClickHeaderButton(*m_panel, "buttonDashboard");
    EXPECT_STREQ(BoxClass(*m_panel), cDashboard);
    ExpectDark(Grab(*m_window, QStringLiteral("Orvik-dashboard")));
    for (const auto& [button, box, suffix] :
         {std::tuple{"buttonConfiguration", cConfig, "-configuration"},
          std::tuple{"buttonOptions", cOptions, "-options"},
          std::tuple{"buttonAccess", "Vt::Device::Views::AccessBox", "-access"}})
    {
        TestSupport::ClickHeaderButton(*m_panel, button);
        EXPECT_STREQ(BoxClass(*m_panel), box);
        ExpectDark(Grab(*m_window, QStringLiteral("Orvik") + QLatin1String(suffix)));
        TestSupport::ClickHeaderButton(*m_panel, "buttonBack");
        EXPECT_STREQ(BoxClass(*m_panel), cDashboard);
    }

    // From the panel as it opens, every box and every page the configuration box lists.
    // Three clicks reach a page (dashboard, configuration, its radio); a deeper walk adds only
    // the clicks inside the pages, which their own tests drive.
    TestSupport::ClickWalk walk(
        *m_panel, [this] { m_controlVm->Panel().ClosePanel(); }, 3);
    walk.Run();
    std::vector<std::string> views{cDashboard,
                                   cConfig,
                                   cOptions,
                                   "Vt::Device::Views::AccessBox",
                                   "Vt::Device::Views::AudioSettings::Function",
                                   "Vt::Device::Views::ChannelNames::Function"};
    for (const auto& pageClass :
         {"Devices::Orvik::Views::Operation::Function", "Devices::Orvik::Views::Mixer::Function",
          "Devices::Orvik::Views::ButtonModes::Function", "Devices::Orvik::Views::ButtonLinks::Function"})
        views.emplace_back(pageClass);
    for (const std::string& view : views)
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    std::cout << walk.Report();
}

// Each page the configuration box lists, chosen there by a click: made as the shown page, its
// caption naming the device, nothing clipped, grabbed.
TEST_F(OrvikDemoPanelTest, EveryPageChosenInTheConfigurationBox)
{
    const std::map<std::int32_t, std::string> classOf{
        {15, "Devices::Orvik::Views::Operation::Function"},
        {1026, "Devices::Orvik::Views::Mixer::Function"},
        {1022, "Devices::Orvik::Views::ButtonModes::Function"},
        {1023, "Devices::Orvik::Views::ButtonLinks::Function"},
        {13, "Vt::Device::Views::AudioSettings::Function"},
        {14, "Vt::Device::Views::ChannelNames::Function"},
    };
    OpenDesk();
    TestSupport::ClickHeaderButton(*m_panel, "buttonDashboard");
    TestSupport::ClickHeaderButton(*m_panel, "buttonConfiguration");
    auto* box = dynamic_cast<Vt::Device::Views::ConfigBox*>(m_panel->SettingsView()->Box());
    ASSERT_NE(box, nullptr);
    const auto pages = Devices::Orvik::Views::ConfigBox::Pages();
    // Another page first, so that choosing each one changes the page shown.
    for (auto listed = pages.rbegin(); listed != pages.rend(); ++listed)
    {
        SCOPED_TRACE(listed->label.toStdString());
        QRadioButton* choice = nullptr;
        for (QRadioButton* radio : box->Group().Radios())
            choice = radio->text() == listed->label ? radio : choice;
        ASSERT_NE(choice, nullptr);
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2)); // on its indicator
        Settle();
        EXPECT_EQ(m_controlVm->FunctionViewId(), listed->viewId);
        QWidget* page = m_panel->FunctionPage();
        ASSERT_NE(page, nullptr);
        const auto expected = classOf.find(listed->viewId);
        ASSERT_NE(expected, classOf.end()) << "a page of its own: name its class above";
        EXPECT_EQ(page->metaObject()->className(), expected->second);
        auto* caption = page->findChild<Vt::Controls::ElidedLabel*>(QStringLiteral("deviceName"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QStringLiteral("Stage Left"));
        EXPECT_EQ(caption->palette().color(QPalette::WindowText),
                  Vt::Controls::Theme::Application().Color(QStringLiteral("brushTextAlive")))
            << "the caption in the alive colour";
        // The framework's pages scroll their rows; the Orvik's show whole.
        if (listed->viewId != 13 && listed->viewId != 14)
            ExpectNothingClipped(*page);
        ExpectDark(Grab(*page, QStringLiteral("Orvik-page-%1").arg(listed->viewId)));
    }
}

} // namespace
} // namespace OrvikViewTests
