/*
 * Stateless helpers that colour, show, collapse and style widgets the caller already has, and that
 * build a strip's level meter. Brushes, colours and meter sizes are looked up at the moment of the
 * call, so a widget keeps what it was given until the helper is called again.
 */
#include "vt/device/views/ViewUtils.h"

#include "vt/controls/Theme.h"
#include "vt/controls/ViewConverters.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/DeviceResources.h"
#include "vt/lib/Visibility.h"

#include <QPalette>
#include <QToolButton>
#include <QWidget>

namespace Vt::Device::Views
{

QBrush ViewUtils::BoolToBrush(bool value, std::string_view parameter)
{
    return Controls::ViewConverters::BoolToResource(value, parameter, DeviceResources::Theme())
        .value<QBrush>();
}

void ViewUtils::SetForeground(QWidget& widget, const QBrush& brush)
{
    QPalette palette = widget.palette();
    // The disabled group is left out, so a disabled widget keeps its own greyed colours.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setBrush(group, role, brush);
    widget.setPalette(palette);
}

QColor ViewUtils::Foreground(const QWidget& widget)
{
    // Reads back one of the six entries SetForeground writes.
    return widget.palette().color(QPalette::Active, QPalette::WindowText);
}

void ViewUtils::SetVisible(QWidget& widget, bool visible)
{
    // Clearing the flag drops an earlier explicit hide, which the widget would otherwise keep when
    // it is given a parent.
    if (visible && widget.parentWidget() == nullptr)
    {
        // Not yet placed: showing it would open a window of its own. It shows with the
        // parent it is given.
        widget.setAttribute(Qt::WA_WState_ExplicitShowHide, false);
        return;
    }
    Controls::ViewConverters::ApplyVisibility(widget, Lib::VisibleWhen(visible));
}

bool ViewUtils::IsShown(const QWidget& widget)
{
    // isVisible() would also be false under a hidden parent.
    return !widget.isHidden();
}

void ViewUtils::SetUpHeaderButton(QToolButton& button, const char* name, const QString& text,
                                  const QString& toolTip)
{
    button.setObjectName(QString::fromLatin1(name));
    button.setText(text);
    button.setToolTip(toolTip);
    button.setAutoRaise(true);
    button.setFocusPolicy(Qt::NoFocus);
    // size() counts UTF-16 units, so a glyph that needs two of them is sized like a word.
    if (text.size() == 1)
    {
        button.setFixedSize(22, 22);
        QFont font = button.font();
        font.setPixelSize(13);
        button.setFont(font);
    }
}

// The parent owns the meter; with a null parent the caller does.
Controls::BarMeter* ViewUtils::StripMeter(bool stereo, QWidget* parent)
{
    auto* meter = new Controls::BarMeter(parent);
    const auto& theme = Controls::Theme::Application();
    meter->SetIsStereo(stereo);
    meter->SetBarLength(theme.Double(QStringLiteral("stripMeterLength")));
    meter->SetBarWidth(theme.Double(QStringLiteral("stripMeterWidth")));
    meter->SetLabelsPosition(Controls::MeterLabelsPosition::Left);
    meter->SetFontSize(9);
    meter->SetForeground(theme.Color(QStringLiteral("brushTextDim")));
    return meter;
}

} // namespace Vt::Device::Views
