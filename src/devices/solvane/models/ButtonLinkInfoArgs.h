#pragma once
// A button gained its first link (value 1) or lost its last one (value 0).
#include <cstdint>

namespace Devices::Solvane::Models
{

struct ButtonLinkInfoArgs
{
    enum class Opcode : std::uint32_t
    {
        HasLinks = 0,
    };

    Opcode opcode = Opcode::HasLinks;
    std::uint32_t voiceNum = 0;
    std::uint32_t mixControlNum = 0;
    std::uint32_t value = 0;

    friend bool operator==(const ButtonLinkInfoArgs&, const ButtonLinkInfoArgs&) = default;
};

} // namespace Devices::Solvane::Models
