/*
 * Tests a rotary control that ties a dial, a formatter and an optional edit box to one integer
 * index. The formatter gives the index range and the texts, and the dial spreads that range over
 * 45 to 315 degrees. The fixture puts the control and a second line edit into one window, so that
 * focus can move between them, and records events as pairs of id and index. Dragging and typing
 * raise events when they change the index; SetValue and SetFormatter update the view silently.
 */
#include "vt/controls/PotControl.h"

#include "vt/controls/Dial.h"
#include "vt/controls/Utils.h"

#include "vt/common/IndexFormatter.h"
#include "vt/common/LinearFormatter.h"
#include "vt/common/PercentFormatter.h"
#include "vt/common/TableFormatter.h"

#include "PointerDriver.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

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

// -40 dB to +10 dB in half decibels, the lowest position minus infinity.
std::shared_ptr<const Vt::Common::ValueFormatter> GainFormatter()
{
    // Index i stands for -40 + i * 0.5 dB: 20 is -30.0, 80 is 0.0 and 100 is 10.0. Most expected
    // indexes below follow from this.
    return std::make_shared<Vt::Common::LinearFormatter>(0, 100, 0.5, -40.0, true, "F1");
}

class PotControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        // Adding the pot and the line edit to the layout makes them children of m_window, which
        // deletes them; the raw pointers own nothing.
        m_pot = new PotControl;
        m_pot->SetId(3);
        m_pot->SetFormatter(GainFormatter());
        m_pot->SetUnitText(QStringLiteral("dB"));
        m_pot->SetShowMinMax(true);
        m_pot->SetIsEditableProperty(true);
        m_pot->SetValue(80); // 0.0 dB
        m_other = new QLineEdit;
        layout->addWidget(m_pot);
        layout->addWidget(m_other);
        m_subscription =
            m_pot->OnValueChanged.Subscribe([this](int id, int index) { m_events.emplace_back(id, index); });
        m_window.show();
        // Being exposed is not enough here: the typing tests need keyboard focus, which only an
        // active window gives.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_dial = Utils::FindChild<Dial>(m_pot, QString::fromLatin1(PotControl::PART_Dial));
        ASSERT_NE(m_dial, nullptr);
        m_knob = Utils::FindChild(m_dial, QStringLiteral("knob"));
        m_edit = Utils::FindChild<QLineEdit>(m_pot, QString::fromLatin1(PotControl::PART_ValueEdit));
        ASSERT_NE(m_edit, nullptr);
    }

    QLabel* Part(const char* name) const
    {
        // The result is null for a part that the control has removed, so ask only for labels that
        // the set-up keeps.
        return Utils::FindChild<QLabel>(m_pot, QString::fromLatin1(name));
    }
    // 270 degrees over 100 steps make 2.7 degrees each: index 80 is at 261 and index 100 at 315.
    // This holds only for a range of 0 to 100; tests that check the dial with another range give
    // the angle itself.
    double AngleOf(int index) const { return 45.0 + index * 2.7; }
    QPointF At(double angle) const { return m_dial->PointOf(angle, 0.9); }

    void Type(const QString& text)
    {
        // Return moves the focus on, so each call has to fetch it back first.
        m_edit->setFocus();
        QCoreApplication::processEvents();
        // With the old text selected, the first key replaces it. An empty text sends no key, so
        // Return then commits what the box already shows.
        m_edit->selectAll();
        QTest::keyClicks(m_edit, text);
        QTest::keyClick(m_edit, Qt::Key_Return);
    }

    QWidget m_window;
    PotControl* m_pot = nullptr;
    QLineEdit* m_other = nullptr;
    Dial* m_dial = nullptr;
    QWidget* m_knob = nullptr;
    QLineEdit* m_edit = nullptr;
    Vt::Lib::Subscription m_subscription;
    Events m_events;
};

