#pragma once
// Field helpers shared by the meter styles: equality and hashing that treat every not-a-number
// as one value, and the text form of a field.
#include <QColor>
#include <QHashFunctions>
#include <QString>
#include <cmath>
#include <limits>

namespace Vt::Controls::MeterStyleFields
{

inline bool Same(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

inline float Hashable(float v)
{
    return std::isnan(v) ? std::numeric_limits<float>::quiet_NaN() : v;
}

inline QString Text(float v)
{
    return std::isnan(v) ? QStringLiteral("NaN") : QString::number(v);
}

inline QString Text(const QColor& c)
{
    return c.name(QColor::HexArgb);
}

inline QString Text(bool v)
{
    return v ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace Vt::Controls::MeterStyleFields
