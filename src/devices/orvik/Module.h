#pragma once
// What the Orvik gives the framework's controller: the builder's types, its preset parts and
// the device model over the descriptor's identity. The view factory is only named here; the
// views library defines it.
#include "devices/orvik/models/PresetParts.h"
#include "devices/orvik/models/impl/Device.h"
#include "devices/orvik/models/impl/DeviceSettings.h"
#include "devices/orvik/viewmodels/impl/ControlVm.h"
#include "devices/orvik/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::Orvik
{

namespace Views
{
class ViewFactory;
}

struct Module
{
    using Settings = Models::Impl::DeviceSettings;
    using Device = Models::Impl::Device;
    using ControlVm = ViewModels::Impl::ControlVm;
    using Functions = ViewModels::Impl::FunctionVmFactory;
    using ViewFactory = Views::ViewFactory;

    template <typename TMakers> static void SetMakers(TMakers& makers)
    {
        makers.presetParts = Models::cPresetParts;
    }

    static std::shared_ptr<Device>
    CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm&,
                 std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                 const Vt::Device::Controllers::ModuleContext& context)
    {
        return std::make_shared<Device>(std::move(identity), context.hub);
    }
};

} // namespace Devices::Orvik
