#pragma once
// The resource dictionary of the views: brushes, styles and numbers looked up by resource
// key ("brushTextAlive", "comboBoxCompactStyle", ...). A view may keep a dictionary of its
// own whose misses fall back to the application's.
#include "vt/controls/Style.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QPalette>
#include <QString>
#include <QVariant>

class QApplication;

namespace Vt::Controls
{

class Theme
{
public:
    // An empty dictionary; misses go to fallback when one is given.
    explicit Theme(const Theme* fallback = nullptr);

    // The application's dictionary: the dark theme every control and view draws with.
    static Theme& Application();

    void Set(const QString& key, const QVariant& value);
    bool Contains(const QString& key) const;

    // The resource under key, from this dictionary or its fallback; invalid when absent.
    QVariant Find(const QString& key) const;

    // Typed look-ups; an absent key gives no brush, a transparent colour, an empty style
    // or 0.
    QBrush Brush(const QString& key) const;
    QColor Color(const QString& key) const;
    Vt::Controls::Style Style(const QString& key) const;
    double Double(const QString& key) const;

    // The widget palette of the dark theme, for the plain Qt widgets inside the controls.
    QPalette Palette() const;

    // Gives the application the theme's widget style and palette.
    void ApplyTo(QApplication& application) const;

private:
    const Theme* m_fallback;
    QHash<QString, QVariant> m_resources;
};

} // namespace Vt::Controls
