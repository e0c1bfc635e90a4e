/*
 * Maps one framework kind to another with plain switches. A value that no case names drops to the
 * return after the switch, so each conversion has a defined result: Input for strips, Invalid for
 * channels.
 */
#include "devices/solvanecommon/Utils.h"

namespace Devices::SolvaneCommon
{

using Vt::Device::Types::BusType;
using Vt::Device::Types::ChannelType;
using Vt::Device::Types::InputType;
using Vt::Device::Types::OutputType;
using Vt::Device::Types::StripType;

StripType Utils::StripTypeFrom(BusType busType)
{
    switch (busType)
    {
    case BusType::Aes3:
    case BusType::Headphone:
    case BusType::Line:
    case BusType::Dante:
        return StripType::MasterOutput;
    case BusType::Mix:
        return StripType::MasterBus;
    }
    return StripType::Input;
}

ChannelType Utils::ChannelTypeFrom(InputType inputType)
{
    switch (inputType)
    {
    case InputType::Aes3:
        return ChannelType::Aes3;
    case InputType::Mic:
        return ChannelType::Mic;
    case InputType::Line:
        return ChannelType::LineIn;
    case InputType::Dante:
        return ChannelType::Dante;
    case InputType::MicRaw:
        return ChannelType::MicRaw;
    // This input kind shares the channel type that a mix bus gets below.
    case InputType::Fb:
        return ChannelType::Mix;
    }
    return ChannelType::Invalid;
}

ChannelType Utils::ChannelTypeFrom(OutputType outputType)
{
    switch (outputType)
    {
    case OutputType::Aes3:
        return ChannelType::Aes3;
    case OutputType::Headphone:
        return ChannelType::Headphone;
    case OutputType::Line:
        return ChannelType::LineOut;
    case OutputType::Dante:
        return ChannelType::Dante;
    }
    return ChannelType::Invalid;
}

ChannelType Utils::ChannelTypeFrom(BusType busType)
{
    // The output kinds have the same numbers as the output buses.
    if (busType == BusType::Mix)
        return ChannelType::Mix;
    // Mix is taken out first because the output switch has no case for it. A headphone bus becomes
    // the headphone output by its number and so the headphone channel; an unlisted number ends as
    // Invalid.
    return ChannelTypeFrom(static_cast<OutputType>(busType));
}

std::string Utils::PanToString(std::int32_t pan)
{
    // A negative value keeps its sign and a positive one gets none: -3 gives "___-3___".
    return "___" + std::to_string(pan) + "___";
}

} // namespace Devices::SolvaneCommon
