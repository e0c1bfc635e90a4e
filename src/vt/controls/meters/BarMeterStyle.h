#pragma once
// Everything that decides how a bar meter looks; meters of equal styles share one drawing
// context. Not-a-number fields (an automatic label width) compare equal to each other.
#include "vt/controls/meters/BackgroundType.h"
#include "vt/controls/meters/MeterFaceStyle.h"
#include "vt/controls/meters/MeterLabelsPosition.h"

#include <QColor>
#include <QFont>
#include <QHashFunctions>
#include <QString>
#include <iosfwd>

namespace Vt::Controls
{

struct BarMeterStyle
{
    MeterFaceStyle FaceStyle = MeterFaceStyle::Solid;
    Vt::Controls::BackgroundType BackgroundType = BackgroundType::DimmedFace;
    QColor Background;
    Qt::Orientation Orientation = Qt::Vertical;
    float BarLength = 0;
    float BarWidth = 0;
    bool IsStereo = false;
    float StereoGap = 0;
    QColor BezelColour;
    float BezelThickness = 0;
    MeterLabelsPosition LabelsPosition = MeterLabelsPosition::None;
    float LabelWidth = 0;
    float LabelMargin = 0;
    QString FontFamily; // empty: the platform's default font
    float FontSize = 0;
    int FontWeight = QFont::Normal;
    QColor Foreground;
    bool HasGroupA = false;
    bool HasGroupB = false;

    bool operator==(const BarMeterStyle& other) const;
    QString ToString() const;
};

size_t qHash(const BarMeterStyle& style, size_t seed = 0);
std::ostream& operator<<(std::ostream& out, const BarMeterStyle& style);

} // namespace Vt::Controls
