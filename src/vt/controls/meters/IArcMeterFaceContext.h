#pragma once
// What an arc face asks of its channel context: show a number of lit segments through its
// geometric clip.
namespace Vt::Controls
{

class GeometricClip;

class IArcMeterFaceContext
{
public:
    virtual ~IArcMeterFaceContext() = default;

    // count 0 to the number of segments; outside that is std::out_of_range.
    virtual void SetNumSegmentsLit(int count, GeometricClip& clip) = 0;
};

} // namespace Vt::Controls
