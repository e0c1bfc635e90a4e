#pragma once
// The targets of a device panel's navigation command. Device modules give Next ... Next3 a
// meaning of their own (and may add targets above Previous).
#include <cstdint>

namespace Vt::Device::ViewModels
{

enum class NavigateTo : std::int32_t
{
    ClosePanel = 0,
    CloseDevice = 1,
    Dashboard = 2,
    Settings = 3,
    Configuration = 4,
    Options = 5,
    Access = 6,
    Presets = 7,
    PresetManager = 8,
    PresetApply = 9,
    PresetImport = 10,
    OperatingFunction = 11,
    Next = 12,
    Next1 = 13,
    Next2 = 14,
    Next3 = 15,
    Previous = 16,
};

constexpr std::int32_t ToTarget(NavigateTo target)
{
    return static_cast<std::int32_t>(target);
}

} // namespace Vt::Device::ViewModels
