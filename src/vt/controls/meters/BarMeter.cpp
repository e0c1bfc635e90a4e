/*
 * Copies the bar meter's properties into a style value and asks BarMeterSource for the context of
 * that style, handing over the meter's two face slots.
 */
#include "vt/controls/meters/BarMeter.h"

#include "vt/controls/meters/BarMeterSource.h"

namespace Vt::Controls
{

BarMeter::BarMeter(QWidget* parent) : StereoMeter(parent)
{
}

BarMeterStyle BarMeter::Style() const
{
    BarMeterStyle style;
    style.FaceStyle = FaceStyle();
    style.BackgroundType = BackgroundType();
    style.Background = Background();
    style.Orientation = m_orientation;
    // The properties are doubles and the style holds floats; a label width that is not a number
    // survives the cast and still means unset.
    style.BarLength = static_cast<float>(m_barLength);
    style.BarWidth = static_cast<float>(m_barWidth);
    style.IsStereo = IsStereo();
    style.StereoGap = static_cast<float>(StereoGap());
    style.BezelColour = BezelColour();
    style.BezelThickness = static_cast<float>(BezelThickness());
    style.LabelsPosition = m_labelsPosition;
    style.LabelWidth = static_cast<float>(m_labelWidth);
    style.LabelMargin = static_cast<float>(m_labelMargin);
    style.FontFamily = m_fontFamily;
    style.FontSize = static_cast<float>(m_fontSize);
    style.FontWeight = m_fontWeight;
    style.Foreground = m_foreground;
    style.HasGroupA = false;
    style.HasGroupB = false;
    return style;
}

std::shared_ptr<IMeterContext> BarMeter::GetMeterContext()
{
    // The style is built anew on each call, so changed properties take effect at the next call.
    return BarMeterSource::GetContext(*this, Style(), m_faceL, m_faceR);
}

} // namespace Vt::Controls