TEST_F(PotControlTest, TemplateShowsTheFormatterTexts)
{
    EXPECT_TRUE(m_pot->IsReady());
    EXPECT_EQ(Part(PotControl::PART_MinimumText)->text(), QString::fromUtf8("\u2013\u2009\uA74F"));
    EXPECT_EQ(Part(PotControl::PART_MaximumText)->text(), QStringLiteral("10.0"));
    EXPECT_EQ(Part(PotControl::PART_UnitText)->text(), QStringLiteral("dB"));
    EXPECT_EQ(m_edit->text(), QStringLiteral("0.0"))
        << "a value given before the template shows once applied";
    EXPECT_TRUE(m_edit->isVisible());
    EXPECT_FALSE(Part(PotControl::PART_ValueText)->isVisible());
    EXPECT_NEAR(m_dial->Value(), AngleOf(80), 1e-9);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(PotControlTest, OptionalTextsAreRemovedForGood)
{
    PotControl pot;
    // Parts not wanted when the control is first shown are gone afterwards and not just hidden, so
    // a later SetShowMinMax(true) finds nothing to bring back.
    pot.SetShowMinMax(false);
    pot.show();
    EXPECT_EQ(Utils::FindChild(&pot, QString::fromLatin1(PotControl::PART_MinimumText)), nullptr);
    EXPECT_EQ(Utils::FindChild(&pot, QString::fromLatin1(PotControl::PART_MaximumText)), nullptr);
    EXPECT_EQ(Utils::FindChild(&pot, QString::fromLatin1(PotControl::PART_UnitText)), nullptr)
        << "no unit text given";
    pot.SetShowMinMax(true);
    pot.SetFormatter(GainFormatter());
    EXPECT_EQ(Utils::FindChild(&pot, QString::fromLatin1(PotControl::PART_MinimumText)), nullptr);
    // The default formatter before: 0 to 1 in percent.
    auto* text = Utils::FindChild<QLabel>(&pot, QString::fromLatin1(PotControl::PART_ValueText));
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), QString::fromUtf8("\u2013\u2009\uA74F")) << "the index 0 of the new formatter";
}

TEST_F(PotControlTest, CodeWritesMoveTheDialWithoutAnEvent)
{
    m_pot->SetValue(20);
    EXPECT_EQ(m_pot->Value(), 20);
    EXPECT_NEAR(m_dial->Value(), AngleOf(20), 1e-9);
    EXPECT_EQ(m_edit->text(), QStringLiteral("-30.0"));
    m_pot->SetValue(0);
    EXPECT_EQ(m_edit->text(), QString::fromUtf8("\u2013\u2009\uA74F"));
    EXPECT_TRUE(m_events.empty());
}

TEST_F(PotControlTest, DraggingRaisesOneEventPerIndexStep)
{
    PointerDriver pointer(*m_knob);
    pointer.Press(At(AngleOf(80)));
    pointer.Move(At(AngleOf(82) + 0.4)); // between steps: the knob follows freely
    // The driver rounds points to whole pixels, so the angle is met only roughly and needs this
    // wide tolerance.
    EXPECT_NEAR(m_dial->Value(), AngleOf(82) + 0.4, 0.5);
    // Half a step is 1.35 degrees, so 0.6 past index 82 still belongs to 82 and must not repeat
    // its event.
    pointer.Move(At(AngleOf(82) + 0.6));
    pointer.Move(At(AngleOf(90)));
    pointer.Release(At(AngleOf(90)));
    ASSERT_FALSE(m_events.empty());
    EXPECT_EQ(m_events.front(), std::make_pair(3, 82));
    EXPECT_EQ(m_events.back(), std::make_pair(3, 90));
    for (std::size_t i = 1; i < m_events.size(); ++i)
        EXPECT_NE(m_events[i].second, m_events[i - 1].second) << "never the same index twice";
    EXPECT_EQ(m_pot->Value(), 90);
    EXPECT_EQ(m_edit->text(), QStringLiteral("5.0"));
    EXPECT_NEAR(m_dial->Value(), AngleOf(90), 1e-9) << "the knob settles on the index";
}

