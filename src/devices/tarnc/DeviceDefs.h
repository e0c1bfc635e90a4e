#pragma once
// TarnC: 8 analogue inputs feeding 8 Dante transmit channels. The gain ranges are the input
// units' own (TarnInputs::DeviceDefs).
#include "devices/tarnc/models/raw/Status.h"
#include "devices/tarninputs/DeviceDefs.h"
#include "devices/tarninputs/models/InputUnitLayout.h"

namespace Devices::TarnC
{

struct DeviceDefs : TarnInputs::DeviceDefs
{
    static constexpr std::uint32_t NumDanteOutputs = 8;
    static constexpr std::uint32_t NumChannels = 8;
    static constexpr std::uint32_t NumDanteMeterChannels = 8;
    static constexpr std::uint32_t NumMeterChannels = 8;

    static constexpr TarnInputs::Models::InputUnitLayout Layout{
        NumChannels,
        Models::Raw::Status::Size,
        Models::Raw::Status::MetersOffset,
        Models::Raw::Status::GainsOffset,
        Models::Raw::Status::InputModesOffset,
        Models::Raw::Status::InputModeMask,
    };
};

} // namespace Devices::TarnC
