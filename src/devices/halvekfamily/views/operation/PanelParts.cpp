/*
 * Provides the base class and the small factories that the operation panels share. LoadedPanel
 * turns Qt's show and hide events into paired loaded and unloaded calls, with m_loaded as the one
 * record of which is due next. The PanelParts functions give panels their caption, content and
 * size, and make controls with a common look. SetUp is the base step: SetUpSettings builds on it
 * for panels of free width, and FitRowPanel follows it for panels of fixed width.
 */
#include "devices/halvekfamily/views/operation/PanelParts.h"

#include "devices/halvekfamily/FamilyDefs.h"
#include "devices/halvekfamily/views/Defs.h"
#include "vt/controls/ControlPanel.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/MultimodeButton.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/BarMeter.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace Devices::HalvekFamily::Views::Operation
{

// Both functions are called without a test for empty, so a derived class has to supply both.
LoadedPanel::LoadedPanel(std::function<void()> loaded, std::function<void()> unloaded, QWidget* parent)
    : ControlPanel(parent), m_onLoaded(std::move(loaded)), m_onUnloaded(std::move(unloaded))
{
}

// Covers a panel destroyed while it still counts as loaded. The derived part is gone by now, so
// the callback must not use the derived panel's members.
LoadedPanel::~LoadedPanel()
{
    if (m_loaded)
        m_onUnloaded();
}

void LoadedPanel::showEvent(QShowEvent* event)
{
    ControlPanel::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and do not count as loading. The flag also stops a second show from loading twice.
    if (event->spontaneous() || m_loaded)
        return;
    m_loaded = true;
    // After the bindings have loaded, so that what the view model raises now reaches them.
    m_onLoaded();
}

void LoadedPanel::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous() && m_loaded)
    {
        // Cleared before the callback, so that neither a nested hide nor the destructor unloads a
        // second time.
        m_loaded = false;
        m_onUnloaded();
    }
    ControlPanel::hideEvent(event);
}

namespace
{

// The header's margins, the caption's own padding and a header button.
int CaptionWidth(const QWidget& panel, const QString& caption)
{
    // Measured in bold, as a plain font would usually give too small a width. A caption 100 pixels
    // wide gives 156.
    QFont bold = panel.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 56;
}

} // namespace

void PanelParts::SetUp(Vt::Controls::ControlPanel& panel, const QString& caption, QWidget* content,
                       bool rowPanel)
{
    panel.SetMinCaptionHeight(24);
    panel.SetHeaderMargin(QMargins(4, 0, 4, 0));
    panel.SetCaption(caption);
    panel.SetMinCaptionWidth(CaptionWidth(panel, caption));
    // The content goes in before FitRowPanel runs, because that function measures the panel's
    // layout with the content in it.
    panel.SetContent(content);
    if (rowPanel)
        FitRowPanel(panel, caption);
}

// Gives a panel its fixed row size. It can be called again after the content has changed: setting
// the minimum width first replaces the one left by an earlier setFixedSize, which would otherwise
// count as a lower limit below.
void PanelParts::FitRowPanel(Vt::Controls::ControlPanel& panel, const QString& caption)
{
    // Never narrower than what it holds (the headphone panel's three locks beside their pans),
    // nor than its caption.
    panel.setMinimumWidth(CaptionWidth(panel, caption));
    // The widest of three wins: the standard width, the caption's and the layout's. With a caption
    // that needs 156 and a layout that needs 310, the panel is at least 310 wide. Without a layout
    // the size hint stands in for it.
    const int width = std::max({Defs::cPanelWidth, panel.minimumWidth(),
                                panel.layout() != nullptr ? panel.layout()->minimumSize().width()
                                                          : panel.minimumSizeHint().width()});
    panel.setFixedSize(width, Defs::cPanelHeight);
}

void PanelParts::SetUpSettings(Vt::Controls::ControlPanel& panel, const QString& caption, QWidget* content)
{
    // Never narrower than what it holds, nor than its caption: its layout asks for both.
    SetUp(panel, caption, content, false);
    panel.setFixedHeight(Defs::cPanelHeight);
    // Sideways the panel takes the room it is offered, while the height stays the one fixed above.
    panel.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The bar's length and width come from the application theme, so strips made here match each
// other. With a null parent the caller has to place the meter in a layout that takes it over.
Vt::Controls::BarMeter* PanelParts::Meter(bool stereo, QWidget* parent)
{
    auto* meter = new Vt::Controls::BarMeter(parent);
    const auto& theme = Vt::Controls::Theme::Application();
    meter->SetIsStereo(stereo);
    meter->SetBarLength(theme.Double(QStringLiteral("stripMeterLength")));
    meter->SetBarWidth(theme.Double(QStringLiteral("stripMeterWidth")));
    meter->SetLabelsPosition(Vt::Controls::MeterLabelsPosition::Left);
    meter->SetFontSize(9);
    meter->SetForeground(theme.Color(QStringLiteral("brushTextDim")));
    return meter;
}

QCheckBox* PanelParts::Switch(const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    // A click still toggles the box, but it does not take the keyboard focus.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPushButton* PanelParts::Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Looks the brush up at the moment of the call; a control keeps the brush it was given until
// someone sets another.
QBrush PanelParts::ThemeBrush(const char* key)
{
    return Vt::Controls::Theme::Application().Brush(QString::fromLatin1(key));
}

// The formatter is set at once, so a caller can give the pot a value without a separate formatter
// step.
Vt::Controls::PotControl* PanelParts::VolumePot(int id, QWidget* parent)
{
    auto* pot = new Vt::Controls::PotControl(parent);
    pot->SetId(id);
    pot->SetDialBrush(ThemeBrush("brushDialBlue"));
    pot->SetForeground(ThemeBrush("brushTextNormal"));
    pot->SetFormatter(Defs::Shared(FamilyDefs::VolumePotFormatter()));
    return pot;
}

// Range and formatter are both in place before the caller sets a first value.
Vt::Controls::MicroSlider* PanelParts::PanSlider(int id, QWidget* parent)
{
    auto* slider = new Vt::Controls::MicroSlider(parent);
    slider->SetId(id);
    slider->SetMinValue(FamilyDefs::MinPan);
    slider->SetMaxValue(FamilyDefs::MaxPan);
    slider->SetFormatter(Defs::Shared(FamilyDefs::PanFormatter()));
    return slider;
}

// Made without a parent, so it belongs to the caller until a layout or a parent takes it. The id
// is stored as a plain int and has to be cast back to TalkButtonId when read.
Vt::Controls::MultimodeButton* PanelParts::TalkButton(const QString& text, const char* name,
                                                      Types::TalkButtonId id)
{
    auto* button = new Vt::Controls::MultimodeButton(text);
    button->setObjectName(QLatin1String(name));
    button->SetId(static_cast<int>(id));
    button->SetLedBrush(ThemeBrush("brushLedOk"));
    button->setMinimumHeight(44);
    button->setMinimumWidth(90);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace Devices::HalvekFamily::Views::Operation
