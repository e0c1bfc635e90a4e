/*
 * Drives an InputControl, which joins a combo box for the input mode with a pot for the value,
 * through its public setters and through its inner widgets. The fixture gives items, value and
 * mode before the control is shown, and a test calls Load when it needs the children built and
 * visible. Value events are collected in m_events and mode changes are watched with a signal spy,
 * so a test can tell the two kinds apart.
 */
#include "vt/controls/InputControl.h"

#include "vt/controls/Dial.h"
#include "vt/controls/Utils.h"

#include "vt/common/LinearFormatter.h"

#include "PointerDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace Vt::Controls
{
namespace
{

using Testing::PointerDriver;
using Events = std::vector<std::pair<int, int>>;

class InputControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_input.SetItems({QStringLiteral("Mic"), QStringLiteral("Line"), QStringLiteral("Hi-Z")});
        m_input.SetValue(4);
        m_input.SetInputModeProperty(2);
        // Subscribed last, so m_events holds just what happens after the set-up.
        m_subscription =
            m_input.OnValueChanged.Subscribe([this](int id, int index) { m_events.emplace_back(id, index); });
    }

    void Load()
    {
        m_input.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_input));
    }

    // Looks the field up by its part name at each call, so the result reflects the pot's present
    // children.
    QLineEdit* Edit() const
    {
        return Utils::FindChild<QLineEdit>(&m_input.Pot(), QString::fromLatin1(PotControl::PART_ValueEdit));
    }

    InputControl m_input;
    Vt::Lib::Subscription m_subscription;
    Events m_events;
};

TEST_F(InputControlTest, LoadingBuildsTheChildrenWithTheSettings)
{
    EXPECT_EQ(m_input.Items(),
              (QStringList{QStringLiteral("Mic"), QStringLiteral("Line"), QStringLiteral("Hi-Z")}));
    EXPECT_EQ(m_input.InputMode(), 2) << "filling the items is no choice";
    EXPECT_FALSE(m_input.IsReady());
    Load();
    EXPECT_TRUE(m_input.IsReady());
    EXPECT_EQ(m_input.Combo().currentIndex(), 2);
    EXPECT_EQ(m_input.Combo().width(), 70);
    EXPECT_EQ(m_input.Pot().Value(), 4);
    EXPECT_EQ(Edit()->text(), QStringLiteral("4.0"))
        << "a value set before loading shows once the pot is ready";
    EXPECT_TRUE(Edit()->isVisible());
    auto* unit = Utils::FindChild<QLabel>(&m_input.Pot(), QString::fromLatin1(PotControl::PART_UnitText));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), QStringLiteral("dB"));
    EXPECT_NE(Utils::FindChild(&m_input.Pot(), QString::fromLatin1(PotControl::PART_MaximumText)), nullptr);
    EXPECT_LT(m_input.Combo().geometry().bottom(), m_input.Pot().geometry().top())
        << "the mode sits above the pot";
    EXPECT_TRUE(m_events.empty());
}

TEST_F(InputControlTest, SelectionAndInputModeStayInStep)
{
    Load();
    QSignalSpy modes(&m_input, &InputControl::InputModeChanged);
    // Changing the index from code emits the same index signal as a pick in the list, so it can
    // stand for the user.
    m_input.Combo().setCurrentIndex(1); // the user's choice
    EXPECT_EQ(m_input.InputMode(), 1);
    ASSERT_EQ(modes.count(), 1);
    EXPECT_EQ(modes.at(0).at(0).toInt(), 1);

    m_input.SetInputModeProperty(0); // from the view model
    EXPECT_EQ(m_input.Combo().currentIndex(), 0);
    // A mode set from outside is signalled as well, which makes two in total.
    EXPECT_EQ(modes.count(), 2);

    // Mode 7 with three items clears the selection. The index of -1 must not be written back as
    // the mode, or the 7 would be lost.
    m_input.SetInputModeProperty(7); // outside the items: no selection, the mode stays
    EXPECT_EQ(m_input.Combo().currentIndex(), -1);
    EXPECT_EQ(m_input.InputMode(), 7);
    m_input.SetInputModeProperty(-1);
    EXPECT_EQ(m_input.Combo().currentIndex(), -1);
    EXPECT_TRUE(m_events.empty()) << "mode changes are no value events";
}

TEST_F(InputControlTest, TurningThePotRaisesTheValueEvent)
{
    Load();
    auto* dial = Utils::FindChild<Dial>(&m_input.Pot(), QString::fromLatin1(PotControl::PART_Dial));
    auto* knob = Utils::FindChild(dial, QStringLiteral("knob"));
    PointerDriver pointer(*knob);
    // Splits the dial's range into ten steps, so step 4 is where the value 4 stands and step 7 is
    // the target.
    const double perStep = (dial->Maximum() - dial->Minimum()) / 10.0;
    pointer.Press(dial->PointOf(dial->Minimum() + 4 * perStep));
    pointer.Move(dial->PointOf(dial->Minimum() + 7 * perStep));
    pointer.Release(dial->PointOf(dial->Minimum() + 7 * perStep));
    ASSERT_FALSE(m_events.empty());
    // The last event is compared, since a drag may raise several on its way to 7.
    EXPECT_EQ(m_events.back(), std::make_pair(0, 7)) << "the inner pot's own Id";
}

TEST_F(InputControlTest, FormatterChangesAfterLoadingActAtOnce)
{
    Load();
    // The value 4 is kept and only its display changes: 4 * 1.0 - 10.0 shows as "-6.0", and the
    // maximum 60 as "50.0".
    m_input.SetPotFormatter(std::make_shared<Vt::Common::LinearFormatter>(0, 60, 1.0, -10.0, false, "F1"));
    auto* maximum =
        Utils::FindChild<QLabel>(&m_input.Pot(), QString::fromLatin1(PotControl::PART_MaximumText));
    EXPECT_EQ(maximum->text(), QStringLiteral("50.0"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("-6.0"));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(InputControlTest, UnloadingStopsFollowingTheSelection)
{
    Load();
    // Called directly, so the control stays visible and just its link to the combo box is cut:
    // index 0 does not reach the mode.
    m_input.OnUnloaded();
    m_input.Combo().setCurrentIndex(0);
    EXPECT_EQ(m_input.InputMode(), 2);
    m_input.OnLoaded();
    // Index 1 differs from the mode 2 and from the 0 picked while unloaded, so the combo box
    // signals a change whichever of them it shows after loading.
    m_input.Combo().setCurrentIndex(1);
    EXPECT_EQ(m_input.InputMode(), 1);
}

TEST_F(InputControlTest, VerticalLayoutPutsTheModeLeftOfThePot)
{
    // A control of its own, because the fixture's already has a mode and the last check needs one
    // without.
    InputControl input;
    input.SetOrientation(Qt::Vertical);
    input.SetItems({QStringLiteral("Mic"), QStringLiteral("Line")});
    input.show();
    EXPECT_LT(input.Combo().geometry().right(), input.Pot().geometry().left());
    EXPECT_EQ(input.Combo().currentIndex(), -1) << "no mode given: no selection";
}

} // namespace
} // namespace Vt::Controls
