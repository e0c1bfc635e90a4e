#pragma once
// Argument of a status receiver's flag event: which system flag and its bit as it stands in the
// flags word (Identify 0 or 1, ClockLock 0 or 2); any nonzero value means set.
#include <cstdint>

namespace Vt::Device::Models
{

struct StatusArgs
{
    enum class Opcode : std::uint32_t
    {
        Identify = 0,
        ClockLock = 1,
    };

    Opcode opcode = Opcode::Identify;
    std::uint32_t value = 0;

    bool operator==(const StatusArgs&) const = default;
};

} // namespace Vt::Device::Models