TEST_F(PotControlTest, TheDeadZoneHoldsTheTopOfTheRange)
{
    PointerDriver pointer(*m_knob);
    pointer.Press(At(AngleOf(95)));
    pointer.Move(At(330.0));
    // The range ends at 315 degrees and begins at 45, with the dead zone between them through 0.
    // At 10 the pointer is nearer to the bottom end, yet the index stays at 100 and does not jump
    // to 0.
    pointer.Move(At(10.0));
    EXPECT_EQ(m_pot->Value(), 100);
    EXPECT_EQ(m_events.back(), std::make_pair(3, 100));
    const auto count = m_events.size();
    pointer.Move(At(350.0));
    EXPECT_EQ(m_events.size(), count);
    pointer.Release(At(350.0));
    EXPECT_EQ(m_edit->text(), QStringLiteral("10.0"));
}

TEST_F(PotControlTest, CodeWritesDuringADragChangeTheTextButNotTheKnob)
{
    PointerDriver pointer(*m_knob);
    pointer.Press(At(AngleOf(80)));
    pointer.Move(At(AngleOf(70)));
    ASSERT_EQ(m_events.back(), std::make_pair(3, 70));
    const double knob = m_dial->Value();
    m_events.clear();

    // The write takes over the index at once, and the text shows -40 + 15 = -25.0, while the knob
    // stays under the pointer until the release.
    m_pot->SetValue(30); // pushed by the device meanwhile
    EXPECT_EQ(m_dial->Value(), knob);
    EXPECT_EQ(m_edit->text(), QStringLiteral("-25.0"));
    EXPECT_TRUE(m_events.empty());

    // The pointer is let go at index 70, but this must not write 70 back: the index stays 30.
    pointer.Release(At(AngleOf(70)));
    EXPECT_NEAR(m_dial->Value(), AngleOf(30), 1e-9) << "on release the knob goes to the last index";
    EXPECT_TRUE(m_events.empty());
}

TEST_F(PotControlTest, TypedValuesCommit)
{
    struct Case
    {
        QString typed;
        int index;
        // The text in the box after the commit: the formatter's own form of the index, which also
        // replaces a rejected or clamped entry.
        QString shown;
        bool raised;
    };
    // The order matters, as each case starts from the index the one before it left. -12 gives (-12
    // + 40) / 0.5 = 56, and -11.7 gives 56.6, which rounds to 57. A rejected text keeps the index,
    // so the word still expects the 0 reached by -100.
    const Case cases[] = {
        {QStringLiteral("-12"), 56, QStringLiteral("-12.0"), true},
        {QStringLiteral("-12"), 56, QStringLiteral("-12.0"), false}, // the current value: no event
        {QStringLiteral("-12.0"), 56, QStringLiteral("-12.0"), false},
        {QStringLiteral("-11.7"), 57, QStringLiteral("-11.5"), true}, // the nearest step
        {QStringLiteral("25"), 100, QStringLiteral("10.0"), true},    // above the range: clamped
        {QStringLiteral("-100"), 0, QString::fromUtf8("\u2013\u2009\uA74F"), true},
        {QStringLiteral("-6 dB"), 0, QString::fromUtf8("\u2013\u2009\uA74F"),
         false}, // with the unit: not a number
        {QStringLiteral("loud"), 0, QString::fromUtf8("\u2013\u2009\uA74F"), false},
        {QStringLiteral("%-6%"), 68, QStringLiteral("-6.0"), true}, // percent signs at the ends are dropped
        {QString(), 68, QStringLiteral("-6.0"), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed.toStdString());
        m_events.clear();
        Type(c.typed);
        EXPECT_EQ(m_pot->Value(), c.index);
        EXPECT_EQ(m_edit->text(), c.shown);
        if (c.raised)
            EXPECT_EQ(m_events, (Events{{3, c.index}}));
        else
            EXPECT_TRUE(m_events.empty());
        EXPECT_NEAR(m_dial->Value(), AngleOf(c.index), 1e-9);
    }
}

