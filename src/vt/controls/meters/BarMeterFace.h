#pragma once
// A shown bar channel: its lit-face visual, the inset clip that limits it to the lit segments,
// and the ballistics that decide when the lit count changes.
#include "vt/controls/core/Ballistics.h"
#include "vt/controls/meters/IBarMeterFaceContext.h"
#include "vt/controls/meters/IMeterFace.h"

#include <memory>

namespace Vt::Controls
{

class InsetClip;
class MeterVisual;

class BarMeterFace final : public IMeterFace
{
public:
    BarMeterFace(MeterVisual& visual, InsetClip& clip, std::shared_ptr<IBarMeterFaceContext> context);

    std::uint32_t Value() const override { return m_ballistics.Value(); }
    // Runs the ballistics; asks the context to show the new lit count only when it changed.
    void SetValue(std::uint32_t level) override;

    const std::shared_ptr<IBarMeterFaceContext>& Context() const { return m_context; }
    void SetContext(std::shared_ptr<IBarMeterFaceContext> context) { m_context = std::move(context); }
    MeterVisual& Visual() const { return m_visual; }
    InsetClip& Clip() const { return m_clip; }

private:
    MeterVisual& m_visual;
    InsetClip& m_clip;
    Ballistics m_ballistics{0};
    std::shared_ptr<IBarMeterFaceContext> m_context;
};

} // namespace Vt::Controls
