#pragma once
// Small helpers shared by the device views: texts between the view models and Qt, colours
// from the device resources, collapsing an element, and the parts module strips share.
#include <QBrush>
#include <QString>

#include <string>
#include <string_view>

class QToolButton;
class QWidget;

namespace Vt::Controls
{
class BarMeter;
}

namespace Vt::Device::Views
{

class ViewUtils
{
public:
    static QString ToQString(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    static std::string ToStdString(const QString& text) { return text.toStdString(); }

    // The brush of a "trueKey:falseKey" pair from the device resources (which fall back to the
    // application's theme).
    static QBrush BoolToBrush(bool value, std::string_view parameter);

    // The colour texts and glyphs of the widget are drawn in.
    static void SetForeground(QWidget& widget, const QBrush& brush);
    static QColor Foreground(const QWidget& widget);

    // true shows the element, false collapses it (it takes no room in its layout).
    static void SetVisible(QWidget& widget, bool visible);
    // Whether the element itself is shown (not collapsed), whatever its parents are.
    static bool IsShown(const QWidget& widget);

    // The look of a panel header's buttons: flat, no focus, a one-character text (a glyph) on
    // a square of the header's height.
    static void SetUpHeaderButton(QToolButton& button, const char* name, const QString& text,
                                  const QString& toolTip);

    // A strip's vertical level meter, one bar or two, sized by the theme's strip numbers, its
    // scale on the left.
    static Controls::BarMeter* StripMeter(bool stereo, QWidget* parent);
};

} // namespace Vt::Device::Views
