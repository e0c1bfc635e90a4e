#pragma once
// TarnB: 4 analogue inputs feeding 4 Dante transmit channels. The gain ranges are the input
// units' own (TarnInputs::DeviceDefs).
#include "devices/tarnb/models/raw/Status.h"
#include "devices/tarninputs/DeviceDefs.h"
#include "devices/tarninputs/models/InputUnitLayout.h"

namespace Devices::TarnB
{

struct DeviceDefs : TarnInputs::DeviceDefs
{
    static constexpr std::uint32_t NumDanteOutputs = 4;
    static constexpr std::uint32_t NumChannels = 4;
    static constexpr std::uint32_t NumDanteMeterChannels = 4;
    static constexpr std::uint32_t NumMeterChannels = 4;

    static constexpr TarnInputs::Models::InputUnitLayout Layout{
        NumChannels,
        Models::Raw::Status::Size,
        Models::Raw::Status::MetersOffset,
        Models::Raw::Status::GainsOffset,
        Models::Raw::Status::InputModesOffset,
        Models::Raw::Status::InputModeMask,
    };
};

} // namespace Devices::TarnB
