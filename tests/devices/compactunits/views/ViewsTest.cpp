// The compact units' views over real view models on each model's device: the view factory's
// answers, the operation page's meter tick, the microphone input settings and the strips'
// settings switch.
#include "CompactPanelFixture.h"
#include "devices/brennic/views/operation/Strips.h"
#include "devices/compactunits/views/DashboardBox.h"
#include "devices/ostrel/views/operation/Strips.h"
#include "devices/vennic/views/operation/PotStrips.h"
#include "devices/vennic/views/operation/TxChannels.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace CompactViewTests
{
namespace
{

using Cu::Views::Operation::InputSettings;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;
using Vt::Device::Views::ViewUtils;

// Checks the compact units' widgets without a network: the tests feed statuses and reports into
// m_panel, drain the queue with Run, then look at the widgets or at the commands collected by
// m_panel.Sent(). Sent hands over what has gathered since its previous call, so a call whose
// result is dropped clears the record before a step is measured. ShowPage puts a factory-made page
// into a visible window, which the meter and visibility checks depend on. The typed tests run once
// per model, and the Vennic-only ones reuse the same helpers through a derived fixture.
template <typename TModel> class CompactViewsTest : public TestSupport::UiThreadFixture
{
protected:
    // The operation page the factory makes, shown in a window of its own.
    typename TModel::Page& ShowPage()
    {
        // Replacing the window deletes the previous one with the page inside it, so references
        // from an earlier ShowPage are dead after this line.
        m_window = std::make_unique<QWidget>();
        QWidget* view = m_panel.views->CreateView(ToViewId(ViewType::OperatingFunction));
        auto* page = dynamic_cast<typename TModel::Page*>(view);
        // ASSERT_NE returns without a value and so cannot be used in a function that returns a
        // reference.
        EXPECT_NE(page, nullptr);
        // The window now owns the view, and showing the window shows the view with it.
        view->setParent(m_window.get());
        m_window->resize(1400, 700);
        m_window->show();
        Run();
        return *page;
    }
    void Run()
    {
        // The queue runs first, because its work may schedule deletions that the second call then
        // carries out.
        m_dispatcher->RunAll();
        RunDeferredDeletes();
    }
    // A status whose meter point i reads 10 + 5 i.
    void StatusWithMeters()
    {
        // The bytes run from 10 at point 0 to 90 at point 16, all different. The tests compare
        // captured peaks with what the meters show and do not expect these bytes themselves.
        StatusBlock block;
        for (std::size_t i = 0; i < 17; ++i)
            block.Meter(i, static_cast<std::uint8_t>(10 + 5 * i));
        m_panel.Status(block);
        Run();
    }

    // Declared before m_window so that it is destroyed after it: the page's widgets go while the
    // device and view models are still alive.
    CompactPanel<TModel> m_panel;
    std::unique_ptr<QWidget> m_window;
};

using Models = ::testing::Types<Vennic, Ostrel, Brennic>;
// Inside a typed test the fixture is a dependent base class, which is why its members are reached
// through this-> and child searches are written with .template.
TYPED_TEST_SUITE(CompactViewsTest, Models);

TYPED_TEST(CompactViewsTest, TheFactoryMakesDashboardsAndPagesAndLeavesTheRestToTheFramework)
{
    auto& views = *this->m_panel.views;
    std::unique_ptr<QWidget> first(views.CreateView(ToViewId(ViewType::Dashboard)));
    // Both boxes are held at once, since a freed box could give its address to the next one and
    // spoil the comparison.
    std::unique_ptr<QWidget> second(views.CreateView(ToViewId(ViewType::Dashboard)));
    ASSERT_NE(dynamic_cast<Cu::Views::DashboardBox*>(first.get()), nullptr);
    ASSERT_NE(dynamic_cast<Cu::Views::DashboardBox*>(second.get()), nullptr);
    EXPECT_NE(first.get(), second.get());

    // Each operation page has a view model of its own, the control view model's current one.
    std::unique_ptr<QWidget> page1(views.CreateView(ToViewId(ViewType::OperatingFunction)));
    // Taken between the two creations, because Function() moves on to the second page's view
    // model. Holding the pointer also keeps the first address from being reused.
    const auto vm1 = this->m_panel.controlVm->Function();
    std::unique_ptr<QWidget> page2(views.CreateView(ToViewId(ViewType::OperatingFunction)));
    const auto vm2 = this->m_panel.controlVm->Function();
    ASSERT_NE(dynamic_cast<typename TypeParam::Page*>(page2.get()), nullptr);
    ASSERT_NE(vm1, vm2);
    auto* function1 = dynamic_cast<Vt::Device::ViewModels::IFunctionVm*>(vm1.get());
    auto* function2 = dynamic_cast<Vt::Device::ViewModels::IFunctionVm*>(vm2.get());
    ASSERT_TRUE(function1 && function2);
    EXPECT_EQ(function2->DeviceName(), "Stage Left");

    // Null is the factory's answer for an id it does not make, whether it is a known view type
    // such as Options or a number like 4242.
    EXPECT_EQ(views.CreateView(ToViewId(ViewType::Options)), nullptr);
    EXPECT_EQ(views.CreateView(4242), nullptr);
    EXPECT_FALSE(this->m_panel.controlVm->Panel().HasOptions());
}

TYPED_TEST(CompactViewsTest, TheDashboardShowsTheTemperatureOnceReported)
{
    auto box = std::make_unique<Cu::Views::DashboardBox>(*this->m_panel.controlVm);
    box->show();
    // Before the first status the text has a dash and no colon. After it only the prefix is
    // checked, so the test does not depend on how 90 is converted or formatted.
    EXPECT_EQ(box->TemperatureText().text(), QStringLiteral("Temperature \u2014"));
    this->m_panel.Status(StatusBlock().Temperature(90));
    this->Run();
    EXPECT_TRUE(box->TemperatureText().text().startsWith(QStringLiteral("Temperature: ")))
        << box->TemperatureText().text().toStdString();
}

TYPED_TEST(CompactViewsTest, MetersFlowOnlyWhileThePageIsShownAndEachConsumerReadsItsPoint)
{
    // This page is never shown, so it stays unloaded and its Update must leave the peaks alone.
    std::unique_ptr<QWidget> hidden(this->m_panel.views->CreateView(ToViewId(ViewType::OperatingFunction)));
    auto* hiddenPage = dynamic_cast<Cu::Views::Operation::OperationPage*>(hidden.get());
    ASSERT_NE(hiddenPage, nullptr);
    this->StatusWithMeters();
    // Not loaded: no capture, so the peaks are still there for the next one.
    hiddenPage->Update();
    auto hiddenVm =
        std::dynamic_pointer_cast<typename TypeParam::FunctionVm>(this->m_panel.controlVm->Function());
    EXPECT_EQ(hiddenVm->CaptureMeters()[16], this->m_panel.device->DeviceState().CaptureMeters()[16]);
    // The unshown page goes before ShowPage makes another, and the view model is fetched again
    // below because the current one changes with the new page.
    hidden.reset();

    auto& page = this->ShowPage();
    ASSERT_TRUE(page.IsReady());
    auto shownVm =
        std::dynamic_pointer_cast<typename TypeParam::FunctionVm>(this->m_panel.controlVm->Function());
    this->StatusWithMeters();
    page.Update();
    // The page's Update has used up the peaks of the first status. The same status is fed again so
    // that the test's own capture gives the values the page has just shown.
    this->StatusWithMeters();
    const auto peaks = shownVm->CaptureMeters();
    EXPECT_EQ(page.MicInputSettings().Meter().ValueL(), peaks[16]);
    int consumers = 0;
    // This counts strips, not bars: a dual strip has one stereo meter and adds one. The exact
    // count below catches a strip that has lost its meter, which the non-zero check alone would
    // miss.
    for (QObject* child : page.StripRow().children())
    {
        if (auto* meter = child->findChild<Vt::Controls::BarMeter*>())
        {
            ++consumers;
            EXPECT_NE(meter->ValueL(), 0u) << child->metaObject()->className();
        }
    }
    // Vennic: four cue and three dual strips; Ostrel: two talk and two listen strips; Brennic: none.
    const int expected = std::string(TypeParam::name) == "Vennic"   ? 7
                         : std::string(TypeParam::name) == "Ostrel" ? 4
                                                                    : 0;
    EXPECT_EQ(consumers, expected);

    // Readiness follows visibility: hiding the window is enough to make the page unready, without
    // deleting it.
    this->m_window->hide();
    EXPECT_FALSE(page.IsReady());
}

TYPED_TEST(CompactViewsTest, TheMicrophonePanelFollowsItsButtonAndIsKeptPerDevice)
{
    auto& page = this->ShowPage();
    InputSettings& input = page.MicInputSettings();
    // The panel starts closed. Its state is kept in the control view model's display options and
    // not in the page, which is what lets it outlive the page.
    EXPECT_FALSE(ViewUtils::IsShown(input.Panel()));
    EXPECT_EQ(input.ShowButton().text(), InputSettings::ClosedGlyph());

    QTest::mouseClick(&input.ShowButton(), Qt::LeftButton);
    this->Run();
    EXPECT_TRUE(ViewUtils::IsShown(input.Panel()));
    EXPECT_EQ(input.ShowButton().text(), InputSettings::OpenGlyph());
    EXPECT_TRUE(this->m_panel.controlVm->DisplayOptionsVm().IsMicPanelOpen());

    // A new page of the same device opens as it was left.
    auto& again = this->ShowPage();
    // The first page and its input settings were deleted with the old window, so only the new page
    // is used from here. Closing the panel through it must write back to the same display options.
    EXPECT_TRUE(ViewUtils::IsShown(again.MicInputSettings().Panel()));
    EXPECT_EQ(again.MicInputSettings().ShowButton().text(), InputSettings::OpenGlyph());
    QTest::mouseClick(&again.MicInputSettings().ShowButton(), Qt::LeftButton);
    this->Run();
    EXPECT_FALSE(ViewUtils::IsShown(again.MicInputSettings().Panel()));
    EXPECT_FALSE(this->m_panel.controlVm->DisplayOptionsVm().IsMicPanelOpen());
}

TYPED_TEST(CompactViewsTest, TheGainGoesOutOnlyFromTheUsersTurn)
{
    auto& page = this->ShowPage();
    InputSettings& input = page.MicInputSettings();
    // Discards anything sent while the page was opening, so the emptiness check after the report
    // speaks for the report alone.
    this->m_panel.Sent();
    // The device reports gain 20 and phantom power: the pot and the switch follow, nothing is sent.
    this->m_panel.Report(5, CompactTests::MicReport(20, Cu::Models::ProtocolDefs::PhantomMask));
    this->Run();
    EXPECT_EQ(input.GainPot().Value(), 20);
    // This is also a precondition for the last step: Qt signals no toggle when setChecked(false)
    // meets a box that is already off, and no command would follow.
    EXPECT_TRUE(input.PhantomSwitch().isChecked());
    EXPECT_TRUE(this->m_panel.Sent().empty());

    // Raising the pot's own event stands in for the user's turn; the second argument is the new
    // value.
    input.GainPot().OnValueChanged.Raise(0, 24);
    this->Run();
    const auto sent = this->m_panel.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], TypeParam::Defs::Layout.commands.micGain);
    // The gain is looked for anywhere after the id byte, so the check holds for each model without
    // fixing the byte's position.
    EXPECT_NE(std::find(sent[0].begin() + 1, sent[0].end(), 24), sent[0].end());

    // The phantom switch turned off by the user goes out once.
    input.PhantomSwitch().setChecked(false);
    this->Run();
    const auto phantom = this->m_panel.Sent();
    ASSERT_EQ(phantom.size(), 1u);
    EXPECT_EQ(phantom[0][0], TypeParam::Defs::Layout.commands.phantom);
}

