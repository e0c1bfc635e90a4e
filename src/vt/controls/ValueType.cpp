/*
 * Turns text typed or declared in a view into a QVariant of a known metatype. Parse picks the
 * reading by m_type: an enumeration goes through MemberValue to a number and through EnumValue to
 * a value, while the integer and boolean types are read directly. Text that does not read as the
 * type gives an invalid QVariant instead of an exception.
 */
#include "vt/controls/ValueType.h"

#include <cstdint>
#include <limits>

namespace Vt::Controls
{

ValueType::ValueType(QMetaType type, std::vector<Member> members)
    : m_type(type), m_members(std::move(members))
{
}

ValueType ValueType::OfValue(const QVariant& value)
{
    return ValueType(value.metaType());
}

bool ValueType::IsEnum() const
{
    return (m_type.flags() & QMetaType::IsEnumeration) != 0;
}

// Names are compared first, exactly and untrimmed; only the number reading ignores surrounding
// spaces.
std::optional<qint64> ValueType::MemberValue(const QString& name) const
{
    for (const Member& m : m_members)
    {
        if (m.first == name)
            return m.second;
    }
    bool ok = false;
    const qint64 number = name.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// The QVariant constructor copies sizeOf() bytes from the pointer, so the local must have exactly
// that width. A number too wide is cut: 300 in a one-byte enumeration becomes 44.
QVariant ValueType::EnumValue(qint64 number) const
{
    // An enumeration value is stored in its underlying width.
    switch (m_type.sizeOf())
    {
    case 1:
    {
        const auto v = static_cast<std::int8_t>(number);
        return QVariant(m_type, &v);
    }
    case 2:
    {
        const auto v = static_cast<std::int16_t>(number);
        return QVariant(m_type, &v);
    }
    case 4:
    {
        const auto v = static_cast<std::int32_t>(number);
        return QVariant(m_type, &v);
    }
    case 8:
        return QVariant(m_type, &number);
    default:
        return {};
    }
}

QVariant ValueType::Parse(const QString& text) const
{
    bool ok = false;
    if (IsEnum())
    {
        const std::optional<qint64> number = MemberValue(text);
        return number ? EnumValue(*number) : QVariant();
    }
    if (m_type == QMetaType::fromType<int>())
    {
        const int v = text.trimmed().toInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    if (m_type == QMetaType::fromType<unsigned>())
    {
        const unsigned v = text.trimmed().toUInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    // Read as a wider unsigned so that "256" is refused by the range check instead of wrapping to
    // 0.
    if (m_type == QMetaType::fromType<unsigned char>())
    {
        const unsigned v = text.trimmed().toUInt(&ok);
        return ok && v <= std::numeric_limits<unsigned char>::max()
                   ? QVariant::fromValue(static_cast<unsigned char>(v))
                   : QVariant();
    }
    if (m_type == QMetaType::fromType<bool>())
    {
        const QString t = text.trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return {};
    }
    // Also reached when no type is known, since an invalid metatype matches none of the cases
    // above.
    return text;
}

} // namespace Vt::Controls
