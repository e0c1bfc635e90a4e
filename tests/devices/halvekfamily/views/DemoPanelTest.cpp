// The demonstration panel of each Halvek model as a user sees it: the operation page with its
// five slots, meters moving and LEDs lit from the station's status, the role title from its Logic
// report, the mic panel's folding part opened by its button, the dashboard and configuration
// boxes opened by clicks, the role (and HalvekMx device) settings pages, and a walk of clicks alone that
// reaches every box, page and panel. With TC_GRAB_DIR set the pictures are kept as PNG at 100 % and 200 % to
// be looked at.
#include "HalvekPanelFixture.h"
#include "devices/halvekfamily/viewmodels/ViewType.h"
#include "devices/halvekfamily/viewmodels/operation/impl/MixChannelVm.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "devices/halvekfamily/views/operation/GameSettings.h"
#include "devices/halvekfamily/views/operation/GameSource.h"
#include "devices/halvekfamily/views/operation/HpOutput.h"
#include "devices/halvekfamily/views/operation/HpSettings.h"
#include "devices/halvekfamily/views/operation/MicInput.h"
#include "devices/halvekfamily/views/operation/MixChannel.h"
#include "devices/halvekfamily/views/operation/TalkOutSettings.h"
#include "devices/halvekfamily/views/operation/TalkOutput.h"
#include "devices/halvekfamily/views/operation/TeamInput.h"
#include "devices/halvekfamily/views/operation/TeamSettings.h"
#include "support/ModulePanelChecks.h"
#include "vt/controls/Theme.h"
#include "vt/controls/ViewGrid.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/DevicePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iostream>

namespace
{

using namespace HalvekTests;
namespace Views = Family::Views::Operation;
using TestSupport::BoxClass;
using TestSupport::ExpectDark;
using TestSupport::ExpectNothingClipped;
using TestSupport::Grab;
using TestSupport::ScrolledParts;
using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

// Compared as text with the class name of the box on show, so it has to match the full namespace
// spelling.
constexpr const char* cDashboard = "Devices::HalvekFamily::Views::DashboardBox";

// Holds the panel under test with its station and the two steps the test repeats: Run lets pending
// UI work finish, Feed plays one status packet.
template <typename TModel> class HalvekDemoPanelTest : public ::testing::Test
{
protected:
    // Call this after anything that changes the view and before looking at widgets. Queued station
    // work goes first, since it may replace views; the replaced ones are then deleted, and the
    // remaining events are handled last.
    void Run()
    {
        m_panel.station.RunUi();
        TestSupport::RunDeferredDeletes();
        QTest::qWait(0);
    }
    // A station at work: meters at every height, the Me LED lit, a warm unit, the encoders set.
    void Feed(int tick)
    {
        // Starts from the model's own section, so the loop below covers as many meters as that
        // model has.
        auto section = m_panel.station.Section();
        // The bytes run from 30 to 229, clear of 0 (full level) and 255 (silence). Meter 5 at tick
        // 2 gives 185 + 46 = 231, modulo 200 is 31, plus 30 is 61, a level of 194. The step of 37
        // sets neighbouring meters apart, and the 23 moves them from tick to tick.
        for (std::size_t i = 0; i < section.meters; ++i)
            section.Meter(
                i, static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(tick) * 23) % 200 + 30));
        // These values are the same at every tick, so after the first packet just the meters
        // change.
        section.Temperature(20).Leds(0x01).Encoder(0, 70, 0).Encoder(1, 55, -2).Encoder(2, 80, 3);
        m_panel.station.Status(section);
    }

    // A fixture member outlives the test body, so the window and views created there are destroyed
    // before the view models and station they show.
    Panel<TModel> m_panel{true};
};
using Models = ::testing::Types<HalvekModel, HalvekMxModel>;
// One walk through the panel per model; the model's layout decides whether the device settings
// page belongs to it.
TYPED_TEST_SUITE(HalvekDemoPanelTest, Models);

