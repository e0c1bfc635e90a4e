/*
 * Narrows a QVariant to a 32-bit number after checking its metatype against a fixed list of
 * integral types. IsEnum lets enumerations of whatever name through that check.
 */
#include "vt/controls/Variants.h"

#include <QMetaType>
#include <stdexcept>
#include <string>

namespace Vt::Controls
{

std::int32_t Variants::ToInt32(const QVariant& value)
{
    const QMetaType type = value.metaType();
    // The list is needed because toLongLong would also convert strings and floating-point values,
    // which must be refused here.
    const bool integral =
        IsEnum(value) || type == QMetaType::fromType<int>() || type == QMetaType::fromType<unsigned>() ||
        type == QMetaType::fromType<qint64>() || type == QMetaType::fromType<quint64>() ||
        type == QMetaType::fromType<short>() || type == QMetaType::fromType<unsigned short>() ||
        type == QMetaType::fromType<signed char>() || type == QMetaType::fromType<unsigned char>() ||
        type == QMetaType::fromType<char>() || type == QMetaType::fromType<long>() ||
        type == QMetaType::fromType<unsigned long>() || type == QMetaType::fromType<bool>();
    // An unsigned 4294967295 passes the check and comes out as -1.
    if (!integral)
        throw std::invalid_argument(std::string("Not an integer value: ") +
                                    (type.isValid() ? type.name() : "null"));
    // Wider values keep their low 32 bits, as a cast to a 32-bit integer would.
    return static_cast<std::int32_t>(value.toLongLong());
}

bool Variants::IsEnum(const QVariant& value)
{
    return (value.metaType().flags() & QMetaType::IsEnumeration) != 0;
}

} // namespace Vt::Controls
