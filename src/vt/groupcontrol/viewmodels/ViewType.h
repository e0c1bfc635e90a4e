#pragma once
// The views of the group control page, built by the page's view factory.
#include <cstdint>

namespace Vt::GroupControl::ViewModels
{

enum class ViewType : std::int32_t
{
    MainPage = 0,
    DeviceSelector = 1,
    MasterDevice = 2,
    // The text shown while there is no master.
    EmptyMasterDevice = 3,
};

} // namespace Vt::GroupControl::ViewModels
