#pragma once
// The entry points of a Halvek model (TDefs: the model's DeviceDefs, whose Device is its device
// model): the device panel with its settings, presets, view models and views (Create), or the
// device model alone (CreateDevice), as the program's device factory makes it. TViewFactory is
// the family's view factory, which only the views library defines: a model names both and
// instantiates this once in its Controller.cpp.
#include "devices/halvekfamily/models/PresetParts.h"
#include "devices/halvekfamily/models/impl/Device.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/halvekfamily/viewmodels/impl/ControlVm.h"
#include "devices/halvekfamily/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/NotNull.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Devices::HalvekFamily
{

template <typename TDefs, typename TViewFactory>
class Controller final : public Vt::Device::Controllers::Impl::Controller
{
public:
    using DescriptorPtr = std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>;
    using Builder =
        Vt::Device::Controllers::Impl::PanelBuilder<Models::Impl::DeviceSettings, Models::Impl::Device,
                                                    ViewModels::Impl::ControlVm,
                                                    ViewModels::Impl::FunctionVmFactory, TViewFactory>;

    Controller(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
               std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
        : Vt::Device::Controllers::Impl::Controller(std::move(descriptor), std::move(controlVm),
                                                    std::move(viewFactory))
    {
    }

    // The device is not started: its panel starts it when shown. A failing step faults the
    // task and nothing is kept.
    static Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
    Create(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
           Vt::Device::Controllers::ModuleContext context);
    // Not started; no settings, password or presets. The identity carries the descriptor's
    // name, product, end points and demonstration flag.
    static std::shared_ptr<typename TDefs::Device>
    CreateDevice(const DescriptorPtr& descriptor, const Vt::Device::Controllers::ModuleContext& context);
};

// Defined out of the class, so that a model's extern template declaration keeps every other file
// from instantiating them.
template <typename TDefs, typename TViewFactory>
Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
Controller<TDefs, TViewFactory>::Create(DescriptorPtr descriptor,
                                        std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                                        Vt::Device::Controllers::ModuleContext context)
{
    // A local, not a temporary of the awaited call: g++ 12 destroys such temporaries twice.
    typename Builder::Makers makers{
        .device = [context](const DescriptorPtr& d) -> std::shared_ptr<Models::Impl::Device>
        { return CreateDevice(d, context); },
        .presetParts = Models::cPresetParts,
        .functions =
            [](std::shared_ptr<Models::Impl::Device> device, ViewModels::Impl::ControlVm& controlVm)
        {
            return std::make_shared<ViewModels::Impl::FunctionVmFactory>(
                std::move(device), controlVm.DisplayOptionsVm(), controlVm.ControlPanelVm());
        }};
    auto panel = co_await Builder::Build(descriptor, std::move(presetManager), std::move(makers));
    co_return std::make_shared<Controller>(std::move(descriptor), std::move(panel.controlVm),
                                           std::move(panel.viewFactory));
}

template <typename TDefs, typename TViewFactory>
std::shared_ptr<typename TDefs::Device>
Controller<TDefs, TViewFactory>::CreateDevice(const DescriptorPtr& descriptor,
                                              const Vt::Device::Controllers::ModuleContext& context)
{
    return std::make_shared<typename TDefs::Device>(MakeIdentity(Vt::Lib::NotNull(descriptor, "descriptor")),
                                                    context.hub);
}

} // namespace Devices::HalvekFamily
