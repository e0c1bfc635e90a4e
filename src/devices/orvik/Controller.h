#pragma once
// The Orvik's entry points. CreateDevice builds the device model alone (for group control), over
// the descriptor's identity (its demonstration flag included); the caller starts and stops it.
#include "devices/orvik/models/impl/Device.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"

#include <memory>

namespace Devices::Orvik
{

class Controller final : public Vt::Device::Controllers::Impl::Controller
{
public:
    using DescriptorPtr = std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>;

    Controller(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
               std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
        : Vt::Device::Controllers::Impl::Controller(std::move(descriptor), std::move(controlVm),
                                                    std::move(viewFactory))
    {
    }

    // Not started; no settings, password or presets. Throws std::invalid_argument for no
    // descriptor.
    static std::shared_ptr<Models::Impl::Device>
    CreateDevice(const DescriptorPtr& descriptor, const Vt::Device::Controllers::ModuleContext& context);
};

} // namespace Devices::Orvik
