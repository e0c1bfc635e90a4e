/*
 * Feeds a level to the ballistics first, even with no context set, and moves the clip through the
 * context only when the lit count changed.
 */
#include "vt/controls/meters/BarMeterFace.h"

namespace Vt::Controls
{

BarMeterFace::BarMeterFace(MeterVisual& visual, InsetClip& clip,
                           std::shared_ptr<IBarMeterFaceContext> context)
    : m_visual(visual), m_clip(clip), m_context(std::move(context))
{
}

void BarMeterFace::SetValue(std::uint32_t level)
{
    std::uint32_t lit = 0;
    if (m_ballistics.UpdateValue(level, lit) && m_context)
        m_context->SetNumSegmentsLit(static_cast<int>(lit), m_clip);
}

} // namespace Vt::Controls
