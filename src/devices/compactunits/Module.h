#pragma once
// What the compact units' design gives the framework's controller for one model: TDefs is the
// model's DeviceDefs, TDevice its device model (built on its identity alone), TFunctionVm and
// TPage its operation page's view model and view. The view factory is only named here; the
// views library defines it, and the model's views library instantiates the controller.
#include "devices/compactunits/models/impl/DeviceSettings.h"
#include "devices/compactunits/viewmodels/impl/ControlVm.h"
#include "devices/compactunits/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::CompactUnits
{

namespace Views
{
template <typename TFunctionVm, typename TPage> class ViewFactory;
}

template <typename TDefs, typename TDevice, typename TFunctionVm, typename TPage> struct Module
{
    using Settings = Models::Impl::DeviceSettingsOf<TDefs::HasNarrowChannels>;
    using Device = Models::Impl::Device;
    using ControlVm = ViewModels::Impl::ControlVm;
    using Functions = ViewModels::Impl::FunctionVmFactory<TFunctionVm>;
    using ViewFactory = Views::ViewFactory<TFunctionVm, TPage>;

    template <typename TMakers> static void SetMakers(TMakers& makers)
    {
        makers.presetParts = TDefs::PresetParts;
    }

    // The identity carries the descriptor's demo flag, so a demonstration unit's device is built
    // as for a real unit.
    static std::shared_ptr<TDevice>
    CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm&,
                 std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                 const Vt::Device::Controllers::ModuleContext& context)
    {
        return std::make_shared<TDevice>(std::move(identity), context.hub);
    }
};

} // namespace Devices::CompactUnits
