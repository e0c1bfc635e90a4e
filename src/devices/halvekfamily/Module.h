#pragma once
// What the Halvek family's design gives the framework's controller for one model (TDefs: the
// model's DeviceDefs, whose Device is its device model): the builder's types, the preset parts,
// the function factory over the control view model's display options, and the device model
// over the descriptor's identity. The view factory is only named here; the views library
// defines it.
#include "devices/halvekfamily/models/PresetParts.h"
#include "devices/halvekfamily/models/impl/Device.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/halvekfamily/viewmodels/impl/ControlVm.h"
#include "devices/halvekfamily/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::HalvekFamily
{

namespace Views
{
class ViewFactory;
}

template <typename TDefs> struct Module
{
    using Settings = Models::Impl::DeviceSettings;
    using Device = Models::Impl::Device;
    using ControlVm = ViewModels::Impl::ControlVm;
    using Functions = ViewModels::Impl::FunctionVmFactory;
    using ViewFactory = Views::ViewFactory;

    template <typename TMakers> static void SetMakers(TMakers& makers)
    {
        makers.presetParts = Models::cPresetParts;
        makers.functions = [](std::shared_ptr<Device> device, ControlVm& controlVm)
        {
            return std::make_shared<Functions>(std::move(device), controlVm.DisplayOptionsVm(),
                                               controlVm.ControlPanelVm());
        };
    }

    static std::shared_ptr<typename TDefs::Device>
    CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm&,
                 std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                 const Vt::Device::Controllers::ModuleContext& context)
    {
        return std::make_shared<typename TDefs::Device>(std::move(identity), context.hub);
    }
};

} // namespace Devices::HalvekFamily
