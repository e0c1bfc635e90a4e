// The compact units' strips as a user meets them: their order on the page and the meter points
// their bars show after a tick, and each strip control used by hand (a switch toggled with the
// space key, a pot dragged, a pan slider wheeled) against the command the unit receives,
// framed by hand from the command table: {id, byte 1, byte 2, 0}.
#include "CompactPanelFixture.h"
#include "devices/brennic/views/operation/Strips.h"
#include "devices/ostrel/views/operation/Strips.h"
#include "devices/vennic/views/operation/PotStrips.h"
#include "devices/vennic/views/operation/TxChannels.h"
#include "vt/controls/ControlPanel.h"
#include "vt/controls/Dial.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/PointerDriver.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace CompactViewTests
{
namespace
{

using Vt::Controls::ControlPanel;
using Vt::Device::ViewModels::ToViewId;
using Vt::Device::ViewModels::ViewType;

// A model's page made by its view factory, shown in a window of its own.
template <typename TModel> class ShownPage
{
public:
    // The dispatcher is the test's UI queue.
    explicit ShownPage(Platform::ManualDispatcher& dispatcher, const Bytes& uiReport = {})
        : m_dispatcher(dispatcher)
    {
        if (!uiReport.empty())
            panel.Report(4, uiReport);
        QWidget* view = panel.views->CreateView(ToViewId(ViewType::OperatingFunction));
        page = dynamic_cast<typename TModel::Page*>(view);
        view->setParent(&window);
        window.resize(1400, 700);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Run();
    }
    void Run()
    {
        m_dispatcher.RunAll();
        RunDeferredDeletes();
    }

    // The strips of the row, left to right as they stand on screen.
    std::vector<ControlPanel*> Strips() const
    {
        std::vector<ControlPanel*> strips;
        for (QObject* child : page->StripRow().children())
        {
            if (auto* strip = qobject_cast<ControlPanel*>(child))
                strips.push_back(strip);
        }
        std::sort(strips.begin(), strips.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        return strips;
    }

    CompactPanel<TModel> panel;
    QWidget window;
    typename TModel::Page* page = nullptr;

private:
    Platform::ManualDispatcher& m_dispatcher;
};

// Meter point i reads level 55 + 10 i (its byte is 255 minus the level), so a bar's value names
// the point it shows.
StatusBlock CountingMeters()
{
    StatusBlock block;
    for (std::size_t i = 0; i < 17; ++i)
        block.Meter(i, static_cast<std::uint8_t>(200 - 10 * i));
    return block;
}

std::string PointOf(std::uint32_t level)
{
    return level < 55 || (level - 55) % 10 != 0 ? "?" + std::to_string(level)
                                                : std::to_string((level - 55) / 10);
}

// "caption", "caption 8" (one bar at point 8) or "caption 12+13" (two bars).
template <typename TModel> std::vector<std::string> OnScreen(ShownPage<TModel>& shown)
{
    shown.panel.Status(CountingMeters());
    shown.Run();
    shown.page->Update();
    std::vector<std::string> seen;
    for (ControlPanel* strip : shown.Strips())
    {
        std::string text = strip->Caption().toString().toStdString();
        if (auto* meter = strip->findChild<Vt::Controls::BarMeter*>())
        {
            text += " " + PointOf(meter->ValueL());
            if (meter->IsStereo())
                text += "+" + PointOf(meter->ValueR());
        }
        seen.push_back(text);
    }
    seen.push_back("mic " + PointOf(shown.page->MicInputSettings().Meter().ValueL()));
    return seen;
}

class CompactPageOrderTest : public TestSupport::UiThreadFixture
{
};

TEST_F(CompactPageOrderTest, VennicShowsTalkSidetoneTheFourCuesThenAuxBackgroundAndMasterWithTheirPoints)
{
    ShownPage<Vennic> shown(*m_dispatcher);
    ASSERT_NE(shown.page, nullptr);
    EXPECT_EQ(OnScreen(shown),
              (std::vector<std::string>{"Talk", "Sidetone", "PGM 8", "TB 1 9", "TB 2 10", "TB 3 11",
                                        "Aux 1-2 12+13", "IS 14+15", "Master 2+3", "mic 16"}));
}

TEST_F(CompactPageOrderTest, OstrelShowsTheTalkStripsThenTheListenStripsThenSidetoneWithTheirPoints)
{
    ShownPage<Ostrel> shown(*m_dispatcher);
    ASSERT_NE(shown.page, nullptr);
    EXPECT_EQ(OnScreen(shown),
              (std::vector<std::string>{"PGM 0", "TB 2", "Cue 8", "FB 9", "Sidetone", "mic 16"}));
}

// A strip control and what a user does with it.
enum class Part
{
    Limit,   // the limit switch of the strip's pot group `which`
    Pot,     // that pot dragged to volume 100
    Pan,     // that pan slider wheeled one step right
    PgmMute, // the PGM-mute switch of talk button `which` (Vennic)
    Solo,    // the solo switch (Ostrel's talk strips)
};

struct StripCase
{
    const char* model;
    const char* strip; // the caption, or "#n" for the n-th strip from the left
    Part part;
    int which;
    Bytes uiReport; // the unit's Ui report before the case; empty: all zero
    Bytes command;
};

void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << c.model << " " << c.strip << " " << static_cast<int>(c.part) << " " << c.which;
}

Bytes VennicPgmMutes(std::uint8_t mask)
{
    Bytes report(24, 0);
    report[20] = mask;
    return report;
}

// Command ids: Vennic and Ostrel PotVolume 8, PotPan 9, PgmMuteEnable/ButtonLink 12, PotMode 13;
// Brennic PotVolume 12, PotPan 13, PotMode 16. Pots: Vennic cues 0-3, Hp 4, Sidetone 5, Aux 6,
// Background 7; Ostrel Cue 0, FB 1, sidetone 2, sidetone pan 3; Brennic talk 0-3, Hp 4,
// Sidetone 5, Chime 6.
const StripCase cStripCases[] = {
    {"Vennic", "TB 1", Part::Limit, 0, {}, {13, 1, 1, 0}},
    {"Vennic", "Sidetone", Part::Limit, 0, {}, {13, 5, 1, 0}},
    {"Vennic", "IS", Part::Limit, 0, {}, {13, 7, 1, 0}},
    {"Vennic", "Master", Part::Limit, 0, {}, {13, 4, 1, 0}},
    {"Vennic", "TB 2", Part::Pot, 0, {}, {8, 100, 2, 0}},
    {"Vennic", "Aux 1-2", Part::Pan, 0, {}, {9, 1, 6, 0}},
    {"Vennic", "Talk", Part::PgmMute, 2, {}, {12, 2, 1, 0}},
    {"Vennic", "Talk", Part::PgmMute, 3, VennicPgmMutes(0x08), {12, 3, 0, 0}},
    {"Ostrel", "Cue", Part::Limit, 0, {}, {13, 0, 1, 0}},
    {"Ostrel", "FB", Part::Limit, 0, {}, {13, 1, 1, 0}},
    {"Ostrel", "Sidetone", Part::Limit, 0, {}, {13, 2, 1, 0}},
    {"Ostrel", "FB", Part::Pot, 0, {}, {8, 100, 1, 0}},
    {"Ostrel", "Sidetone", Part::Pan, 0, {}, {9, 1, 3, 0}},
    {"Ostrel", "PGM", Part::Solo, 0, {}, {12, 0, 1, 0}},
    {"Ostrel", "TB", Part::Solo, 0, {}, {12, 1, 1, 0}},
    {"Brennic", "#1", Part::Limit, 0, {}, {16, 1, 1, 0}},
    {"Brennic", "#2", Part::Pot, 0, {}, {12, 100, 2, 0}},
    {"Brennic", "Headphones", Part::Pot, 0, {}, {12, 100, 5, 0}},
    {"Brennic", "Headphones", Part::Pot, 1, {}, {12, 100, 6, 0}},
    {"Brennic", "Headphones", Part::Pot, 2, {}, {12, 100, 4, 0}},
    {"Brennic", "Headphones", Part::Pan, 0, {}, {13, 1, 5, 0}},
    {"Brennic", "Headphones", Part::Pan, 1, {}, {13, 1, 6, 0}},
    {"Brennic", "Headphones", Part::Pan, 2, {}, {13, 1, 4, 0}},
    {"Brennic", "Headphones", Part::Limit, 0, {}, {16, 5, 1, 0}},
    {"Brennic", "Headphones", Part::Limit, 1, {}, {16, 6, 1, 0}},
    {"Brennic", "Headphones", Part::Limit, 2, {}, {16, 4, 1, 0}},
};

ControlPanel* FindStrip(const std::vector<ControlPanel*>& strips, const std::string& name)
{
    if (name.starts_with('#'))
    {
        const auto at = static_cast<std::size_t>(std::stoi(name.substr(1)));
        return at < strips.size() ? strips[at] : nullptr;
    }
    for (ControlPanel* strip : strips)
    {
        if (strip->Caption().toString().toStdString() == name)
            return strip;
    }
    return nullptr;
}

// The strip's pot groups, left to right.
std::vector<Cu::Views::Operation::PotGroup*> PotGroups(QWidget& strip)
{
    auto found = strip.findChildren<Cu::Views::Operation::PotGroup*>();
    std::vector<Cu::Views::Operation::PotGroup*> groups(found.begin(), found.end());
    std::sort(groups.begin(), groups.end(),
              [&strip](auto* a, auto* b)
              { return a->mapTo(&strip, QPoint()).x() < b->mapTo(&strip, QPoint()).x(); });
    return groups;
}

// Drags the knob from where it stands to the angle of volume 100 of 0-127.
void DragTo100(Vt::Controls::PotControl& pot)
{
    auto* dial = pot.findChild<Vt::Controls::Dial*>(QLatin1String(Vt::Controls::PotControl::PART_Dial));
    ASSERT_NE(dial, nullptr);
    auto* knob = dial->findChild<QWidget*>(QStringLiteral("knob"));
    ASSERT_NE(knob, nullptr);
    const double angle100 = dial->Minimum() + 100 * (dial->Maximum() - dial->Minimum()) / 127.0;
    Vt::Controls::Testing::PointerDriver pointer(*knob);
    pointer.Press(dial->PointOf(dial->Value(), 0.9));
    pointer.Move(dial->PointOf(angle100, 0.9));
    pointer.Release(dial->PointOf(angle100, 0.9));
}

void WheelRight(QWidget& w)
{
    const QPointF at(w.width() / 2.0, w.height() / 2.0);
    QWheelEvent event(at, w.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

class CompactStripControlsTest : public TestSupport::UiThreadFixture,
                                 public ::testing::WithParamInterface<StripCase>
{
protected:
    template <typename TModel> void Use()
    {
        const StripCase& c = GetParam();
        ShownPage<TModel> shown(*m_dispatcher, c.uiReport);
        ASSERT_NE(shown.page, nullptr);
        // The switches show with the strips' settings.
        QTest::mouseClick(&shown.page->SettingsButton(), Qt::LeftButton);
        shown.Run();
        ASSERT_TRUE(shown.panel.Sent().empty()) << "what the report shows is not sent back";
        ControlPanel* strip = FindStrip(shown.Strips(), c.strip);
        ASSERT_NE(strip, nullptr) << c.strip;
        const auto groups = PotGroups(*strip);
        QCheckBox* toggle = nullptr;
        switch (c.part)
        {
        case Part::Limit:
            ASSERT_LT(static_cast<std::size_t>(c.which), groups.size());
            toggle = &groups[c.which]->LimitSwitch();
            break;
        case Part::Pot:
            ASSERT_LT(static_cast<std::size_t>(c.which), groups.size());
            DragTo100(groups[c.which]->Pot());
            break;
        case Part::Pan:
            ASSERT_LT(static_cast<std::size_t>(c.which), groups.size());
            ASSERT_NE(groups[c.which]->PanSlider(), nullptr);
            ASSERT_TRUE(groups[c.which]->PanSlider()->isVisible());
            WheelRight(*groups[c.which]->PanSlider());
            break;
        case Part::PgmMute:
        {
            auto* talk = qobject_cast<Devices::Vennic::Views::Operation::TxChannels*>(strip);
            ASSERT_NE(talk, nullptr);
            toggle = talk->Button(static_cast<std::size_t>(c.which)).MuteSwitch();
            break;
        }
        case Part::Solo:
        {
            auto* talk = qobject_cast<Devices::Ostrel::Views::Operation::TxChannel*>(strip);
            ASSERT_NE(talk, nullptr);
            toggle = &talk->SoloSwitch();
            break;
        }
        }
        if (toggle)
        {
            ASSERT_TRUE(toggle->isVisible());
            QTest::keyClick(toggle, Qt::Key_Space);
        }
        shown.Run();
        EXPECT_EQ(shown.panel.Sent(), (std::vector<Bytes>{c.command}));
    }
};

TEST_P(CompactStripControlsTest, TheControlSendsItsCommandForItsOwnPotOrButton)
{
    const std::string model = GetParam().model;
    if (model == "Vennic")
        Use<Vennic>();
    else if (model == "Ostrel")
        Use<Ostrel>();
    else
        Use<Brennic>();
}

std::string CaseName(const ::testing::TestParamInfo<StripCase>& info)
{
    static constexpr const char* cParts[] = {"Limit", "Pot", "Pan", "PgmMute", "Solo"};
    std::string strip;
    for (const char c : std::string(info.param.strip))
    {
        if (std::isalnum(static_cast<unsigned char>(c)))
            strip += c;
    }
    return std::string(info.param.model) + "_" + strip + "_" + cParts[static_cast<int>(info.param.part)] +
           std::to_string(info.param.which);
}

INSTANTIATE_TEST_SUITE_P(Strips, CompactStripControlsTest, ::testing::ValuesIn(cStripCases), CaseName);

} // namespace
} // namespace CompactViewTests
