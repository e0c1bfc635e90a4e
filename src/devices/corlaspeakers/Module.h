#pragma once
// What the speakers' design gives the framework's controller for one speaker model (TDefs: the
// model's DeviceDefs, whose Model is its SpeakerModel): the builder's types, the preset parts
// and the device model, over the descriptor's identity and the firmware version the speaker
// reports. The view factory is only named here; the views library defines it.
#include "devices/corlaspeakers/models/PresetParts.h"
#include "devices/corlaspeakers/models/impl/Device.h"
#include "devices/corlaspeakers/models/impl/DeviceSettings.h"
#include "devices/corlaspeakers/viewmodels/impl/ControlVm.h"
#include "devices/corlaspeakers/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::CorlaSpeakers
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
    }

    static std::shared_ptr<Device>
    CreateDevice(const Vt::Device::ViewModels::IDeviceDescriptorVm& descriptor,
                 std::shared_ptr<Vt::Device::Models::Impl::DeviceIdentity> identity,
                 const Vt::Device::Controllers::ModuleContext& context)
    {
        // The firmware the speaker itself reports picks its minimum-solo list, not the newest
        // one the product directory offers.
        return std::make_shared<Device>(std::move(identity), TDefs::Model, descriptor.DfuVersion(),
                                        context.hub);
    }
};

} // namespace Devices::CorlaSpeakers
