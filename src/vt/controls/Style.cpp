/*
 * Collects property values in a list and writes them to an object by name through Qt's
 * meta-object, so the target's class need not be known here.
 */
#include "vt/controls/Style.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace Vt::Controls
{

Style::Style(std::initializer_list<Setter> setters) : m_setters(setters)
{
}

Style& Style::Set(const QByteArray& property, const QVariant& value)
{
    m_setters.emplace_back(property, value);
    return *this;
}

void Style::ApplyTo(QObject& target) const
{
    const QMetaObject* meta = target.metaObject();
    for (const auto& [name, value] : m_setters)
    {
        // Finds declared properties only; setProperty() would turn a misspelt name into a new
        // dynamic property.
        const int index = meta->indexOfProperty(name.constData());
        if (index < 0)
        {
            qWarning("Style: %s has no property %s", meta->className(), name.constData());
            continue;
        }
        meta->property(index).write(&target, value);
    }
}

} // namespace Vt::Controls
