#include "vt/controls/Theme.h"

#include "vt/controls/ThemeStyle.h"

#include <QApplication>
#include <QFont>

namespace Vt::Controls
{

namespace
{

void AddBrush(Theme& theme, const char* key, const QColor& color)
{
    theme.Set(QString::fromLatin1(key), QVariant::fromValue(QBrush(color)));
}

void FillDarkTheme(Theme& t)
{
    // Surfaces and lines.
    AddBrush(t, "brushWindow", QColor(0x1b, 0x1d, 0x21));
    AddBrush(t, "brushPanel", QColor(0x24, 0x27, 0x2c));
    AddBrush(t, "brushPanelHeader", QColor(0x2d, 0x31, 0x37));
    AddBrush(t, "brushBorders", QColor(0x3b, 0x40, 0x47));
    AddBrush(t, "brushEditBackground", QColor(0x15, 0x17, 0x1a));
    AddBrush(t, "brushAccent", QColor(0x3f, 0xa2, 0xf7));
    // On these surfaces every outline and mark stands out by at least 3 : 1 and every text but
    // the disabled one by at least 4.5 : 1. The outline of check boxes, radio buttons and text
    // boxes; the selected row or text, under white text and against the text box colour.
    AddBrush(t, "brushControlOutline", QColor(0x90, 0x96, 0x9e));
    AddBrush(t, "brushSelection", QColor(0x26, 0x74, 0xcc));

    // Texts.
    AddBrush(t, "brushTextNormal", QColor(0xd8, 0xdb, 0xe0));
    AddBrush(t, "brushTextDisabled", QColor(0x6a, 0x6f, 0x77));
    AddBrush(t, "brushTextDim", QColor(0x9a, 0xa0, 0xa8));
    AddBrush(t, "brushTextAlive", QColor(0xe8, 0xea, 0xed));
    AddBrush(t, "brushTextDead", QColor(0xb8, 0x90, 0x90));
    AddBrush(t, "brushTextFault", QColor(0xf2, 0x74, 0x6a));

    // Indicators.
    AddBrush(t, "brushLedOk", QColor(0x3c, 0xd0, 0x5c));
    AddBrush(t, "brushLedFault", QColor(0xe3, 0x3b, 0x35));
    AddBrush(t, "brushLedOn", QColor(0xff, 0xb0, 0x2e));
    AddBrush(t, "brushLedOff", QColor(0x3a, 0x30, 0x22));
    AddBrush(t, "brushButtonOn", QColor(0x2f, 0x6f, 0xb4));

    // Plain colours named by the views.
    AddBrush(t, "brushBlack", QColor(0x00, 0x00, 0x00));
    AddBrush(t, "brushWhite", QColor(0xff, 0xff, 0xff));
    AddBrush(t, "brushRed", QColor(0xe5, 0x39, 0x35));
    AddBrush(t, "brushGreen", QColor(0x43, 0xa0, 0x47));
    AddBrush(t, "brushYellow", QColor(0xf5, 0xd0, 0x2a));
    AddBrush(t, "brushGray", QColor(0x80, 0x80, 0x80));
    AddBrush(t, "brushLightGray", QColor(0xb4, 0xb8, 0xbd));
    AddBrush(t, "brushLime", QColor(0x9c, 0xe6, 0x4a));
    AddBrush(t, "brushFuchsia", QColor(0xd9, 0x4c, 0xe8));

    // Dials: the value arcs and pointers, the track and the knob body.
    AddBrush(t, "brushDialBlue", QColor(0x3f, 0xa2, 0xf7));
    AddBrush(t, "brushDialOrange", QColor(0xf3, 0x98, 0x2c));
    AddBrush(t, "brushDialGreen", QColor(0x56, 0xc4, 0x68));
    AddBrush(t, "brushDialWhite", QColor(0xde, 0xe2, 0xe7));
    AddBrush(t, "brushDialTrack", QColor(0x0e, 0x0f, 0x11));
    AddBrush(t, "brushDialVeil", QColor(0x1b, 0x1d, 0x21, 0xa8));
    {
        QLinearGradient body(0.0, 0.0, 0.0, 1.0);
        body.setCoordinateMode(QGradient::ObjectMode);
        body.setColorAt(0.0, QColor(0x5a, 0x60, 0x68));
        body.setColorAt(0.5, QColor(0x3a, 0x3f, 0x46));
        body.setColorAt(1.0, QColor(0x22, 0x25, 0x29));
        t.Set(QStringLiteral("brushDialBody"), QVariant::fromValue(QBrush(body)));
    }

    // Compact inputs of the panels.
    const QString text = t.Color(QStringLiteral("brushTextNormal")).name();
    const QString disabled = t.Color(QStringLiteral("brushTextDisabled")).name();
    const QString outline = t.Color(QStringLiteral("brushControlOutline")).name();
    const QString accent = t.Color(QStringLiteral("brushAccent")).name();
    const QString edit = t.Color(QStringLiteral("brushEditBackground")).name();
    t.Set(QStringLiteral("textBoxCompactHeight"), 22.0);

    // The sizes the channel strips of every design share, so that strips side by side line up.
    t.Set(QStringLiteral("stripControlsWidth"), 96.0);       // an input control with its range texts
    t.Set(QStringLiteral("stripNarrowControlsWidth"), 80.0); // and without them
    t.Set(QStringLiteral("stripComboWidth"), 80.0);
    t.Set(QStringLiteral("stripMeterLength"), 150.0);
    t.Set(QStringLiteral("stripMeterWidth"), 8.0);
    t.Set(QStringLiteral("stripMetersWidth"), 70.0); // a strip of a dual meter and its labels alone
    t.Set(QStringLiteral("stripHeight"), 300.0);     // a mixer strip list shown below a page's strips

    // The combo box keeps the widget style's own drawing over the theme's palette (a style
    // sheet would make Qt draw its arrow button unstyled).
    QFont compact;
    compact.setPixelSize(11);
    t.Set(QStringLiteral("comboBoxCompactStyle"),
          QVariant::fromValue(
              Vt::Controls::Style{{"minimumHeight", 22}, {"maximumHeight", 22}, {"font", compact}}));
    t.Set(QStringLiteral("textBoxCompactStyle"),
          QVariant::fromValue(Vt::Controls::Style{
              {"minimumHeight", 22},
              {"maximumHeight", 22},
              {"styleSheet",
               QStringLiteral("QLineEdit { font-size: 11px; padding: 0px 4px; color: %1; background: %2;"
                              " border: 1px solid %3; border-radius: 2px; selection-background-color: %4; }"
                              " QLineEdit:focus { border-color: %4; }"
                              " QLineEdit:disabled { color: %5; }")
                   .arg(text, edit, outline, accent, disabled)}}));
}

} // namespace

Theme::Theme(const Theme* fallback) : m_fallback(fallback)
{
}

Theme& Theme::Application()
{
    static Theme s_theme = []
    {
        Theme theme;
        FillDarkTheme(theme);
        return theme;
    }();
    return s_theme;
}

void Theme::Set(const QString& key, const QVariant& value)
{
    m_resources.insert(key, value);
}

bool Theme::Contains(const QString& key) const
{
    return Find(key).isValid();
}

QVariant Theme::Find(const QString& key) const
{
    const auto it = m_resources.constFind(key);
    if (it != m_resources.constEnd())
        return *it;
    return m_fallback != nullptr ? m_fallback->Find(key) : QVariant();
}

QBrush Theme::Brush(const QString& key) const
{
    const QVariant value = Find(key);
    if (value.canConvert<QBrush>())
        return value.value<QBrush>();
    return QBrush();
}

QColor Theme::Color(const QString& key) const
{
    const QBrush brush = Brush(key);
    return brush.style() == Qt::NoBrush ? QColor(Qt::transparent) : brush.color();
}

Vt::Controls::Style Theme::Style(const QString& key) const
{
    const QVariant value = Find(key);
    if (value.canConvert<Vt::Controls::Style>())
        return value.value<Vt::Controls::Style>();
    return {};
}

double Theme::Double(const QString& key) const
{
    return Find(key).toDouble();
}

QPalette Theme::Palette() const
{
    QPalette p;
    const QColor window = Color(QStringLiteral("brushWindow"));
    const QColor panel = Color(QStringLiteral("brushPanel"));
    const QColor text = Color(QStringLiteral("brushTextNormal"));
    const QColor disabled = Color(QStringLiteral("brushTextDisabled"));
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Color(QStringLiteral("brushEditBackground")));
    p.setColor(QPalette::AlternateBase, panel);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, Color(QStringLiteral("brushPanelHeader")));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, Color(QStringLiteral("brushSelection")));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, panel);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, Color(QStringLiteral("brushTextDim")));
    p.setColor(QPalette::Light, Color(QStringLiteral("brushBorders")).lighter(130));
    p.setColor(QPalette::Midlight, Color(QStringLiteral("brushBorders")));
    p.setColor(QPalette::Mid, Color(QStringLiteral("brushBorders")));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

void Theme::ApplyTo(QApplication& application) const
{
    // A new style repolishes every widget; the theme's own stays.
    if (qobject_cast<ThemeStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new ThemeStyle(*this)); // the application owns its style
    application.setPalette(Palette());
}

} // namespace Vt::Controls
