#pragma once
// The controller of every device module, written once over the module's traits (TModule):
// the device panel with its settings, presets, view models and views (Create), or the device
// model alone, as group control and the updater need it (CreateDevice). Qt-free: the view
// factory is only a type here. A module declares
//     using Controller = ModuleController<Module>;
//     extern template class ModuleController<Module>;
// in its Qt-free root and instantiates it once in its views library, where the view factory is
// defined.
//
// TModule supplies, all static:
//   Settings, Device, ControlVm, Functions, ViewFactory   the builder's types (PanelBuilder)
//   SetMakers(Makers&)            its preset parts and whichever makers differ from the defaults
//   CreateDevice(const IDeviceDescriptorVm&, std::shared_ptr<DeviceIdentity>, const ModuleContext&)
//                                 its device model over the identity (a Device, or a model
//                                 derived from it), not started
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/NotNull.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Vt::Device::Controllers::Impl
{

template <typename TModule> class ModuleController final : public Controller
{
public:
    using DescriptorPtr = std::shared_ptr<ViewModels::IDeviceDescriptorVm>;
    using Builder =
        PanelBuilder<typename TModule::Settings, typename TModule::Device, typename TModule::ControlVm,
                     typename TModule::Functions, typename TModule::ViewFactory>;
    using Makers = typename Builder::Makers;

    ModuleController(DescriptorPtr descriptor, std::shared_ptr<ViewModels::IDeviceControl> controlVm,
                     std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
        : Controller(std::move(descriptor), std::move(controlVm), std::move(viewFactory))
    {
    }

    // On the UI thread. The device is not started: its panel starts it when shown. A failing
    // step faults the task and nothing is kept or started.
    static Lib::Task<std::shared_ptr<IController>>
    Create(DescriptorPtr descriptor, std::shared_ptr<Models::IPresetManager> presetManager,
           ModuleContext context);
    // As Create, with the makers of the parts given; the device maker and what the module sets
    // in SetMakers are the module's.
    static Lib::Task<std::shared_ptr<IController>>
    Create(DescriptorPtr descriptor, std::shared_ptr<Models::IPresetManager> presetManager,
           ModuleContext context, Makers makers);
    // Not started; no settings, password or presets. Throws std::invalid_argument for no
    // descriptor. A member template, so that the module's extern template declaration leaves it
    // to every file that calls it: it needs no views, and the Qt-free tests call it.
    template <typename TOf = TModule>
    static auto CreateDevice(const DescriptorPtr& descriptor, const ModuleContext& context)
    {
        const auto& d = Lib::NotNull(descriptor, "descriptor");
        return TOf::CreateDevice(d, MakeIdentity(d), context);
    }
};

// Defined out of the class, so that the module's extern template declaration keeps every other
// file from instantiating them.
template <typename TModule>
Lib::Task<std::shared_ptr<IController>> ModuleController<TModule>::Create(
    DescriptorPtr descriptor, std::shared_ptr<Models::IPresetManager> presetManager, ModuleContext context)
{
    return Create(std::move(descriptor), std::move(presetManager), std::move(context), Makers{});
}

template <typename TModule>
Lib::Task<std::shared_ptr<IController>>
ModuleController<TModule>::Create(DescriptorPtr descriptor,
                                  std::shared_ptr<Models::IPresetManager> presetManager,
                                  ModuleContext context, Makers makers)
{
    makers.device = [context](const DescriptorPtr& d) -> std::shared_ptr<typename TModule::Device>
    { return CreateDevice(d, context); };
    TModule::SetMakers(makers);
    return Builder::template BuildController<ModuleController>(std::move(descriptor),
                                                               std::move(presetManager), std::move(makers));
}

} // namespace Vt::Device::Controllers::Impl
