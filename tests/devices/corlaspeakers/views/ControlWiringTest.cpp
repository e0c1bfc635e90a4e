// Every settings control of a speaker's panel, used as a user uses it (a list entry picked in its
// open list, a switch toggled with the space key, the slider turned by the wheel), against the
// command the speaker receives, framed by hand from the command table: {id, byte 1, byte 2, 0}.
#include "SpeakerPanelFixture.h"
#include "devices/corlaspeakers/viewmodels/ViewType.h"
#include "devices/corlaspeakers/views/operation/Function.h"
#include "devices/corlaspeakers/views/operation/Strip.h"
#include "devices/corlaspeakers/views/speakersettings/Function.h"
#include "vt/controls/MicroSlider.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace CorlaTests
{
namespace
{

using Vt::Device::ViewModels::ToViewId;
namespace Ops = Devices::CorlaSpeakers::Views::Operation;

// Where the control lives: the settings of the CH 2 strip, of the "3-4" mix strip, of the output
// strip, or the speaker settings page.
enum class Place
{
    Ch2,
    Mix34,
    Output,
    Page
};

enum class Action
{
    Pick, // the list entry at `index`
    Toggle,
    WheelUp,
};

struct ControlCase
{
    const char* control; // the control's object name
    Place place;
    Action action;
    int index;
    Bytes command;
};

// The speaker as it stands before each case (report offsets): P1 CH 1, P2 CH 2, P3 CH 3, solo dim
// 1, minimum solo 1, CH 2 delayed 5 ms, meter mode 0, boost 0, limit 0, minimum volume 1, lineup
// 0, power save 2, every mix selectable, no speech filter, brightness 40, group 3, EQ type 1,
// every flag off.
ReportBytes Standing()
{
    return ReportBytes()
        .Priorities(1 | 2 << 3 | 3 << 6)
        .EqTypes(1)
        .At(10, 1)
        .At(11, 1)
        .At(17, 5)
        .At(24, 1)
        .At(26, 2)
        .At(28, 0xFF)
        .At(30, 40)
        .At(31, 3);
}

const ControlCase cControls[] = {
    // CH 2's settings: delay in ms, speech filter of channel 1, enable of mix type 2.
    {"delay", Place::Ch2, Action::Pick, 7, {7, 1, 35, 0}},
    {"filter", Place::Ch2, Action::Toggle, 0, {9, 1, 1, 0}},
    {"enable", Place::Ch2, Action::Toggle, 0, {6, 2, 0, 0}},
    // The "3-4" mix (mix type 6).
    {"enable", Place::Mix34, Action::Toggle, 0, {6, 6, 0, 0}},
    // The output's lists, each its own command with the chosen index.
    {"minVolume", Place::Output, Action::Pick, 4, {15, 4, 0, 0}},
    {"volumeLimit", Place::Output, Action::Pick, 2, {16, 2, 0, 0}},
    {"volumeBoost", Place::Output, Action::Pick, 3, {17, 3, 0, 0}},
    // The speaker settings page: priority n is byte 1 = n - 1, the channel number in byte 2.
    {"priority1", Place::Page, Action::Pick, 4, {10, 0, 4, 0}},
    {"priority2", Place::Page, Action::Pick, 4, {10, 1, 4, 0}},
    {"priority3", Place::Page, Action::Pick, 4, {10, 2, 4, 0}},
    {"minSolo", Place::Page, Action::Pick, 3, {12, 3, 0, 0}},
    {"soloDim", Place::Page, Action::Pick, 4, {11, 4, 0, 0}},
    {"meterMode", Place::Page, Action::Pick, 2, {27, 2, 0, 0}},
    {"passwordEnable", Place::Page, Action::Toggle, 0, {23, 1, 0, 0}},
    {"brightness", Place::Page, Action::WheelUp, 0, {28, 41, 0, 0}},
    {"darkMode", Place::Page, Action::Toggle, 0, {25, 1, 0, 0}},
    {"frontButton", Place::Page, Action::Toggle, 0, {21, 1, 0, 0}},
    {"frontPot", Place::Page, Action::Toggle, 0, {20, 1, 0, 0}},
    {"lineup", Place::Page, Action::Pick, 2, {13, 2, 0, 0}},
    {"eqType", Place::Page, Action::Pick, 3, {18, 0, 3, 0}},
    {"lfCut", Place::Page, Action::Toggle, 0, {19, 1, 0, 0}},
    {"phaseInvert", Place::Page, Action::Toggle, 0, {32, 1, 0, 0}},
    {"speakerGroup", Place::Page, Action::Pick, 7, {29, 7, 0, 0}},
    {"powerSave", Place::Page, Action::Pick, 5, {26, 5, 0, 0}},
};

void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.control;
}

// Opens the list and clicks the entry, as a user picks one.
void Pick(QComboBox& list, int index)
{
    list.showPopup();
    QAbstractItemView* view = list.view();
    const QModelIndex entry = view->model()->index(index, list.modelColumn());
    view->scrollTo(entry);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(entry).center());
}

