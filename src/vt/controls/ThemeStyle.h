#pragma once
// The widget style of the dark theme: Fusion, with the check box and radio button indicators
// drawn by the theme. Fusion outlines them in a shade darker than the window and fills them
// with the text box colour, which on the dark surfaces leaves an unticked box nearly unseen;
// here they are outlined in "brushControlOutline" and ticked in the text colour, and an
// unfocused text box is framed in that outline too.
#include <QColor>
#include <QProxyStyle>

namespace Vt::Controls
{

class Theme;

class ThemeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ThemeStyle(const Theme& theme);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void DrawIndicator(bool round, const QStyleOption& option, QPainter& painter) const;

    QColor m_outline;
    QColor m_disabledOutline;
};

} // namespace Vt::Controls
