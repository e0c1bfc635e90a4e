#pragma once
// What the TarnE gives the framework's controller: the builder's types, its preset parts and
// kind of preset, and the device model over the descriptor's identity. The view factory is only
// named here; the views library defines it.
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarne/models/PresetParts.h"
#include "devices/tarne/models/impl/Device.h"
#include "devices/tarne/models/impl/PresetSet.h"
#include "devices/tarne/viewmodels/impl/ControlVm.h"
#include "devices/tarne/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::TarnE
{

namespace Views
{
class ViewFactory;
}

struct Module
{
    using Settings = TarnCommon::Models::Impl::DeviceSettings;
    using Device = Models::Impl::Device;
    using ControlVm = ViewModels::Impl::ControlVm;
    using Functions = ViewModels::Impl::FunctionVmFactory;
    using ViewFactory = Views::ViewFactory;

    template <typename TMakers> static void SetMakers(TMakers& makers)
    {
        makers.presetParts = Models::cPresetParts;
        makers.emptyPreset = [] { return std::make_shared<Models::Impl::PresetSet>(); };
    }

    static std::shared_ptr<Device>
    CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm&,
                 std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                 const Vt::Device::Controllers::ModuleContext& context)
    {
        return std::make_shared<Device>(std::move(identity), context.hub);
    }
};

} // namespace Devices::TarnE
