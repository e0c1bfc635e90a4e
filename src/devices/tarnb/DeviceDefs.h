#pragma once
// TarnB: 4 analogue inputs feeding 4 Dante transmit channels. The gain ranges are the input
// units' own (TarnInputs::DeviceDefs).
#include "devices/tarninputs/DeviceDefs.h"
#include "devices/tarninputs/models/InputUnitLayout.h"

namespace Devices::TarnB
{

struct DeviceDefs : TarnInputs::DeviceDefs
{
    static constexpr std::uint32_t NumChannels = 4;

    // TarnB's block of the status packet (little-endian): meters at 0-3, gains at 4-7, input modes at 8 (bits
    // 0-7).
    static constexpr TarnInputs::Models::InputUnitLayout Layout{
        .numChannels = NumChannels,
        .statusSize = 12,
        .metersOffset = 0,     // meter reading per channel: level = 255 - byte
        .gainsOffset = 4,      // gain index per channel
        .inputModesOffset = 8, // u32, channel c's mode in bits 2c and 2c+1
        .inputModeMask = 0xFFu,
    };
};

} // namespace Devices::TarnB
