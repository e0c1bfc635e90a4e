#pragma once
// Why a discovered device cannot be chosen for a firmware update, the first that applies: a
// demonstration device, one that takes no firmware image of ours, one that is not seen on the
// network now.
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <cstdint>

namespace Vt::Updater::ViewModels
{

enum class ChoiceRefusal : std::int32_t
{
    None = 0,
    Demonstration = 1,
    NoFirmware = 2,
    NotConnected = 3,
};

inline ChoiceRefusal RefusalOf(const Vt::Device::ViewModels::IDeviceDescriptorVm& device)
{
    if (device.IsFake())
        return ChoiceRefusal::Demonstration;
    if (!device.IsDfuUpdateable())
        return ChoiceRefusal::NoFirmware;
    if (!device.IsDetected())
        return ChoiceRefusal::NotConnected;
    return ChoiceRefusal::None;
}

} // namespace Vt::Updater::ViewModels
