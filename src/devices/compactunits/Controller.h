#pragma once
// The entry points of one compact unit model over the design: the device panel with its
// settings, presets, view models and views (Create), or the bare device model, as group control
// needs it (CreateDevice). TDefs is the model's DeviceDefs, TDevice its device model (built on
// its identity alone), TFunctionVm and TPage its operation page's view model and view; only the
// views library defines the page, so a model instantiates this once in its Controller.cpp.
#include "devices/compactunits/models/impl/DeviceSettings.h"
#include "devices/compactunits/viewmodels/impl/ControlVm.h"
#include "devices/compactunits/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/lib/NotNull.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Devices::CompactUnits
{

namespace Views
{
template <typename TFunctionVm, typename TPage> class ViewFactory;
}

template <typename TDefs, typename TDevice, typename TFunctionVm, typename TPage>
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

    // The device is not started: its panel starts it when shown. A failing step faults the
    // task and nothing made so far is kept.
    static Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
    Create(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
           Vt::Device::Controllers::ModuleContext context);

    // Not started; no settings, password or presets. The identity carries the descriptor's
    // demo flag, so a demonstration unit's device is built as for a real unit.
    static std::shared_ptr<TDevice> CreateDevice(const DescriptorPtr& descriptor,
                                                 const Vt::Device::Controllers::ModuleContext& context)
    {
        return std::make_shared<TDevice>(MakeIdentity(Vt::Lib::NotNull(descriptor, "descriptor")),
                                         context.hub);
    }
};

// Defined out of the class, so that a model's extern template declaration keeps every other
// file from instantiating it (it needs the views).
template <typename TDefs, typename TDevice, typename TFunctionVm, typename TPage>
Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
Controller<TDefs, TDevice, TFunctionVm, TPage>::Create(
    DescriptorPtr descriptor, std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
    Vt::Device::Controllers::ModuleContext context)
{
    using Builder =
        Vt::Device::Controllers::Impl::PanelBuilder<Models::Impl::DeviceSettingsOf<TDefs::HasNarrowChannels>,
                                                    Models::Impl::Device, ViewModels::Impl::ControlVm,
                                                    ViewModels::Impl::FunctionVmFactory<TFunctionVm>,
                                                    Views::ViewFactory<TFunctionVm, TPage>>;
    // A local, not a temporary of the awaited call: g++ 12 destroys such temporaries twice.
    typename Builder::Makers makers{
        .device = [context](const DescriptorPtr& d)
        { return std::shared_ptr<Models::Impl::Device>(CreateDevice(d, context)); },
        .presetParts = TDefs::PresetParts};
    auto panel = co_await Builder::Build(descriptor, std::move(presetManager), std::move(makers));
    co_return std::make_shared<Controller>(std::move(descriptor), std::move(panel.controlVm),
                                           std::move(panel.viewFactory));
}

} // namespace Devices::CompactUnits
