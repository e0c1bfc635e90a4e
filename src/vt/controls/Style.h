#pragma once
// A named set of property values for a control, applied through the control's Qt
// properties: the widget form of a style resource.
#include <QByteArray>
#include <QMetaType>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

class QObject;

namespace Vt::Controls
{

class Style
{
public:
    using Setter = std::pair<QByteArray, QVariant>;

    Style() = default;
    Style(std::initializer_list<Setter> setters);

    // Adds a setter; a later setter of the same property wins when the style is applied.
    Style& Set(const QByteArray& property, const QVariant& value);

    // Writes every setter to the target's property of that name, in order. A name the
    // target does not declare is a fault of the style and is skipped.
    void ApplyTo(QObject& target) const;

    bool IsEmpty() const { return m_setters.empty(); }
    const std::vector<Setter>& Setters() const { return m_setters; }

private:
    std::vector<Setter> m_setters;
};

} // namespace Vt::Controls

Q_DECLARE_METATYPE(Vt::Controls::Style)
