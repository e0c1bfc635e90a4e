#pragma once
// Argument of the unit state's change event. For the link, PoE and power-supply opcodes the
// index is the port or supply (0 or 1) and the value the flag's bit as it stands in the flags
// word (nonzero means up or present).
#include <cstdint>

namespace Vt::Device::Models
{

struct UnitStateArgs
{
    enum class Opcode : std::uint32_t
    {
        SampleRate = 0,
        SrateChoice = 1,
        ClockSource = 2,
        ClockSourceChoice = 3,
        AdcSettings = 4,
        DacSettings = 5,
        LinkState = 6,
        PoeState = 7,
        PsuState = 8,
    };

    Opcode opcode = Opcode::SampleRate;
    std::int32_t index = 0;
    std::int32_t value = 0;

    bool operator==(const UnitStateArgs&) const = default;
};

} // namespace Vt::Device::Models
