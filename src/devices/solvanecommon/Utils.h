#pragma once
// The family's small conversions between the framework's channel, bus and strip kinds.
#include "vt/device/types/BusType.h"
#include "vt/device/types/ChannelType.h"
#include "vt/device/types/InputType.h"
#include "vt/device/types/OutputType.h"
#include "vt/device/types/StripType.h"

#include <cstdint>
#include <string>

namespace Devices::SolvaneCommon
{

struct Utils
{
    Utils() = delete;

    // Outputs are master outputs, a mix bus is a master bus, anything else an input.
    static Vt::Device::Types::StripType StripTypeFrom(Vt::Device::Types::BusType busType);
    static Vt::Device::Types::ChannelType ChannelTypeFrom(Vt::Device::Types::InputType inputType);
    static Vt::Device::Types::ChannelType ChannelTypeFrom(Vt::Device::Types::OutputType outputType);
    static Vt::Device::Types::ChannelType ChannelTypeFrom(Vt::Device::Types::BusType busType);
    // "___3___".
    static std::string PanToString(std::int32_t pan);
};

} // namespace Devices::SolvaneCommon
