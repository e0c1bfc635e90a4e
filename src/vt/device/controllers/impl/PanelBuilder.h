#pragma once
// What a module's Controller::Create builds, in this order: the device's settings record
// restored from its storage, the device model, the product's presets (the module's parts from
// its descriptor table) and their view model, the control view model, the function view-model
// factory and the view factory. Each part comes from a maker; every maker but the device's has
// a default that calls the part's usual constructor. Qt-free: the view factory is only a type
// here, which the module's views library defines.
//
// A settings file that cannot be had leaves the device with a record in memory (the store logs
// it); presets that cannot be had, or any other failure, fault the task and nothing is kept.
#include "vt/common/models/IStorage.h"
#include "vt/device/controllers/IController.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/models/impl/FavouriteCheck.h"
#include "vt/device/models/impl/PresetFactory.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/device/viewmodels/impl/PresetsVm.h"
#include "vt/lib/NotNull.h"
#include "vt/lib/Task.h"

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace Vt::Device::Controllers::Impl
{

template <typename TSettings, typename TDevice, typename TControlVm, typename TFunctions,
          typename TViewFactory>
class PanelBuilder
{
public:
    using DescriptorPtr = std::shared_ptr<ViewModels::IDeviceDescriptorVm>;
    using SettingsMaker =
        std::function<std::shared_ptr<TSettings>(std::shared_ptr<Common::Models::IStorage>)>;
    using DeviceMaker = std::function<std::shared_ptr<TDevice>(const DescriptorPtr&)>;
    using ControlVmMaker = std::function<std::shared_ptr<TControlVm>(std::shared_ptr<TDevice>, DescriptorPtr,
                                                                     std::shared_ptr<ViewModels::IPresetsVm>,
                                                                     std::shared_ptr<TSettings>)>;
    using FunctionsMaker = std::function<std::shared_ptr<TFunctions>(std::shared_ptr<TDevice>, TControlVm&)>;
    using ViewFactoryMaker = std::function<std::shared_ptr<TViewFactory>(std::shared_ptr<TFunctions>,
                                                                         std::shared_ptr<TControlVm>)>;

    struct Makers
    {
        DeviceMaker device;
        // The module's own preset parts (may be none); outlives the panel.
        std::span<const Models::PresetDescriptor> presetParts;
        // The module's kind of preset, where it selects its parts in a way of its own; the
        // framework's preset when empty.
        Models::Impl::PresetFactory::EmptyMaker emptyPreset = nullptr;
        SettingsMaker settings = [](std::shared_ptr<Common::Models::IStorage> storage)
        { return std::make_shared<TSettings>(std::move(storage)); };
        ControlVmMaker controlVm = [](std::shared_ptr<TDevice> device, DescriptorPtr descriptor,
                                      std::shared_ptr<ViewModels::IPresetsVm> presetsVm,
                                      std::shared_ptr<TSettings> settings)
        {
            return std::make_shared<TControlVm>(std::move(device), std::move(descriptor),
                                                std::move(presetsVm), std::move(settings));
        };
        // Over the device and the control panel; a module whose factory takes more sets a maker
        // of its own, and this one is then never called.
        FunctionsMaker functions = [](std::shared_ptr<TDevice> device,
                                      TControlVm& controlVm) -> std::shared_ptr<TFunctions>
        {
            if constexpr (std::is_constructible_v<TFunctions, std::shared_ptr<TDevice>,
                                                  decltype(controlVm.ControlPanelVm())>)
                return std::make_shared<TFunctions>(std::move(device), controlVm.ControlPanelVm());
            else
                throw std::logic_error("The module makes its function factory");
        };
        ViewFactoryMaker viewFactory =
            [](std::shared_ptr<TFunctions> functions, std::shared_ptr<TControlVm> controlVm)
        { return std::make_shared<TViewFactory>(std::move(functions), std::move(controlVm)); };
    };

    // The parts the module's controller is made of.
    struct Panel
    {
        std::shared_ptr<TControlVm> controlVm;
        std::shared_ptr<TViewFactory> viewFactory;
    };

    PanelBuilder() = delete;

    static Lib::Task<Panel> Build(DescriptorPtr descriptor,
                                  std::shared_ptr<Models::IPresetManager> presetManager, Makers makers)
    {
        Lib::NotNull(descriptor, "descriptor");
        Lib::NotNull(presetManager, "presetManager");
        if (!makers.device || !makers.settings || !makers.controlVm || !makers.functions ||
            !makers.viewFactory)
            throw std::invalid_argument("makers");

        auto storage = co_await presetManager->GetSettingsStorage(descriptor->HostName());
        auto settings = makers.settings(std::move(storage));
        co_await settings->RestoreAsync();

        auto device = makers.device(descriptor);
        auto presetFactory = std::make_shared<Models::Impl::PresetFactory>(
            descriptor->ProductInfo(), makers.presetParts, makers.emptyPreset);
        auto presets = co_await presetManager->GetProductPresets(presetFactory);
        if (!presets)
            throw std::runtime_error("The presets of " + presetFactory->ProductName() + " cannot be opened");
        if (Models::Impl::FavouriteCheck::DropUnknown(*settings, *presets,
                                                      descriptor->HostName() + ".settings"))
            co_await settings->Save();
        auto presetsVm = std::make_shared<ViewModels::Impl::PresetsVm>(presetManager, std::move(presets),
                                                                       settings, device);

        Panel panel;
        panel.controlVm = makers.controlVm(device, descriptor, std::move(presetsVm), settings);
        auto functions = makers.functions(device, *panel.controlVm);
        panel.viewFactory = makers.viewFactory(std::move(functions), panel.controlVm);
        co_return panel;
    }

    // Build, then the module's controller over the panel (constructed from the descriptor, the
    // control view model and the view factory). Instantiated where the view factory is known.
    template <typename TController>
    static Lib::Task<std::shared_ptr<IController>>
    BuildController(DescriptorPtr descriptor, std::shared_ptr<Models::IPresetManager> presetManager,
                    Makers makers)
    {
        auto panel = co_await Build(descriptor, std::move(presetManager), std::move(makers));
        co_return std::make_shared<TController>(std::move(descriptor), std::move(panel.controlVm),
                                                std::move(panel.viewFactory));
    }
};

} // namespace Vt::Device::Controllers::Impl