TYPED_TEST(CompactViewsTest, TheSettingsButtonShowsAndHidesExactlyTheStripsSettings)
{
    auto& page = this->ShowPage();
    const auto settingsShown = [&page]
    {
        std::vector<bool> shown;
        for (QCheckBox* box : page.StripRow().template findChildren<QCheckBox*>())
            shown.push_back(ViewUtils::IsShown(*box));
        for (QComboBox* combo : page.StripRow().template findChildren<QComboBox*>())
            shown.push_back(ViewUtils::IsShown(*combo));
        return shown;
    };
    // An empty list is refused because all_of is true for it, and a page without any settings
    // would then pass both as shown and as hidden.
    const auto all = [](const std::vector<bool>& v, bool value)
    { return !v.empty() && std::all_of(v.begin(), v.end(), [value](bool b) { return b == value; }); };
    EXPECT_TRUE(all(settingsShown(), false));
    QTest::mouseClick(&page.SettingsButton(), Qt::LeftButton);
    this->Run();
    EXPECT_TRUE(all(settingsShown(), true));
    // Pots, talk buttons and (but on Ostrel's listen strips) pan sliders stay.
    for (auto* pot : page.StripRow().template findChildren<Vt::Controls::PotControl*>())
        EXPECT_TRUE(ViewUtils::IsShown(*pot));
    for (auto* button : page.StripRow().template findChildren<Vt::Controls::MultimodeButton*>())
        EXPECT_TRUE(ViewUtils::IsShown(*button));
    QTest::mouseClick(&page.SettingsButton(), Qt::LeftButton);
    this->Run();
    EXPECT_TRUE(all(settingsShown(), false));
    // By now the settings are closed again. On Ostrel the sidetone's pan slider is hidden along
    // with them, while on the other two models the sliders stay in view.
    if (std::string(TypeParam::name) == "Ostrel")
    {
        auto* sidetone =
            page.StripRow().template findChild<Devices::Ostrel::Views::Operation::SidetoneChannel*>();
        ASSERT_NE(sidetone, nullptr);
        EXPECT_FALSE(ViewUtils::IsShown(*sidetone->Pot().PanSlider()));
    }
    else
    {
        for (auto* pan : page.StripRow().template findChildren<Vt::Controls::MicroSlider*>())
            EXPECT_TRUE(ViewUtils::IsShown(*pan));
    }
}

