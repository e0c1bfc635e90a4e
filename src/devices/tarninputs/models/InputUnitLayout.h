#pragma once
// What sets the three input units apart: the channel count and where their status block keeps
// the meters, the gains and the input-mode word. Each model's DeviceDefs holds its own.
#include <cstdint>

namespace Devices::TarnInputs::Models
{

struct InputUnitLayout
{
    std::uint32_t numChannels = 0;
    std::uint32_t statusSize = 0; // the model's block of the status packet, in bytes
    std::uint32_t metersOffset = 0;
    std::uint32_t gainsOffset = 0;
    std::uint32_t inputModesOffset = 0;
    std::uint32_t inputModeMask = 0; // the bits of the input-mode word that hold channels
};

} // namespace Devices::TarnInputs::Models
