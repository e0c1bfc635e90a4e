#pragma once
// TarnA: 2 analogue inputs feeding 2 Dante transmit channels. The gain ranges are the input
// units' own (TarnInputs::DeviceDefs).
#include "devices/tarninputs/DeviceDefs.h"
#include "devices/tarninputs/models/InputUnitLayout.h"

namespace Devices::TarnA
{

struct DeviceDefs : TarnInputs::DeviceDefs
{
    static constexpr std::uint32_t NumChannels = 2;

    // TarnA's block of the status packet (little-endian): meters of channels 0-1 at 0-1 (2-3 unused), gains
    // at 4-5 (6-7 unused), input modes at 8 (bits 0-3).
    static constexpr TarnInputs::Models::InputUnitLayout Layout{
        .numChannels = NumChannels,
        .statusSize = 12,
        .metersOffset = 0,     // meter reading per channel: level = 255 - byte
        .gainsOffset = 4,      // gain index per channel
        .inputModesOffset = 8, // u32, channel c's mode in bits 2c and 2c+1
        .inputModeMask = 0x0Fu,
    };
};

} // namespace Devices::TarnA
