// Each control drawn at 100 % and 200 % over the dark theme: pictures differ where the
// state differs, and with TC_GRAB_DIR set they are kept for a look.
#include "vt/controls/ControlPanel.h"
#include "vt/controls/Dial.h"
#include "vt/controls/InputControl.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"

#include "vt/common/IndexFormatter.h"
#include "vt/common/LinearFormatter.h"
#include "vt/common/PercentFormatter.h"
#include "vt/controls/Theme.h"

#include "support/Grab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace Vt::Controls
{
namespace
{

using TestSupport::GrabAt;

// The frame stands in for a window of the application: it takes the theme's palette and fills its
// own background, so controls are drawn over the theme's colour. Controls made with it as parent
// are deleted with it, so the tests free nothing.
class GalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame.setPalette(Theme::Application().Palette());
        m_frame.setAutoFillBackground(true);
    }

    QWidget m_frame;
};

TEST_F(GalleryTest, Dials)
{
    auto* layout = new QHBoxLayout(&m_frame);
    // Angles and brush names are matched by index, and the loop runs over exactly four of each. 45
    // and 315 are the ends of a dial's default range, so both extremes are in the picture.
    const double angles[] = {45.0, 120.0, 180.0, 315.0};
    const char* brushes[] = {"brushDialBlue", "brushDialOrange", "brushDialGreen", "brushDialWhite"};
    Dial* dials[4];
    for (int i = 0; i < 4; ++i)
    {
        dials[i] = new Dial(&m_frame);
        dials[i]->SetForeground(Theme::Application().Brush(QString::fromLatin1(brushes[i])));
        dials[i]->SetValue(angles[i]);
        layout->addWidget(dials[i]);
    }
    // A small dial and a disabled one join the row, to show the drawing at another size and in the
    // disabled state.
    auto* small = new Dial(&m_frame);
    small->SetDiameter(28);
    small->SetValue(250.0);
    layout->addWidget(small);
    auto* disabled = new Dial(&m_frame);
    disabled->SetValue(200.0);
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    m_frame.adjustSize();

    const QImage at100 = GrabAt(m_frame, 1.0, QStringLiteral("dials"));
    const QImage at200 = GrabAt(m_frame, 2.0, QStringLiteral("dials"));
    // Twice the scale must give twice the pixels in both directions; a picture merely drawn at 100
    // % would fail here.
    EXPECT_EQ(at200.size(), at100.size() * 2);
    // Only the first dial is grabbed, while it still stands at 45. Moving it to the other end then
    // changes nothing but the value, so a difference has to come from the knob's drawing.
    const QImage minimum = GrabAt(*dials[0], 1.0);
    dials[0]->SetValue(315.0);
    EXPECT_NE(GrabAt(*dials[0], 1.0), minimum) << "the value shows on the knob";
}

TEST_F(GalleryTest, ControlPanel)
{
    auto* layout = new QHBoxLayout(&m_frame);
    auto* panel = new ControlPanel(&m_frame);
    panel->SetCaption(QStringLiteral("Audio Settings"));
    panel->AddButton(new QPushButton(QStringLiteral("Presets")));
    panel->AddButton(new QPushButton(QStringLiteral("\u2715")));
    // The content is built without a parent and handed to the panel as a whole; its row layout
    // takes in the label and the dial.
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->addWidget(new QLabel(QStringLiteral("Sample rate")));
    row->addWidget(new Dial);
    panel->SetContent(content);
    layout->addWidget(panel);
    m_frame.resize(320, 150);

    // Despite its name, this picture holds the panel with its first caption, buttons and content.
    // It is what the picture with the second caption is compared with.
    const QImage empty = GrabAt(m_frame, 1.0, QStringLiteral("controlpanel"));
    // The result is not used: the call draws the panel at 200 % and gives a picture to keep when a
    // folder is set.
    GrabAt(m_frame, 2.0, QStringLiteral("controlpanel"));
    panel->SetCaption(QStringLiteral("Channel Names"));
    EXPECT_NE(GrabAt(m_frame, 1.0), empty) << "the caption shows";
}