// One long test on one window: each part leaves the operation page as it found it, because the
// next part and the final click walk start from there.
TYPED_TEST(HalvekDemoPanelTest, TheWholePanelAsAUserSeesIt)
{
    // The theme goes on before the first widget is created, as ExpectDark checks every picture of
    // the window.
    Vt::Controls::Theme::Application().ApplyTo(*qApp);
    // Put in front of every picture name, so that the two models do not overwrite each other's
    // files.
    const QString name = QString::fromLatin1(TypeParam::cName);
    auto& panel = this->m_panel;
    // Team 3, Player 4; XLR with phantom, gain 38, the Dante game source, light compression.
    panel.station.Report(4, 1, System(0x01 | (3 << 3) | 0x100, 0, 30, {38, 40, 38, 40}));
    // Both reports arrive before the panel exists, so the page has to pick up state that is
    // already there. The ids count from 0 and the title from 1: 0x23 is team 2 and player 3, shown
    // as Team 3, Player 4.
    panel.station.Report(6, 1, Logic(0, 0x23));
    // The unique_ptr owns the whole widget tree; devicePanel and the page pointers below merely
    // look into it.
    std::unique_ptr<QWidget> window(panel.views->CreateView(ToViewId(FrameworkViewType::DevicePanel)));
    auto* devicePanel = qobject_cast<Vt::Device::Views::DevicePanel*>(window.get());
    ASSERT_NE(devicePanel, nullptr);
    // A fixed size gives the clipping checks and the pictures the same layout on each run.
    window->resize(1100, 700);
    window->show();
    this->Run();
    auto* page = dynamic_cast<Views::Function*>(devicePanel->FunctionPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RoleTitleText().text(), "Team 3, Player 4");
    // Levels are held as peaks until fetched, so the panel is updated after every tick; six
    // packets in a row would merge into one set of maxima.
    for (int tick = 0; tick < 6; ++tick)
    {
        this->Feed(tick);
        devicePanel->Update();
    }
    // Looks the view up afresh at each call, because a settings panel takes the place of the
    // normal view in its slot. A missing slot throws from at() instead of reading past the end.
    const auto slot = [page](std::size_t i) { return page->Grid().Views().at(i)->Element(); };
    // Slot order is fixed: game, team, talk, headphones, microphone. The settings panels further
    // down rely on the same numbers.
    auto* mic = dynamic_cast<Views::MicInput*>(slot(4));
    ASSERT_NE(mic, nullptr);
    ASSERT_NE(dynamic_cast<Views::GameSource*>(slot(0)), nullptr);
    ASSERT_NE(dynamic_cast<Views::TeamInput*>(slot(1)), nullptr);
    ASSERT_NE(dynamic_cast<Views::TalkOutput*>(slot(2)), nullptr);
    ASSERT_NE(dynamic_cast<Views::HpOutput*>(slot(3)), nullptr);
    // Scrolled content may be cut off by design, so only the parts outside scroll areas are
    // checked.
    ExpectNothingClipped(*page, ScrolledParts::Skipped);
    ExpectDark(Grab(*window, name));

    // The mic panel's folding part, opened by its button.
    QTest::mouseClick(&mic->ShowButton(), Qt::LeftButton);
    // The click may only queue the change. isVisible() also needs every parent to be shown, so it
    // proves that the part is really open on screen.
    this->Run();
    EXPECT_TRUE(mic->Panel().isVisible());
    ExpectNothingClipped(*page, ScrolledParts::Skipped);
    ExpectDark(Grab(*window, name + QStringLiteral("-mic")));
    for (const auto& [i, suffix] : {std::pair{0, "-game"}, std::pair{1, "-team"}, std::pair{2, "-talk"},
                                    std::pair{3, "-hp"}, std::pair{4, "-micpanel"}})
        Grab(*slot(static_cast<std::size_t>(i)), name + QLatin1String(suffix));

    // The settings panels, each opened in its slot as its button opens it.
    auto* pageVm =
        dynamic_cast<Family::ViewModels::Operation::IFunctionVm*>(panel.controlVm->Function().get());
    // Without the operation page's view model no settings panel can be opened, so the test stops
    // here instead of calling through a null pointer.
    ASSERT_NE(pageVm, nullptr);
    struct Settings
    {
        // A member function pointer lets one loop open all four panels; the virtual call reaches
        // the page's implementation through pageVm.
        void (Family::ViewModels::Operation::INavigationVm::*open)();
        std::size_t slot;
        const char* suffix;
    };
    using Navigation = Family::ViewModels::Operation::INavigationVm;
    for (const auto& [open, at, suffix] : {Settings{&Navigation::OpenGameMix, 0, "-gamemix"},
                                           Settings{&Navigation::OpenTeamMix, 1, "-teammix"},
                                           Settings{&Navigation::OpenTalkSettings, 2, "-talksettings"},
                                           Settings{&Navigation::OpenHpSettings, 3, "-hpsettings"}})
    {
        (pageVm->*open)();
        // The new panel has to stand in its slot before Feed, so that it is there to receive the
        // values.
        this->Run();
        // Tick 7 lies outside the 0 to 5 used above, so the meters get values that differ from the
        // last picture: meter 0 moves from 145 to 191.
        this->Feed(7);
        devicePanel->Update();
        ExpectNothingClipped(*slot(at), ScrolledParts::Skipped);
        ExpectDark(Grab(*window, name + QLatin1String(suffix)));
        Grab(*slot(at), name + QLatin1String(suffix) + QStringLiteral("-panel"));
        // Both close calls are made whichever panel was open, so the loop need not know which one
        // applies and the next panel finds its slot back to normal.
        pageVm->CloseSettings();
        pageVm->CloseHpSettings();
        this->Run();
    }

    // A mix channel strip, mono and stereo, as the mix panels list them.
    for (const std::uint8_t input : {std::uint8_t{9}, std::uint8_t{11}})
    {
        // Declared before the view, which is handed its address: locals are destroyed in reverse
        // order, so the view goes first and never points at a dead view model.
        Family::ViewModels::Operation::Impl::MixChannelVm strip(
            TypeParam::Defs::Tables, TypeParam::cProductId, input, panel.station.State().MatrixState());
        std::unique_ptr<QWidget> view(panel.views->CreateView(
            static_cast<std::int32_t>(Family::ViewModels::ViewType::MixChannel), &strip));
        ASSERT_NE(view, nullptr);
        // A view without a parent gets no size from a layout. At its own size hint, the clipping
        // check tells whether that hint is large enough.
        view->resize(view->sizeHint());
        view->show();
        // Fetching the meters resets the held peaks, so the strip shows what has arrived since the
        // previous fetch.
        static_cast<Views::MixChannel*>(view.get())->UpdateMeters(panel.station.State().CaptureMeters());
        ExpectNothingClipped(*view, ScrolledParts::Skipped);
        Grab(*view, name + QStringLiteral("-strip%1").arg(input));
    }

    // The dashboard is opened through its header button and not through the view model, so the
    // button's wiring is tested too.
    TestSupport::ClickHeaderButton(*devicePanel, "buttonDashboard");
    EXPECT_STREQ(BoxClass(*devicePanel), cDashboard);
    ExpectDark(Grab(*window, name + QStringLiteral("-dashboard")));
    // The callback runs for the boxes visited on the way and names each picture by the suffix it
    // is given.
    TestSupport::VisitDashboardBoxes(*devicePanel, cDashboard, nullptr,
                                     [&](const char* suffix)
                                     { ExpectDark(Grab(*window, name + QLatin1String(suffix))); });

    // The station's own pages as the configuration box shows them.
    std::vector<std::pair<Family::ViewModels::ViewType, const char*>> pages{
        {Family::ViewModels::ViewType::RoleSettings, "-rolesettings"}};
    // The list follows the layout flag and not the model type, so a model with the switch gets its
    // page checked without a change here.
    if (TypeParam::Defs::Layout.hasUsbEther)
        pages.emplace_back(Family::ViewModels::ViewType::DeviceSettings, "-devicesettings");
    for (const auto& [type, suffix] : pages)
    {
        // This replaces the function page, so the page pointer taken at the start must not be used
        // from here on; the current page is asked for again below.
        panel.controlVm->SetFunctionViewId(static_cast<std::int32_t>(type));
        this->Run();
        ASSERT_NE(devicePanel->FunctionPage(), nullptr);
        ExpectNothingClipped(*devicePanel->FunctionPage(), ScrolledParts::Skipped);
        ExpectDark(Grab(*window, name + QLatin1String(suffix)));
    }
    // The walk treats what it finds at its start as home, so the operation page has to be back
    // first.
    panel.controlVm->SetFunctionViewId(ToViewId(FrameworkViewType::OperatingFunction));
    this->Run();

    // Every box, page and panel is reached by clicks alone, from the panel as it opens.
    // The reset also closes a settings panel the last path opened: the page stays as it was.
    TestSupport::ClickWalk walk(*devicePanel,
                                [&panel]
                                {
                                    // The box goes first, then any settings panel. On a settings
                                    // page the cast gives null, as there is no operation page and
                                    // so nothing in a slot to close.
                                    panel.controlVm->Panel().ClosePanel();
                                    if (auto* page =
                                            dynamic_cast<Family::ViewModels::Operation::IFunctionVm*>(
                                                panel.controlVm->Function().get()))
                                    {
                                        page->CloseSettings();
                                        page->CloseHpSettings();
                                    }
                                });
    // These views sit inside the operation page and are neither boxes nor pages, so they are named
    // to the walk, and this must happen before Run() for them to be recorded.
    for (const char* view : {"Devices::HalvekFamily::Views::Operation::MicInput",
                             "Devices::HalvekFamily::Views::Operation::GameSource",
                             "Devices::HalvekFamily::Views::Operation::TeamInput",
                             "Devices::HalvekFamily::Views::Operation::TalkOutput",
                             "Devices::HalvekFamily::Views::Operation::HpOutput",
                             "Devices::HalvekFamily::Views::Operation::GameSettings",
                             "Devices::HalvekFamily::Views::Operation::TeamSettings",
                             "Devices::HalvekFamily::Views::Operation::TalkOutSettings",
                             "Devices::HalvekFamily::Views::Operation::HpSettings",
                             "Devices::HalvekFamily::Views::Operation::MixChannel"})
        walk.AlsoNote(view);
    walk.Run();
    // Kept apart from the common list because its length depends on the model.
    std::vector<std::string> ownPages{"Devices::HalvekFamily::Views::RoleSettings::Function"};
    if (TypeParam::Defs::Layout.hasUsbEther)
        ownPages.emplace_back("Devices::HalvekFamily::Views::DeviceSettings::Function");
    // EXPECT and not ASSERT, so that one run names every view that was missed, each with the list
    // of those reached.
    for (const std::string& view : ownPages)
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    // Required of both models. The operation page takes its name from Qt's meta object, so it
    // follows a rename; the names written as text must be changed by hand, here and in the
    // AlsoNote list.
    for (const std::string& view : {std::string(cDashboard), std::string("Vt::Device::Views::ConfigBox"),
                                    std::string("Vt::Device::Views::AccessBox"),
                                    std::string(Views::Function::staticMetaObject.className()),
                                    std::string("Vt::Device::Views::AudioSettings::Function"),
                                    std::string("Vt::Device::Views::ChannelNames::Function"),
                                    std::string("Devices::HalvekFamily::Views::Operation::MicInput"),
                                    std::string("Devices::HalvekFamily::Views::Operation::GameSource"),
                                    std::string("Devices::HalvekFamily::Views::Operation::TeamInput"),
                                    std::string("Devices::HalvekFamily::Views::Operation::TalkOutput"),
                                    std::string("Devices::HalvekFamily::Views::Operation::HpOutput"),
                                    std::string("Devices::HalvekFamily::Views::Operation::GameSettings"),
                                    std::string("Devices::HalvekFamily::Views::Operation::TeamSettings"),
                                    std::string("Devices::HalvekFamily::Views::Operation::TalkOutSettings"),
                                    std::string("Devices::HalvekFamily::Views::Operation::HpSettings"),
                                    std::string("Devices::HalvekFamily::Views::Operation::MixChannel")})
        EXPECT_TRUE(walk.HasReached(view)) << view << " is not reached; reached:\n" << walk.Report();
    // Printed on success as well, so the paths found can be read without a failing test.
    std::cout << walk.Report();
}

} // namespace
