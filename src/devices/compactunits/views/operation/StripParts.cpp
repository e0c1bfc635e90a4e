/*
 * Creates the strips' widgets with their common look: object names, focus policy, spacing and
 * brushes from the application's theme. The StripParts helpers keep no state, and PotGroup builds
 * its own pot and limit switch with two of them, ThemeBrush and Switch. A strip gets its frame
 * from SetUpStrip and its text from SetCaption, which also fits the width to that text.
 */
#include "devices/compactunits/views/operation/StripParts.h"

#include "vt/controls/ControlPanel.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QVBoxLayout>

namespace Devices::CompactUnits::Views::Operation
{

using Vt::Device::Views::ViewUtils;

PotGroup::PotGroup(bool withPan, QWidget* parent)
    : QWidget(parent), m_pot(new Vt::Controls::PotControl(this)),
      m_limit(StripParts::Switch(QStringLiteral("Limit"), this))
{
    m_pot->setObjectName(QStringLiteral("pot"));
    m_pot->SetDialBrush(StripParts::ThemeBrush("brushDialBlue"));
    m_pot->SetForeground(StripParts::ThemeBrush("brushTextNormal"));
    m_limit->setObjectName(QStringLiteral("limitSwitch"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_pot, 0, Qt::AlignHCenter);
    if (withPan)
    {
        m_pan = new Vt::Controls::MicroSlider(this);
        m_pan->setObjectName(QStringLiteral("panSlider"));
        // Added without an alignment, so the slider fills the group's width while the pot and the
        // switch are centred.
        layout->addWidget(m_pan);
    }
    // Added last, so the order downwards is pot, pan slider if there is one, limit switch.
    layout->addWidget(m_limit, 0, Qt::AlignHCenter);
}

// ModeIndex and ModeAt cast straight between the enumeration and the item index, so the items must
// not be reordered: choosing "Cough", item 3, reads back as the mode of value 3.
QComboBox* StripParts::ModeSelector(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("modeSelector"));
    // Indexed as the button modes are numbered.
    combo->addItems({QStringLiteral("Intelligent"), QStringLiteral("Momentary"), QStringLiteral("Latching"),
                     QStringLiteral("Cough"), QStringLiteral("Always on"), QStringLiteral("Always off")});
    combo->setFocusPolicy(Qt::NoFocus);
    return combo;
}

Vt::Controls::MultimodeButton* StripParts::TalkButton(const QString& text, QWidget* parent)
{
    auto* button = new Vt::Controls::MultimodeButton(text, parent);
    button->setObjectName(QStringLiteral("button"));
    button->SetLedBrush(ThemeBrush("brushLedOk"));
    button->setMinimumHeight(34);
    return button;
}

Vt::Controls::BarMeter* StripParts::Meter(bool stereo, QWidget* parent)
{
    return ViewUtils::StripMeter(stereo, parent);
}

QCheckBox* StripParts::Switch(const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void StripParts::SetUpStrip(Vt::Controls::ControlPanel& strip, QWidget* content)
{
    strip.SetMinCaptionHeight(24);
    strip.SetHeaderMargin(QMargins(4, 0, 4, 0));
    strip.SetContent(content);
}

void StripParts::SetCaption(Vt::Controls::ControlPanel& strip, const QString& caption)
{
    strip.SetCaption(caption);
    // Measured in bold whatever weight the strip's font has; a caption 50 pixels wide gives a
    // minimum of 74.
    QFont bold = strip.font();
    bold.setBold(true);
    // The header's margins and the caption's own padding.
    strip.SetMinCaptionWidth(QFontMetrics(bold).horizontalAdvance(caption) + 24);
}

// Both theme keys go in one string, split by the colon.
QBrush StripParts::CaptionBrush(bool alive)
{
    return ViewUtils::BoolToBrush(alive, "brushTextAlive:brushTextDead");
}

// Returns a copy of the brush as the theme has it at the time of the call.
QBrush StripParts::ThemeBrush(const char* key)
{
    return Vt::Controls::Theme::Application().Brush(QString::fromLatin1(key));
}

} // namespace Devices::CompactUnits::Views::Operation