TEST_F(GalleryTest, MultimodeButtons)
{
    auto* layout = new QHBoxLayout(&m_frame);
    // The first two buttons share a caption and differ only in state, so they can be compared side
    // by side. The next two have the LED switched on, one with the state off and one with it on
    // and a brush of its own.
    auto* off = new MultimodeButton(QStringLiteral("TALK"), &m_frame);
    auto* on = new MultimodeButton(QStringLiteral("TALK"), &m_frame);
    on->SetState(true);
    auto* led = new MultimodeButton(QStringLiteral("CALL"), &m_frame);
    led->SetLedState(true);
    auto* ledOn = new MultimodeButton(QStringLiteral("MUTE"), &m_frame);
    ledOn->SetLedState(true);
    ledOn->SetLedBrush(Theme::Application().Brush(QStringLiteral("brushLedFault")));
    ledOn->SetState(true);
    auto* disabled = new MultimodeButton(QStringLiteral("CUE"), &m_frame);
    disabled->setEnabled(false);
    for (auto* b : {off, on, led, ledOn, disabled})
        layout->addWidget(b);
    m_frame.show();
    m_frame.adjustSize();

    const QImage before = GrabAt(m_frame, 1.0, QStringLiteral("buttons"));
    GrabAt(m_frame, 2.0, QStringLiteral("buttons"));
    // Only this button changes between the two grabs, so the pictures differ through its state
    // alone.
    off->SetState(true);
    EXPECT_NE(GrabAt(m_frame, 1.0), before) << "the state shows on the face";
}

TEST_F(GalleryTest, Pots)
{
    auto* layout = new QHBoxLayout(&m_frame);
    layout->setSpacing(14);
    // The pots hold shared pointers, so one gain formatter serves four of them and the level
    // formatter the fifth. Changing its arguments changes all four.
    const auto gain = std::make_shared<Vt::Common::LinearFormatter>(0, 100, 0.5, -40.0, true, "F1");
    const auto level = std::make_shared<Vt::Common::PercentFormatter>(0, 127, "0 %");
    // Makes a pot, lets the caller set it up and only then adds it to the row. The parameter is
    // auto because each lambda has a type of its own. Top alignment keeps pots of different
    // heights from being centred against each other.
    auto add = [&](auto configure)
    {
        auto* pot = new PotControl(&m_frame);
        configure(*pot);
        layout->addWidget(pot, 0, Qt::AlignTop);
        return pot;
    };
    // The one pot whose pointer is kept, since its value changes after the first grab. The frame
    // owns the others, so their pointers can be dropped.
    auto* first = add(
        [&](PotControl& p)
        {
            p.SetFormatter(gain);
            p.SetUnitText(QStringLiteral("dB"));
            p.SetShowMinMax(true);
            p.SetIsEditableProperty(true);
            p.SetValue(56);
        });
    // The second pot stands at 0, the low end of the formatter's 0 to 100, and has neither the
    // minimum and maximum texts nor editing switched on.
    add(
        [&](PotControl& p)
        {
            p.SetFormatter(gain);
            p.SetUnitText(QStringLiteral("dB"));
            p.SetValue(0);
            p.SetDialBrush(Theme::Application().Brush(QStringLiteral("brushDialOrange")));
        });
    add(
        [&](PotControl& p)
        {
            p.SetFormatter(level);
            p.SetShowMinMax(true);
            p.SetValue(96);
            p.SetDialBrush(Theme::Application().Brush(QStringLiteral("brushDialGreen")));
        });
    add(
        [&](PotControl& p)
        {
            // The only upright pot in the row; with the unit text and editing on, it shows how
            // those parts fit the other orientation.
            p.SetFormatter(gain);
            p.SetOrientation(Qt::Vertical);
            p.SetUnitText(QStringLiteral("dB"));
            p.SetIsEditableProperty(true);
            p.SetValue(90);
        });
    add(
        [&](PotControl& p)
        {
            p.SetFormatter(gain);
            p.SetUnitText(QStringLiteral("dB"));
            p.SetShowMinMax(true);
            p.SetValue(70);
            p.setEnabled(false);
        });
    m_frame.show();
    m_frame.adjustSize();

    const QImage before = GrabAt(m_frame, 1.0, QStringLiteral("pots"));
    GrabAt(m_frame, 2.0, QStringLiteral("pots"));
    // Goes from 56 to 100, the top of the range given to the formatter, for a plain difference in
    // the drawing.
    first->SetValue(100);
    EXPECT_NE(GrabAt(m_frame, 1.0), before);
}

