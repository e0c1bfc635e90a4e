/*
 * Compares, hashes and prints a bar meter's style, so that a style can serve as a key for finding
 * meters that look alike. Equality and hash cover the same nineteen fields, and the text lists
 * them in the same order. A field added to the struct has to join the equality too, or two
 * different looks would count as one. Streaming goes through the text form.
 */
#include "vt/controls/meters/BarMeterStyle.h"

#include "vt/controls/meters/MeterStyleFields.h"

#include <ostream>

namespace Vt::Controls
{

using namespace MeterStyleFields;

bool BarMeterStyle::operator==(const BarMeterStyle& o) const
{
    // The float fields go through Same, because a plain == would make a not-a-number label width
    // differ even from itself.
    return FaceStyle == o.FaceStyle && BackgroundType == o.BackgroundType && Background == o.Background &&
           Orientation == o.Orientation && Same(BarLength, o.BarLength) && Same(BarWidth, o.BarWidth) &&
           IsStereo == o.IsStereo && Same(StereoGap, o.StereoGap) && BezelColour == o.BezelColour &&
           Same(BezelThickness, o.BezelThickness) && LabelsPosition == o.LabelsPosition &&
           Same(LabelWidth, o.LabelWidth) && Same(LabelMargin, o.LabelMargin) && FontFamily == o.FontFamily &&
           Same(FontSize, o.FontSize) && FontWeight == o.FontWeight && Foreground == o.Foreground &&
           HasGroupA == o.HasGroupA && HasGroupB == o.HasGroupB;
}

QString BarMeterStyle::ToString() const
{
    // Each arg call fills the lowest markers still open, so values must come in marker order:
    // after four single calls, the six-value call fills %5 to %10 and LabelsPosition gets %11.
    return QStringLiteral("BarMeterStyle { FaceStyle = %1, BackgroundType = %2, Background = %3, "
                          "Orientation = %4, BarLength = %5, BarWidth = %6, IsStereo = %7, StereoGap = %8, "
                          "BezelColour = %9, BezelThickness = %10, LabelsPosition = %11, LabelWidth = %12, "
                          "LabelMargin = %13, FontFamily = %14, FontSize = %15, FontWeight = %16, "
                          "Foreground = %17, HasGroupA = %18, HasGroupB = %19 }")
        .arg(static_cast<int>(FaceStyle))
        .arg(static_cast<int>(BackgroundType))
        .arg(Text(Background))
        .arg(Orientation == Qt::Vertical ? QStringLiteral("Vertical") : QStringLiteral("Horizontal"))
        .arg(Text(BarLength), Text(BarWidth), Text(IsStereo), Text(StereoGap), Text(BezelColour),
             Text(BezelThickness))
        .arg(static_cast<int>(LabelsPosition))
        .arg(Text(LabelWidth), Text(LabelMargin), FontFamily, Text(FontSize))
        .arg(FontWeight)
        .arg(Text(Foreground), Text(HasGroupA), Text(HasGroupB));
}

size_t qHash(const BarMeterStyle& s, size_t seed)
{
    // Equal styles must hash alike. Colours enter with 8 bits a channel, coarser than QColor
    // compares: two closer than that share a hash yet stay unequal.
    return qHashMulti(seed, static_cast<int>(s.FaceStyle), static_cast<int>(s.BackgroundType),
                      s.Background.rgba(), static_cast<int>(s.Orientation), Hashable(s.BarLength),
                      Hashable(s.BarWidth), s.IsStereo, Hashable(s.StereoGap), s.BezelColour.rgba(),
                      Hashable(s.BezelThickness), static_cast<int>(s.LabelsPosition), Hashable(s.LabelWidth),
                      Hashable(s.LabelMargin), s.FontFamily, Hashable(s.FontSize), s.FontWeight,
                      s.Foreground.rgba(), s.HasGroupA, s.HasGroupB);
}

std::ostream& operator<<(std::ostream& out, const BarMeterStyle& style)
{
    return out << style.ToString().toStdString();
}

} // namespace Vt::Controls
