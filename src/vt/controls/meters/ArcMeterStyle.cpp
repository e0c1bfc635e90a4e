/*
 * Compares, hashes and prints arc meter styles, so that a context can be looked up by style.
 */
#include "vt/controls/meters/ArcMeterStyle.h"

#include "vt/controls/meters/MeterStyleFields.h"

#include <ostream>

namespace Vt::Controls
{

using namespace MeterStyleFields;

// Sizes are narrowed to float first, so two sizes that differ only beyond float precision count as
// one style.
bool ArcMeterStyle::operator==(const ArcMeterStyle& o) const
{
    return FaceStyle == o.FaceStyle && BackgroundType == o.BackgroundType && Background == o.Background &&
           Same(static_cast<float>(Size.width()), static_cast<float>(o.Size.width())) &&
           Same(static_cast<float>(Size.height()), static_cast<float>(o.Size.height())) &&
           Same(Thickness, o.Thickness) && IsStereo == o.IsStereo && Same(StereoGap, o.StereoGap) &&
           Same(SweepAngle, o.SweepAngle);
}

QString ArcMeterStyle::ToString() const
{
    // The two numbers fill %1 and %2; the seven strings then go in with a single call, so a
    // percent sign inside one of them is not taken for a placeholder.
    return QStringLiteral("ArcMeterStyle { FaceStyle = %1, BackgroundType = %2, Background = %3, "
                          "Size = %4, %5, Thickness = %6, IsStereo = %7, StereoGap = %8, "
                          "SweepAngle = %9 }")
        .arg(static_cast<int>(FaceStyle))
        .arg(static_cast<int>(BackgroundType))
        .arg(Text(Background), Text(static_cast<float>(Size.width())),
             Text(static_cast<float>(Size.height())), Text(Thickness), Text(IsStereo), Text(StereoGap),
             Text(SweepAngle));
}

// Equal styles must hash alike, so this takes the same fields as operator== with the same
// narrowing to float. A field added to one must be added to the other.
size_t qHash(const ArcMeterStyle& s, size_t seed)
{
    return qHashMulti(seed, static_cast<int>(s.FaceStyle), static_cast<int>(s.BackgroundType),
                      s.Background.rgba(), Hashable(static_cast<float>(s.Size.width())),
                      Hashable(static_cast<float>(s.Size.height())), Hashable(s.Thickness), s.IsStereo,
                      Hashable(s.StereoGap), Hashable(s.SweepAngle));
}

std::ostream& operator<<(std::ostream& out, const ArcMeterStyle& style)
{
    return out << style.ToString().toStdString();
}

} // namespace Vt::Controls
