/*
 * Checks a button whose mode decides what a press and a release do to its on/off state. Time comes
 * from a manual clock that the tests advance themselves, so hold times and repeats are exact and
 * need no real waiting. Run plays a short script of presses, waits and key strokes and returns the
 * events raised meanwhile; other tests drive the pointer directly. The fixture's subscription
 * collects the events in m_events, which has to be cleared when set-up steps have raised some.
 */
#include "vt/controls/MultimodeButton.h"

#include "vt/controls/Shape.h"
#include "vt/controls/Utils.h"

#include "PointerDriver.h"
#include "support/ManualClock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Vt::Controls
{
namespace
{

using Testing::PointerDriver;

class MultimodeButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both the time and the ticks come from m_clock, so a hold gets longer or a repeat falls
        // due only through Advance.
        m_button.SetClock(m_clock, m_clock.TickSource());
        m_button.SetId(7);
        m_button.resize(80, 30);
        m_subscription = m_button.OnChanged.Subscribe(
            [this](std::int32_t id, bool state)
            {
                EXPECT_EQ(id, 7);
                m_events.push_back(state);
            });
        m_button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_button));
    }

    // Runs a script of steps: "P" press, "R" release, "Wn" wait n ms, "K"/"k" space key
    // down/up. Returns the events raised by it.
    std::vector<bool> Run(const std::string& script)
    {
        // Events of earlier steps are dropped, so the result holds only what the script raised.
        // The button itself is not reset: a press at the end of one script can be released by the
        // next.
        m_events.clear();
        PointerDriver pointer(m_button);
        const QPointF inside(40, 15);
        std::size_t i = 0;
        while (i < script.size())
        {
            const char step = script[i++];
            if (step == ' ')
                continue;
            if (step == 'P')
                pointer.Press(inside);
            else if (step == 'R')
                pointer.Release(inside);
            else if (step == 'K')
                QTest::keyPress(&m_button, Qt::Key_Space);
            else if (step == 'k')
                QTest::keyRelease(&m_button, Qt::Key_Space);
            else if (step == 'W')
            {
                std::size_t end = i;
                // The cast keeps a negative char out of isdigit, where it would be undefined
                // behaviour. At least one digit must follow the W, as stoul throws on an empty
                // string.
                while (end < script.size() && std::isdigit(static_cast<unsigned char>(script[end])))
                    ++end;
                m_clock.Advance(static_cast<std::uint32_t>(std::stoul(script.substr(i, end - i))));
                i = end;
            }
        }
        return std::exchange(m_events, {});
    }

    // Declared before the button and therefore destroyed after it, so the button does not outlive
    // this clock.
    Platform::ManualClock m_clock{1000};
    MultimodeButton m_button{QStringLiteral("TALK")};
    Vt::Lib::Subscription m_subscription;
    std::vector<bool> m_events;
};

using Events = std::vector<bool>;

