#pragma once
// What the Solvane gives the framework's controller: the builder's types, its preset parts and
// kind of preset, and the device model over the descriptor's identity and protocol version. The
// view factory is only named here; the views library defines it.
#include "devices/solvane/models/PresetParts.h"
#include "devices/solvane/models/impl/Device.h"
#include "devices/solvane/models/impl/Presets.h"
#include "devices/solvane/viewmodels/impl/ControlVm.h"
#include "devices/solvane/viewmodels/impl/FunctionVmFactory.h"
#include "devices/solvanecommon/models/impl/DeviceSettings.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::Solvane
{

namespace Views
{
class ViewFactory;
}

struct Module
{
    using Settings = SolvaneCommon::Models::Impl::DeviceSettings;
    using Device = Models::Impl::Device;
    using ControlVm = ViewModels::Impl::ControlVm;
    using Functions = ViewModels::Impl::FunctionVmFactory;
    using ViewFactory = Views::ViewFactory;

    template <typename TMakers> static void SetMakers(TMakers& makers)
    {
        makers.presetParts = Models::cPresetParts;
        makers.emptyPreset = &Models::Impl::Presets::CreateEmptyPreset;
    }

    static std::shared_ptr<Device>
    CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm& descriptor,
                 std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                 const Vt::Device::Controllers::ModuleContext& context)
    {
        return std::make_shared<Device>(std::move(identity), descriptor.ProtocolVersion(), context.hub);
    }
};

} // namespace Devices::Solvane
