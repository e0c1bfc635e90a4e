#pragma once
// The views of the devices page, each built by the page's view factory on its view model.
#include "vt/device/types/EnumMember.h"

#include <array>
#include <cstdint>

namespace Vt::DevicesControl::ViewModels
{

enum class ViewType : std::int32_t
{
    MainPage = 0,            // the page itself
    DeviceSelector = 1,      // the list of discovered devices
    Devices = 2,             // the open device panels
    SettingsSelector = 3,    // the tabs of the settings panes
    NetworkSettings = 4,     // network interfaces
    DiscoverySettings = 5,   // discovery mode, demo devices, static addresses
    MeteringSettings = 6,    // meter lineup, range and segments
    MaintenanceSettings = 7, // log pane and the way to the maintenance page
};

constexpr std::array<Device::Types::EnumMember<ViewType>, 8> EnumMembers(ViewType)
{
    return {{{"MainPage", ViewType::MainPage},
             {"DeviceSelector", ViewType::DeviceSelector},
             {"Devices", ViewType::Devices},
             {"SettingsSelector", ViewType::SettingsSelector},
             {"NetworkSettings", ViewType::NetworkSettings},
             {"DiscoverySettings", ViewType::DiscoverySettings},
             {"MeteringSettings", ViewType::MeteringSettings},
             {"MaintenanceSettings", ViewType::MaintenanceSettings}}};
}

} // namespace Vt::DevicesControl::ViewModels
