#pragma once
// The views of the maintenance page, built by the page's view factory.
#include <cstdint>

namespace Vt::Updater::ViewModels
{

enum class ViewType : std::int32_t
{
    DeviceSelector = 0,
    SelectedDevices = 1,
    Device = 2,
    MainPage = 3,
};

} // namespace Vt::Updater::ViewModels
