#pragma once
// Everything that decides how an arc meter looks; meters of equal styles share one drawing
// context. Not-a-number fields (a meter without a set size) compare equal to each other.
#include "vt/controls/meters/BackgroundType.h"
#include "vt/controls/meters/MeterFaceStyle.h"

#include <QColor>
#include <QHashFunctions>
#include <QSizeF>
#include <QString>
#include <iosfwd>

namespace Vt::Controls
{

struct ArcMeterStyle
{
    MeterFaceStyle FaceStyle = MeterFaceStyle::Solid;
    Vt::Controls::BackgroundType BackgroundType = BackgroundType::DimmedFace;
    QColor Background;
    QSizeF Size;
    float Thickness = 0;
    bool IsStereo = false;
    float StereoGap = 0;
    float SweepAngle = 0; // degrees

    bool operator==(const ArcMeterStyle& other) const;
    QString ToString() const;
};

size_t qHash(const ArcMeterStyle& style, size_t seed = 0);
std::ostream& operator<<(std::ostream& out, const ArcMeterStyle& style);

} // namespace Vt::Controls
