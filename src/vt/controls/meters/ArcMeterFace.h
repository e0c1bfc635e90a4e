#pragma once
// A shown arc channel: its lit-face visual, the geometric clip that limits it to the lit segments,
// and the ballistics that decide when the lit count changes.
#include "vt/controls/core/Ballistics.h"
#include "vt/controls/meters/IArcMeterFaceContext.h"
#include "vt/controls/meters/IMeterFace.h"

#include <memory>

namespace Vt::Controls
{

class GeometricClip;
class MeterVisual;

class ArcMeterFace final : public IMeterFace
{
public:
    ArcMeterFace(MeterVisual& visual, GeometricClip& clip, std::shared_ptr<IArcMeterFaceContext> context);

    std::uint32_t Value() const override { return m_ballistics.Value(); }
    // Runs the ballistics; asks the context to show the new lit count only when it changed.
    void SetValue(std::uint32_t level) override;

    const std::shared_ptr<IArcMeterFaceContext>& Context() const { return m_context; }
    void SetContext(std::shared_ptr<IArcMeterFaceContext> context) { m_context = std::move(context); }
    MeterVisual& Visual() const { return m_visual; }
    GeometricClip& Clip() const { return m_clip; }

private:
    MeterVisual& m_visual;
    GeometricClip& m_clip;
    Ballistics m_ballistics{0};
    std::shared_ptr<IArcMeterFaceContext> m_context;
};

} // namespace Vt::Controls
