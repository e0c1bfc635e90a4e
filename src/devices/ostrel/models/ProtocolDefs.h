#pragma once
// Ostrel's meter point of each strip (by ChannelId): PGM the PGM output (0), TB the TB output
// (2), Cue and FB the first two Dante inputs (8, 9), the sidetone strip the microphone (16).
#include "devices/compactunits/models/ProtocolDefs.h"
#include "devices/ostrel/DeviceDefs.h"

#include <array>

namespace Devices::Ostrel::Models
{

struct ProtocolDefs : CompactUnits::Models::ProtocolDefs
{
    static constexpr std::array<std::int32_t, DeviceDefs::NumChannels> MeterIndices{0, 2, 8, 9, 16};
};

} // namespace Devices::Ostrel::Models