TEST_F(PotControlTest, EnterCommitsAndMovesTheFocusOn)
{
    m_edit->setFocus();
    QCoreApplication::processEvents();
    m_edit->selectAll();
    QTest::keyClicks(m_edit, QStringLiteral("3"));
    EXPECT_TRUE(m_events.empty()) << "typing alone commits nothing";
    QTest::keyClick(m_edit, Qt::Key_Return);
    // (3 + 40) / 0.5 = 86; in the same way -3 gives 74 further down.
    EXPECT_EQ(m_events, (Events{{3, 86}}));
    EXPECT_TRUE(m_other->hasFocus());

    // Leaving the box by other means commits too.
    m_events.clear();
    m_edit->setFocus();
    QCoreApplication::processEvents();
    m_edit->selectAll();
    QTest::keyClicks(m_edit, QStringLiteral("-3"));
    m_other->setFocus();
    EXPECT_EQ(m_events, (Events{{3, 74}}));
}

TEST_F(PotControlTest, PercentTextsParseBack)
{
    m_pot->SetFormatter(std::make_shared<Vt::Common::PercentFormatter>(0, 127, "0 %"));
    m_pot->SetValue(127);
    EXPECT_EQ(m_edit->text(), QStringLiteral("100 %"));
    m_events.clear();
    Type(QStringLiteral("50 %"));
    // Half of 127 is 63.5, which goes up to 64. 64 / 127 is about 50.4 percent, so the box shows
    // 50 % again.
    EXPECT_EQ(m_events, (Events{{3, 64}}));
    EXPECT_EQ(m_edit->text(), QStringLiteral("50 %"));
}

TEST_F(PotControlTest, ANewFormatterClampsTheIndexSilently)
{
    m_pot->SetFormatter(std::make_shared<Vt::Common::IndexFormatter>(-7, 7, 0, "D"));
    // Index 80 is above the new maximum of 7 and is clamped to it, which puts the dial at its top
    // end, 315 degrees.
    EXPECT_EQ(m_pot->Value(), 7);
    EXPECT_EQ(m_edit->text(), QStringLiteral("7"));
    EXPECT_EQ(Part(PotControl::PART_MinimumText)->text(), QStringLiteral("-7"));
    EXPECT_NEAR(m_dial->Value(), 315.0, 1e-9);
    EXPECT_TRUE(m_events.empty());
    m_pot->SetFormatter(nullptr);
    EXPECT_EQ(m_edit->text(), QStringLiteral("7")) << "no formatter changes nothing";
}

TEST_F(PotControlTest, IndexOutsideTheFormatterShowsNoTextInsteadOfFailing)
{
    m_pot->SetFormatter(
        std::make_shared<Vt::Common::TableFormatter>(std::vector<double>{-20, -10, 0, 6}, false, "F1"));
    // The table has the indexes 0 to 3. SetValue does not clamp as SetFormatter does: 9 is kept as
    // the value, while the dial stops at its top end.
    m_pot->SetValue(9);
    EXPECT_EQ(m_pot->Value(), 9);
    EXPECT_TRUE(m_edit->text().isEmpty());
    EXPECT_NEAR(m_dial->Value(), 315.0, 1e-9);
}

TEST_F(PotControlTest, EditabilityAndOrientation)
{
    // The edit box and the plain label both exist, and the property switches which of them is
    // visible, even after the control has been shown.
    m_pot->SetIsEditableProperty(false);
    EXPECT_FALSE(m_edit->isVisible());
    EXPECT_TRUE(Part(PotControl::PART_ValueText)->isVisible());
    EXPECT_EQ(Part(PotControl::PART_ValueText)->text(), QStringLiteral("0.0"));

    PotControl vertical;
    vertical.SetOrientation(Qt::Vertical);
    // Without a unit text the label would be removed when the control is shown, and the position
    // check below needs it.
    vertical.SetUnitText(QStringLiteral("dB"));
    vertical.show();
    auto* separator = Utils::FindChild(&vertical, QString::fromLatin1(PotControl::PART_SeparatorH));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->minimumWidth(), 10);
    auto* dial = Utils::FindChild(&vertical, QString::fromLatin1(PotControl::PART_Dial));
    auto* unit = Utils::FindChild(&vertical, QString::fromLatin1(PotControl::PART_UnitText));
    EXPECT_GT(unit->geometry().left(), dial->geometry().right()) << "the texts sit beside the dial";
}

} // namespace
} // namespace Vt::Controls