TEST_F(MultimodeButtonTest, ModesFollowThePressReleaseTable)
{
    struct Case
    {
        ButtonMode mode;
        Events onModeSet;
        std::string script;
        Events events;
        bool finalState;
    };
    // The Intelligent cases fix the border of the hold rule: released after 999 ms the button
    // stays on, after 1000 ms it goes off as in Momentary. Cough is the reverse of Momentary: on
    // at rest and off while pressed.
    const Case cases[] = {
        {ButtonMode::Momentary, {}, "P W300 R", {true, false}, false},
        {ButtonMode::Momentary, {}, "K k", {true, false}, false},
        {ButtonMode::Intelligent, {}, "P W300 R", {true}, true},
        {ButtonMode::Intelligent, {}, "P W300 R P W300 R", {true, false}, false},
        {ButtonMode::Intelligent, {}, "P W1500 R", {true, false}, false},
        {ButtonMode::Intelligent, {}, "P W999 R", {true}, true},
        {ButtonMode::Intelligent, {}, "P W1000 R", {true, false}, false},
        {ButtonMode::Intelligent, {}, "K W1200 k", {true, false}, false},
        {ButtonMode::Latching, {}, "P W2000 R", {true}, true},
        {ButtonMode::Latching, {}, "P R P R", {true, false}, false},
        {ButtonMode::Cough, {true}, "P", {false}, false},
        {ButtonMode::Cough, {true}, "P W5000 R", {false, true}, true},
        {ButtonMode::AlwaysOn, {true}, "P R P R", {}, true},
        {ButtonMode::AlwaysOff, {}, "P R P R", {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script + " in mode " + std::to_string(static_cast<int>(c.mode)));
        // AlwaysOff forces the state to false, so a case that ended on does not leak into the
        // next. Events of this reset are cleared before the mode under test is set.
        m_button.SetMode(ButtonMode::AlwaysOff);
        m_events.clear();
        m_button.SetMode(c.mode);
        EXPECT_EQ(m_events, c.onModeSet);
        EXPECT_EQ(Run(c.script), c.events);
        EXPECT_EQ(m_button.State(), c.finalState);
        // A script that ends in a press would leave the button held for the next case.
        if (c.script.back() == 'P')
            Run("R");
    }
}

TEST_F(MultimodeButtonTest, ChangingTheModeSetsTheStateItGives)
{
    m_button.SetMode(ButtonMode::Cough);
    ASSERT_TRUE(m_button.State());
    m_events.clear();
    m_button.SetMode(ButtonMode::Latching);
    EXPECT_TRUE(m_button.State());
    EXPECT_TRUE(m_events.empty()) << "Latching keeps the state";
    m_button.SetMode(ButtonMode::Momentary);
    EXPECT_FALSE(m_button.State());
    EXPECT_EQ(m_events, Events{false});

    m_events.clear();
    // 9 is no mode the button knows. SetState still works in it, and its event is cleared before
    // the run.
    m_button.SetMode(static_cast<ButtonMode>(9));
    m_button.SetState(true);
    m_events.clear();
    EXPECT_EQ(Run("P R"), Events{}) << "an unknown mode leaves the state alone";
    EXPECT_TRUE(m_button.State());
}

TEST_F(MultimodeButtonTest, WritingTheStateRaisesOnlyRealChanges)
{
    m_button.SetState(true);
    m_button.SetState(true);
    m_button.SetState(false);
    EXPECT_EQ(m_events, (Events{true, false}));
}

TEST_F(MultimodeButtonTest, HoldRuleSurvivesTheTickCounterWrapping)
{
    Platform::ManualClock wrapping(0xFFFFFF00u);
    m_button.SetClock(wrapping, wrapping.TickSource());
    m_button.SetMode(ButtonMode::Intelligent);
    m_events.clear();
    PointerDriver pointer(m_button);
    pointer.Press({40, 15});
    // 0xFFFFFF00 + 0x200 wraps to 0x100. Unsigned subtraction still gives 0x200, below the limit
    // of 1000 ms, whereas comparing the two tick values directly would take the release for the
    // earlier one.
    wrapping.Advance(0x200); // 512 ms, across the wrap
    pointer.Release({40, 15});
    EXPECT_TRUE(m_button.State()) << "a short press across the wrap still latches";
    m_button.SetState(false);
    pointer.Press({40, 15});
    wrapping.Advance(1200);
    pointer.Release({40, 15});
    EXPECT_FALSE(m_button.State());
    // The local clock ends with this test while the fixture's button lives on, so the button gets
    // m_clock back first.
    m_button.SetClock(m_clock, m_clock.TickSource());
}

TEST_F(MultimodeButtonTest, RepeatAnnouncesOnEveryHalfSecondWhileOn)
{
    m_button.SetIsRepeatingProperty(true);
    // On at 0 ms, repeated at 500 and 1000, off with the release at 1200: three times true, then
    // false.
    EXPECT_EQ(Run("P W1200 R"), (Events{true, true, true, false}));
    EXPECT_EQ(Run("W2000"), Events{}) << "off: no more repeats";

    m_button.SetMode(ButtonMode::Latching);
    // Once latched, the button repeats at 500 and 1000 ms without being held; the second press
    // ends the repeats.
    EXPECT_EQ(Run("P R W1000 P R W1000"), (Events{true, true, true, false}));

    m_button.SetIsRepeatingProperty(false);
    EXPECT_EQ(Run("P R W1500"), Events{true});
}

TEST_F(MultimodeButtonTest, ReleaseOutsideTheButtonIsARelease)
{
    PointerDriver pointer(m_button);
    m_events.clear();
    pointer.Press({40, 15});
    // x = 200 is beyond the 80 pixel wide button, but the held button keeps the pointer grabbed,
    // so the move still arrives.
    pointer.Move({200, 15});
    EXPECT_EQ(m_events, (Events{true, false})) << "dragging off a momentary button releases it";
    pointer.Release({200, 15});
    EXPECT_EQ(m_events, (Events{true, false}));
    EXPECT_EQ(Run("P R"), (Events{true, false})) << "and the next press is a press";
}

TEST_F(MultimodeButtonTest, LedShowsItsOwnStateOnly)
{
    Platform::ManualClock clock;
    MultimodeButton button;
    // The test needs a button of its own that has not been shown yet, as the fixture's is already
    // loaded.
    button.SetClock(clock, clock.TickSource());
    button.SetLedState(true);
    auto* led = Utils::FindChild<Shape>(&button, QStringLiteral("PART_Led"));
    ASSERT_NE(led, nullptr);
    button.SetLedBrush(QBrush(Qt::green));
    EXPECT_NE(led->Fill().color(), QColor(Qt::green)) << "brushes wait for the load";

    button.show();
    EXPECT_TRUE(led->isVisible()) << "the state given before loading shows once loaded";
    EXPECT_EQ(led->Fill().color(), QColor(Qt::green));
    button.SetLedStrokeBrush(QBrush(Qt::red));
    button.SetLedStrokeThickness(2.0);
    EXPECT_EQ(led->Stroke().color(), QColor(Qt::red));
    EXPECT_EQ(led->StrokeThickness(), 2.0);
    button.SetLedState(false);
    EXPECT_FALSE(led->isVisible());
    EXPECT_FALSE(button.State());
}

TEST_F(MultimodeButtonTest, WorksWithoutAnLed)
{
    delete Utils::FindChild(&m_button, QStringLiteral("PART_Led"));
    m_button.hide();
    m_button.show();
    m_button.SetLedState(true);
    m_button.SetLedBrush(QBrush(Qt::green));
    EXPECT_EQ(Run("P R"), (Events{true, false}));
}

TEST_F(MultimodeButtonTest, UnloadedButtonIgnoresInputUntilLoadedAgain)
{
    m_button.SetIsRepeatingProperty(true);
    m_button.SetMode(ButtonMode::Latching);
    EXPECT_EQ(Run("P R"), Events{true});
    m_button.OnUnloaded();
    // On a loaded button that is on, 1500 ms would bring three repeats.
    EXPECT_EQ(Run("W1500 P R"), Events{}) << "no clicks and no repeats while unloaded";
    EXPECT_TRUE(m_button.State());
    m_button.OnLoaded();
    m_button.OnLoaded(); // a second load must not double the handlers
    // With doubled handlers one click could toggle twice; the single false rules that out.
    EXPECT_EQ(Run("P R"), Events{false});
    EXPECT_EQ(Run("P R W500"), (Events{true, true}));
}

} // namespace
} // namespace Vt::Controls
