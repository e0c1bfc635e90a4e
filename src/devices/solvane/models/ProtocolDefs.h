#pragma once
// Where each kind of meter lies among the 76 meter bytes of a status: each byte is the level
// below full scale in 0.5 dB steps (0 = full scale).
#include <cstdint>

namespace Devices::Solvane::Models
{

struct ProtocolDefs
{
    static constexpr std::uint32_t MicMetersIndex = 0;       // 3: voices A, B, C
    static constexpr std::uint32_t Aes3OutMetersIndex = 3;   // 2
    static constexpr std::uint32_t LineOutMetersIndex = 5;   // 5; 10 and 11 are reserved
    static constexpr std::uint32_t DanteOutMetersIndex = 12; // 32 transmit channels
    static constexpr std::uint32_t DanteInMetersIndex = 44;  // 32 receive channels
};

} // namespace Devices::Solvane::Models
