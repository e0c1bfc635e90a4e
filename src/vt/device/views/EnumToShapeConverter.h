// Base of the converters that show a channel, bus or input type as its icon geometry.
// Only values of the converter's own enumeration that its table lists convert; anything
// else is a fault of the view and throws std::invalid_argument.
#pragma once

#include "vt/controls/IValueConverter.h"
#include "vt/device/views/ShapeFactory.h"

#include <QPainterPath>
#include <span>
#include <stdexcept>
#include <string>

namespace Vt::Device
{

template <class E> class EnumToShapeConverter : public Controls::IValueConverter
{
public:
    QPainterPath Geometry(E value) const
    {
        const auto index = static_cast<std::size_t>(value);
        if (index >= m_table.size())
            throw std::invalid_argument("No icon for value " + std::to_string(static_cast<long long>(value)));
        return ShapeFactory::Get(m_table[index]);
    }

    QVariant Convert(const QVariant& value, QMetaType, const QVariant&) const override
    {
        if (value.metaType() != QMetaType::fromType<E>())
            throw std::invalid_argument(std::string("No icon for a value of type ") +
                                        (value.metaType().isValid() ? value.metaType().name() : "null"));
        return QVariant::fromValue(Geometry(value.value<E>()));
    }

    QVariant ConvertBack(const QVariant&, QMetaType, const QVariant&) const override
    {
        throw std::logic_error("An icon does not convert back");
    }

protected:
    explicit EnumToShapeConverter(std::span<const ShapeId> table) : m_table(table) {}

private:
    std::span<const ShapeId> m_table;
};

} // namespace Vt::Device
