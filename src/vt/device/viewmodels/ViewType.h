#pragma once
// The view ids of the device framework: what the overlay of a device panel shows (ViewId of the
// control panel view model) and which function page the panel shows (FunctionViewId of the
// control view model). Device modules number their own views from DeviceSpecific on.
#include <cstdint>

namespace Vt::Device::ViewModels
{

enum class ViewType : std::int32_t
{
    None = 0,
    DevicePanel = 1,
    Message = 2,
    Dashboard = 3,
    Settings = 4,
    Configuration = 5,
    Options = 6,
    Access = 7,
    Password = 8,
    Presets = 9,
    PresetManager = 10,
    PresetApply = 11,
    PresetImport = 12,
    AudioSettingsFunction = 13,
    ChannelNamesFunction = 14,
    OperatingFunction = 15,
    DeviceSpecific = 1000,
};

// View ids travel as plain integers (view factories, descriptors, module ids).
constexpr std::int32_t ToViewId(ViewType type)
{
    return static_cast<std::int32_t>(type);
}

} // namespace Vt::Device::ViewModels
