#pragma once
// One channel of a meter: takes a level byte (0 to 255, 255 = 0 dBFS).
#include <cstdint>

namespace Vt::Controls
{

class IMeterFace
{
public:
    virtual ~IMeterFace() = default;

    // The level after ballistics.
    virtual std::uint32_t Value() const = 0;
    virtual void SetValue(std::uint32_t level) = 0;
};

} // namespace Vt::Controls
