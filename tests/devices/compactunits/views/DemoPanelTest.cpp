// The whole panel of each compact unit as a user sees it: strips with volumes, pans, LEDs and
// moving meters from the unit's status and reports, the settings and the microphone panel opened
// by their buttons, the dashboard, configuration and access boxes opened by clicks, and a walk
// of clicks alone that reaches every box and page. With TC_GRAB_DIR set the pictures are kept
// as PNG at 100 % and 200 % to be looked at.
#include "CompactPanelFixture.h"
#include "support/Grab.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DevicePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <iostream>

namespace CompactViewTests
{
namespace
{

using TestSupport::BoxClass;
using TestSupport::ExpectDark;
using TestSupport::ExpectNothingClipped;
using TestSupport::Grab;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;

constexpr const char* cDashboard = "Devices::CompactUnits::Views::DashboardBox";

template <typename TModel> class CompactDemoPanelTest : public TestSupport::UiThreadFixture
{
protected:
    void Run()
    {
        m_dispatcher->RunAll();
        RunDeferredDeletes();
        QTest::qWait(0);
    }
    // A unit at work: meters at every height, some LEDs lit, a warm unit, pots here and there.
    void Feed(int tick)
    {
        StatusBlock block;
        for (std::size_t i = 0; i < 17; ++i)
            block.Meter(i,
                        static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(tick) * 23) % 200 + 30));
        block.Leds(0x0115, 2).Temperature(92);
        m_panel.Status(block);
        Run();
    }
    void FeedReports()
    {
        if constexpr (std::is_same_v<TModel, Ostrel>)
            m_panel.Report(4, CompactTests::UiReport8()
                                  .ButtonModes(0x21)
                                  .Volume(0, 90)
                                  .Volume(1, 40)
                                  .Volume(2, 64)
                                  .SidetonePan(-3)
                                  .bytes);
        else
        {
            CompactTests::UiReport24 ui;
            ui.ButtonModes(0x1021);
            for (std::size_t p = 0; p < 8; ++p)
                ui.Volume(p, static_cast<std::uint8_t>(20 + 13 * p))
                    .Pan(p, static_cast<std::int8_t>(static_cast<int>(p) - 4));
            m_panel.Report(4, ui.bytes);
        }
        m_panel.Report(5, CompactTests::MicReport(30, Cu::Models::ProtocolDefs::PhantomMask));
        Run();
    }

    CompactPanel<TModel> m_panel{std::string("Demo ") + TModel::name};
};

using Models = ::testing::Types<Vennic, Ostrel, Brennic>;
TYPED_TEST_SUITE(CompactDemoPanelTest, Models);

TYPED_TEST(CompactDemoPanelTest, TheWholePanelAsAUserSeesIt)
{
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    const QString name = QString::fromLatin1(TypeParam::name);
    auto& panel = this->m_panel;
    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(ViewType::DevicePanel)));
    auto* devicePanel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(devicePanel, nullptr);
    window->resize(1500, 760);
    window->show();
    this->Run();
    auto* page = dynamic_cast<typename TypeParam::Page*>(devicePanel->FunctionPage());
    ASSERT_NE(page, nullptr);
    this->FeedReports();
    for (int tick = 0; tick < 6; ++tick)
    {
        this->Feed(tick);
        devicePanel->Update();
    }
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, name));

    // The strips' settings and the microphone panel, opened by their buttons.
    QTest::mouseClick(&page->SettingsButton(), Qt::LeftButton);
    QTest::mouseClick(&page->MicInputSettings().ShowButton(), Qt::LeftButton);
    this->Run();
    ExpectNothingClipped(*page);
    ExpectDark(Grab(*window, name + QStringLiteral("-settings")));
    Grab(page->MicInputSettings(), name + QStringLiteral("-mic"));

    TestSupport::ClickHeaderButton(*devicePanel, "buttonDashboard");
    EXPECT_STREQ(BoxClass(*devicePanel), cDashboard);
    ExpectDark(Grab(*window, name + QStringLiteral("-dashboard")));
    EXPECT_EQ(TestSupport::HeaderButton(*devicePanel, "buttonOptions") &&
                  TestSupport::HeaderButton(*devicePanel, "buttonOptions")->isVisible(),
              false);
    for (const auto& [button, box, suffix] :
         {std::tuple{"buttonConfiguration", "Vt::Device::Views::ConfigBox", "-configuration"},
          std::tuple{"buttonAccess", "Vt::Device::Views::AccessBox", "-access"}})
    {
        TestSupport::ClickHeaderButton(*devicePanel, button);
        EXPECT_STREQ(BoxClass(*devicePanel), box);
        ExpectDark(Grab(*window, name + QLatin1String(suffix)));
        TestSupport::ClickHeaderButton(*devicePanel, "buttonBack");
        EXPECT_STREQ(BoxClass(*devicePanel), cDashboard);
    }

    // Every box and page is reached by clicks alone, from the panel as it opens.
    TestSupport::ClickWalk walk(*devicePanel, [&panel] { panel.controlVm->Panel().ClosePanel(); });
    walk.Run();
    const std::string pageClass = TypeParam::Page::staticMetaObject.className();
    for (const std::string& view : {std::string(cDashboard), std::string("Vt::Device::Views::ConfigBox"),
                                    std::string("Vt::Device::Views::AccessBox"), pageClass,
                                    std::string("Vt::Device::Views::AudioSettings::Function"),
                                    std::string("Vt::Device::Views::ChannelNames::Function")})
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    std::cout << walk.Report();
}

} // namespace
} // namespace CompactViewTests
