#pragma once
// The entry points of one compact unit model over the design (TDevice: the model's device
// model, built on its identity alone). CreateDevice gives the bare device model, as group
// control needs it; the panel's Create comes with the views.
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/lib/NotNull.h"

#include <memory>

namespace Devices::CompactUnits
{

template <typename TDevice> class Controller final : public Vt::Device::Controllers::Impl::Controller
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
    // demo flag, so a demonstration unit's device is built as for a real unit.
    static std::shared_ptr<TDevice> CreateDevice(const DescriptorPtr& descriptor,
                                                 const Vt::Device::Controllers::ModuleContext& context)
    {
        return std::make_shared<TDevice>(MakeIdentity(Vt::Lib::NotNull(descriptor, "descriptor")),
                                         context.hub);
    }
};

} // namespace Devices::CompactUnits
