#pragma once
// The entry point of a Halvek model (TDefs: the model's DeviceDefs, whose Device is its device
// model): the device model alone (CreateDevice), as the program's device factory makes it.
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/NotNull.h"

#include <memory>

namespace Devices::HalvekFamily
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

    // Not started; no settings, password or presets. The identity carries the descriptor's
    // name, product, end points and demonstration flag.
    static std::shared_ptr<typename TDefs::Device>
    CreateDevice(const DescriptorPtr& descriptor, const Vt::Device::Controllers::ModuleContext& context)
    {
        return std::make_shared<typename TDefs::Device>(
            MakeIdentity(Vt::Lib::NotNull(descriptor, "descriptor")), context.hub);
    }
};

} // namespace Devices::HalvekFamily
