/*
 * Copies the arc meter's properties into a style value and asks ArcMeterSource for the shared
 * context of that style, which also fills in the left and right faces.
 */
#include "vt/controls/meters/ArcMeter.h"

#include "vt/controls/meters/ArcMeterSource.h"

namespace Vt::Controls
{

ArcMeter::ArcMeter(QWidget* parent) : StereoMeter(parent)
{
}

ArcMeterStyle ArcMeter::Style() const
{
    ArcMeterStyle style;
    style.FaceStyle = FaceStyle();
    style.BackgroundType = BackgroundType();
    style.Background = Background();
    // An unset width or height stays not-a-number here, and the source then draws nothing.
    style.Size = QSizeF(static_cast<float>(m_width), static_cast<float>(m_height));
    style.Thickness = static_cast<float>(m_thickness);
    style.IsStereo = IsStereo();
    style.StereoGap = static_cast<float>(StereoGap());
    style.SweepAngle = static_cast<float>(m_arcAngle);
    return style;
}

std::shared_ptr<IMeterContext> ArcMeter::GetMeterContext()
{
    return ArcMeterSource::GetContext(*this, Style(), m_faceL, m_faceR);
}

} // namespace Vt::Controls
