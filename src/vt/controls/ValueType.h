// The type of the values a selector stands for, as far as a view needs it: the value's
// metatype and, for an enumeration, its members by name, so that a text written in a view
// (a tab's name, a radio button's tag) becomes a value of that type.
//
// Enumerations name their members through a constexpr `EnumMembers(E)` found by
// argument-dependent lookup, returning entries with `name` and `value` (see
// vt/device/types/EnumMember.h); an enumeration without one is known by number only.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vt::Controls
{

class ValueType
{
public:
    using Member = std::pair<QString, qint64>;

    // No type known: texts stay texts.
    ValueType() = default;
    explicit ValueType(QMetaType type, std::vector<Member> members = {});

    template <class T> static ValueType Of()
    {
        if constexpr (std::is_enum_v<T>)
        {
            if constexpr (requires { EnumMembers(T{}); })
            {
                std::vector<Member> members;
                for (const auto& m : EnumMembers(T{}))
                    members.emplace_back(
                        QString::fromUtf8(m.name.data(), static_cast<qsizetype>(m.name.size())),
                        static_cast<qint64>(m.value));
                return ValueType(QMetaType::fromType<T>(), std::move(members));
            }
        }
        return ValueType(QMetaType::fromType<T>());
    }

    // The type of value; an enumeration value found without a name list is known by number.
    static ValueType OfValue(const QVariant& value);

    QMetaType MetaType() const { return m_type; }
    bool IsEnum() const;

    // The number of the enumeration member named `name`; a decimal number is taken as well.
    std::optional<qint64> MemberValue(const QString& name) const;

    // `text` as a value of this type: an enumeration member (by name or number), a signed or
    // unsigned 32-bit integer, an unsigned byte or a boolean; any other type keeps the text.
    // Invalid when the text does not read as the type.
    QVariant Parse(const QString& text) const;

    // The enumeration value of number `number` as a value of this type.
    QVariant EnumValue(qint64 number) const;

private:
    QMetaType m_type;
    std::vector<Member> m_members;
};

} // namespace Vt::Controls
