#pragma once
// Rise, hold and fall of one meter face or LED bar: an instant rise, a hold of three updates,
// then a fall of 12 levels (6 dB) per update. Updates come with every page tick (100 ms).
#include <cstdint>

namespace Vt::Controls
{

class Ballistics
{
public:
    static constexpr std::uint32_t cBallisticStep = 12;
    static constexpr std::uint32_t cBallisticDelay = 3;

    // The lit count starts at a value no table entry has, so the first update that looks up
    // the scale always reports a change.
    Ballistics() = default;
    // Starts with the given lit count instead (the meter faces start at 0: nothing lit).
    explicit Ballistics(std::uint32_t numSegmentsLit) : m_numSegmentsLit(numSegmentsLit) {}

    // Applies one update with a level 0 to 255 (a larger one throws std::out_of_range and
    // changes nothing). Sets numSegmentsLit to the lit count and returns whether it changed.
    bool UpdateValue(std::uint32_t level, std::uint32_t& numSegmentsLit);

    // The rise, hold and fall alone, for a level of any range: one update towards the level,
    // nothing when it is the shown value. Returns the shown value.
    std::uint32_t Step(std::uint32_t level);

    std::uint32_t Value() const { return m_value; }

private:
    std::uint32_t m_value = 0;
    std::uint32_t m_ballisticDelay = 0;
    std::uint32_t m_numSegmentsLit = 1000;
};

} // namespace Vt::Controls
