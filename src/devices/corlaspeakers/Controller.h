#pragma once
// The entry points of one speaker model (TDefs: the model's DeviceDefs, whose Model is its
// SpeakerModel): CreateDevice makes the device model alone, over the descriptor's identity and
// the firmware version the speaker reports, with no stored settings, password or presets. A
// model names it and instantiates it once in its Controller.cpp.
#include "devices/corlaspeakers/models/impl/Device.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/NotNull.h"

#include <memory>

namespace Devices::CorlaSpeakers
{

template <typename TDefs> class Controller final : public Vt::Device::Controllers::Impl::Controller
{
public:
    using DescriptorPtr = std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>;

    Controller(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
               std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
        : Vt::Device::Controllers::Impl::Controller(std::move(descriptor), std::move(controlVm),
                                                    std::move(viewFactory))
    {
    }

    // Not started.
    static std::shared_ptr<Models::Impl::Device>
    CreateDevice(const DescriptorPtr& descriptor, const Vt::Device::Controllers::ModuleContext& context);
};

// Defined out of the class, so that a model's extern template declaration keeps every other file
// from instantiating it.
template <typename TDefs>
std::shared_ptr<Models::Impl::Device>
Controller<TDefs>::CreateDevice(const DescriptorPtr& descriptor,
                                const Vt::Device::Controllers::ModuleContext& context)
{
    const auto& d = Vt::Lib::NotNull(descriptor, "descriptor");
    // The firmware the speaker itself reports picks its minimum-solo list, not the newest one
    // the product directory offers.
    return std::make_shared<Models::Impl::Device>(MakeIdentity(d), TDefs::Model, d.DfuVersion(), context.hub);
}

} // namespace Devices::CorlaSpeakers
