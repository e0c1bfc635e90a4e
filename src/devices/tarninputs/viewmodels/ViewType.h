#pragma once
// The input units' own view ids, after the framework's (ViewType::DeviceSpecific).
#include <cstdint>

namespace Devices::TarnInputs::ViewModels
{

enum class ViewType : std::int32_t
{
    Channel = 1000, // one channel strip; its view model is the channel number
};

} // namespace Devices::TarnInputs::ViewModels
