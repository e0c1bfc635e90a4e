#pragma once
// TarnA: 2 analogue inputs feeding 2 Dante transmit channels. The gain ranges are the input
// units' own (TarnInputs::DeviceDefs).
#include "devices/tarna/models/raw/Status.h"
#include "devices/tarninputs/DeviceDefs.h"
#include "devices/tarninputs/models/InputUnitLayout.h"

namespace Devices::TarnA
{

struct DeviceDefs : TarnInputs::DeviceDefs
{
    static constexpr std::uint32_t NumDanteOutputs = 2;
    static constexpr std::uint32_t NumChannels = 2;
    static constexpr std::uint32_t NumDanteMeterChannels = 2;
    static constexpr std::uint32_t NumMeterChannels = 2;

    static constexpr TarnInputs::Models::InputUnitLayout Layout{
        NumChannels,
        Models::Raw::Status::Size,
        Models::Raw::Status::MetersOffset,
        Models::Raw::Status::GainsOffset,
        Models::Raw::Status::InputModesOffset,
        Models::Raw::Status::InputModeMask,
    };
};

} // namespace Devices::TarnA