// Fixing the model makes this an ordinary fixture, so TEST_F can use the helpers without this->
// and reach strips that only Vennic has.
class VennicStripsTest : public CompactViewsTest<Vennic>
{
};

TEST_F(VennicStripsTest, ADualStripReadsItsMeterPointAndTheNext)
{
    auto& page = ShowPage();
    Devices::Vennic::Views::Operation::DualRxChannel* aux = nullptr;
    // Vennic has several dual strips, so the wanted one is picked by its first meter point, 12,
    // and not by its place among the children.
    for (auto* strip : page.StripRow().findChildren<Devices::Vennic::Views::Operation::DualRxChannel*>())
    {
        if (strip->ChannelVm().MeterIndex() == 12)
            aux = strip;
    }
    ASSERT_NE(aux, nullptr);
    // The other points stay zero and the two set ones differ, so a wrong index or swapped sides
    // would show. Calling UpdateMeters directly leaves capture and page visibility out of it.
    std::array<std::uint8_t, 17> peaks{};
    peaks[12] = 200;
    peaks[13] = 100;
    aux->UpdateMeters(peaks);
    EXPECT_EQ(aux->Meter()->ValueL(), 200u);
    EXPECT_EQ(aux->Meter()->ValueR(), 100u);
}

TEST_F(VennicStripsTest, ATalkButtonSendsOnAndOffAndItsModeGoesOut)
{
    auto& page = ShowPage();
    auto* talk = page.StripRow().findChild<Devices::Vennic::Views::Operation::TxChannels*>();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->Button(0).MuteSwitch(), nullptr); // PGM cannot mute itself
    ASSERT_NE(talk->Button(1).MuteSwitch(), nullptr);
    m_panel.Sent();
    auto& button = talk->Button(1).Button();
    // The press and the release each send a command, so one click gives two, on before off.
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    Run();
    const auto sent = m_panel.Sent();
    ASSERT_EQ(sent.size(), 2u);
    // {id, on or off, button, 0}
    EXPECT_EQ(sent[0], (Bytes{Vennic::Defs::Layout.commands.button, 1, 1, 0}));
    EXPECT_EQ(sent[1], (Bytes{Vennic::Defs::Layout.commands.button, 0, 1, 0}));
    // The combo box signals only a change of index, so this sends a command only because the
    // selector did not already stand at 2.
    talk->Button(1).ModeSelector().setCurrentIndex(2);
    Run();
    const auto mode = m_panel.Sent();
    ASSERT_EQ(mode.size(), 1u);
    EXPECT_EQ(mode[0][0], Vennic::Defs::Layout.commands.buttonMode);
}

} // namespace
} // namespace CompactViewTests
