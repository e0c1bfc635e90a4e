#pragma once
// What the input units' design gives the framework's controller for one model (TDefs: the
// model's DeviceDefs): the builder's types, the preset parts and the device model. The device is
// the model's UnitDevice, unless TDefs has a hook of its own,
//   static std::shared_ptr<Models::Impl::Device> CreateDevice(
//       const IDeviceDescriptorVm&, std::shared_ptr<DeviceIdentity>, std::shared_ptr<IUdpHub>);
// which chooses among the model's device models (a firmware variant, say). The view factory is
// only named here; the views library defines it.
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarninputs/models/PresetParts.h"
#include "devices/tarninputs/models/impl/UnitDevice.h"
#include "devices/tarninputs/viewmodels/impl/ControlVm.h"
#include "devices/tarninputs/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::TarnInputs
{

namespace Views
{
class ViewFactory;
}

template <typename TDefs> struct Module
{
    using Settings = TarnCommon::Models::Impl::DeviceSettings;
    using Device = Models::Impl::Device;
    using ControlVm = ViewModels::Impl::ControlVm;
    using Functions = ViewModels::Impl::FunctionVmFactory;
    using ViewFactory = Views::ViewFactory;

    template <typename TMakers> static void SetMakers(TMakers& makers)
    {
        makers.presetParts = Models::cPresetParts;
    }

    static std::shared_ptr<Device>
    CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm& descriptor,
                 std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                 const Vt::Device::Controllers::ModuleContext& context)
    {
        if constexpr (requires { TDefs::CreateDevice(descriptor, identity, context.hub); })
            return TDefs::CreateDevice(descriptor, std::move(identity), context.hub);
        else
            return std::make_shared<Models::Impl::UnitDevice<TDefs>>(std::move(identity), context.hub);
    }
};

} // namespace Devices::TarnInputs
