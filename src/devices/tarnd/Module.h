#pragma once
// What the TarnD gives the framework's controller: the builder's types, its preset parts and
// the device model, which is the old firmware's model for discovery variant 0. Either
// firmware's model is a TarnD Models::IDevice too. The view factory is only named here; the
// views library defines it.
#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarnd/models/PresetParts.h"
#include "devices/tarnd/models/impl/Device.h"
#include "devices/tarnd/models/impl/legacy/Device.h"
#include "devices/tarnd/viewmodels/impl/ControlVm.h"
#include "devices/tarnd/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/impl/Device.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::TarnD
{

namespace Views
{
class ViewFactory;
}

struct Module
{
    using Settings = TarnCommon::Models::Impl::DeviceSettings;
    using Device = Vt::Device::Models::Impl::Device;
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
        if (descriptor.VariantId() == 0)
            return std::make_shared<Models::Impl::Legacy::Device>(std::move(identity), context.hub);
        return std::make_shared<Models::Impl::Device>(std::move(identity), context.hub);
    }
};

} // namespace Devices::TarnD