void WheelUp(QWidget& w)
{
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

class ControlWiringTest : public ::testing::TestWithParam<std::tuple<ModelCase, ControlCase>>
{
protected:
    const ControlCase& Case() const { return std::get<1>(GetParam()); }

    // The widget the case's control sits in, shown with the speaker standing as above.
    QWidget& Show()
    {
        panel.Report(Standing());
        if (Case().place == Place::Page)
        {
            m_window.reset(
                panel.views->CreateView(Devices::CorlaSpeakers::ViewModels::ViewType::SpeakerSettings));
            m_window->resize(900, 500);
            m_window->show();
            panel.Settle();
            return *m_window;
        }
        m_window.reset(
            panel.views->CreateView(ToViewId(Vt::Device::ViewModels::ViewType::OperatingFunction)));
        auto* page = qobject_cast<Ops::Function*>(m_window.get());
        EXPECT_NE(page, nullptr);
        m_window->resize(1100, 700);
        m_window->show();
        panel.Settle();
        const std::size_t strip = Case().place == Place::Ch2 ? 1 : Case().place == Place::Mix34 ? 5 : 7;
        Ops::Strip& shown = *page->Strips().at(strip);
        QTest::mouseClick(&shown.SettingsButton(), Qt::LeftButton);
        panel.Settle();
        EXPECT_NE(shown.SettingsView(), nullptr);
        return shown.SettingsView() ? *shown.SettingsView() : *m_window;
    }

    SpeakerPanel panel{std::get<0>(GetParam())};
    std::unique_ptr<QWidget> m_window;
};

TEST_P(ControlWiringTest, TheControlSendsItsOwnCommandWithTheValueChosen)
{
    QWidget& view = Show();
    auto* control = view.findChild<QWidget*>(QLatin1String(Case().control));
    ASSERT_NE(control, nullptr) << Case().control;
    ASSERT_TRUE(control->isVisible());
    ASSERT_TRUE(panel.Sent().empty()) << "what the report shows is not sent back";

    switch (Case().action)
    {
    case Action::Pick:
    {
        auto* list = qobject_cast<QComboBox*>(control);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->count(), Case().index);
        Pick(*list, Case().index);
        EXPECT_EQ(list->currentIndex(), Case().index);
        break;
    }
    case Action::Toggle:
    {
        auto* toggle = qobject_cast<QCheckBox*>(control);
        ASSERT_NE(toggle, nullptr);
        QTest::keyClick(toggle, Qt::Key_Space);
        break;
    }
    case Action::WheelUp:
        ASSERT_NE(qobject_cast<Vt::Controls::MicroSlider*>(control), nullptr);
        WheelUp(*control);
        break;
    }
    EXPECT_EQ(panel.Sent(), (std::vector<Bytes>{Case().command}));
}

std::string CaseName(const ::testing::TestParamInfo<ControlWiringTest::ParamType>& info)
{
    static constexpr const char* cPlaces[] = {"Ch2", "Mix34", "Output", "Page"};
    const ControlCase& c = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).name) + "_" + cPlaces[static_cast<int>(c.place)] + "_" +
           c.control;
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlWiringTest,
                         ::testing::Combine(::testing::ValuesIn(cModels), ::testing::ValuesIn(cControls)),
                         CaseName);

} // namespace
} // namespace CorlaTests