TEST_F(GalleryTest, MicroSliders)
{
    auto* layout = new QHBoxLayout(&m_frame);
    layout->setSpacing(16);
    const auto pan = std::make_shared<Vt::Common::IndexFormatter>(-7, 7, 0, "D");
    MicroSlider* sliders[4];
    // The values lie within the formatter's -7 to 7: the middle, one on the negative side, the
    // upper end and one in between. As in the pots, the formatter is set before the value.
    const int values[] = {0, -5, 7, 3};
    for (int i = 0; i < 4; ++i)
    {
        sliders[i] = new MicroSlider(&m_frame);
        sliders[i]->SetFormatter(pan);
        sliders[i]->SetValueProperty(values[i]);
        // A fixed width gives the four sliders the same track length, so their positions can be
        // compared by eye.
        sliders[i]->setFixedWidth(90);
        layout->addWidget(sliders[i]);
    }
    // Two variants are made after the loop: the slider at 7 loses its text and the one at 3 is
    // disabled.
    sliders[2]->SetHasText(false);
    sliders[3]->setEnabled(false);
    m_frame.show();
    m_frame.adjustSize();

    const QImage before = GrabAt(m_frame, 1.0, QStringLiteral("sliders"));
    GrabAt(m_frame, 2.0, QStringLiteral("sliders"));
    // Moves the first slider off the middle, from 0 to 4, while the others stay as they are.
    sliders[0]->SetValueProperty(4);
    EXPECT_NE(GrabAt(m_frame, 1.0), before);
}

TEST_F(GalleryTest, InputControls)
{
    auto* layout = new QHBoxLayout(&m_frame);
    layout->setSpacing(20);
    const auto gain = std::make_shared<Vt::Common::LinearFormatter>(0, 60, 1.0, 0.0, false, "F1");
    // The input mode is an index into this list, so with three entries it runs from 0 to 2. Both
    // controls get their items before their mode.
    const QStringList modes{QStringLiteral("Mic"), QStringLiteral("Line"), QStringLiteral("Hi-Z")};
    auto* horizontal = new InputControl(&m_frame);
    horizontal->SetItems(modes);
    horizontal->SetPotFormatter(gain);
    horizontal->SetInputModeProperty(0);
    horizontal->SetValue(32);
    auto* vertical = new InputControl(&m_frame);
    // The same parts as in the first control but upright, with the second mode chosen and another
    // dial brush, so the two arrangements appear in one picture.
    vertical->SetOrientation(Qt::Vertical);
    vertical->SetItems(modes);
    vertical->SetPotFormatter(gain);
    vertical->SetInputModeProperty(1);
    vertical->SetValue(12);
    vertical->SetDialBrush(Theme::Application().Brush(QStringLiteral("brushDialOrange")));
    layout->addWidget(horizontal, 0, Qt::AlignTop);
    layout->addWidget(vertical, 0, Qt::AlignTop);
    m_frame.show();
    m_frame.adjustSize();

    const QImage before = GrabAt(m_frame, 1.0, QStringLiteral("inputcontrols"));
    GrabAt(m_frame, 2.0, QStringLiteral("inputcontrols"));
    // Switches from "Mic" to "Hi-Z", the last entry. The pot's value stays at 32, so the
    // difference comes from the mode.
    horizontal->SetInputModeProperty(2);
    EXPECT_NE(GrabAt(m_frame, 1.0), before);
}

} // namespace
} // namespace Vt::Controls
