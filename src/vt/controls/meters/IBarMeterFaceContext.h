#pragma once
// What a bar face asks of its context: show a number of lit segments through its inset clip.
namespace Vt::Controls
{

class InsetClip;

class IBarMeterFaceContext
{
public:
    virtual ~IBarMeterFaceContext() = default;

    // count 0 to the number of segments; outside that is std::out_of_range.
    virtual void SetNumSegmentsLit(int count, InsetClip& clip) = 0;
};

} // namespace Vt::Controls
