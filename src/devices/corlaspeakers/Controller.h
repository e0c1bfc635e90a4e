#pragma once
// The entry points of one speaker model (TDefs: the model's DeviceDefs, whose Model is its
// SpeakerModel): the device panel with its settings, presets, view models and views (Create),
// or the device model alone (CreateDevice), over the descriptor's identity and the firmware
// version the speaker reports, with no stored settings, password or presets. TViewFactory is the
// design's view factory, which only the views library defines: a model names both and
// instantiates this once in its Controller.cpp.
#include "devices/corlaspeakers/models/PresetParts.h"
#include "devices/corlaspeakers/models/impl/Device.h"
#include "devices/corlaspeakers/models/impl/DeviceSettings.h"
#include "devices/corlaspeakers/viewmodels/impl/ControlVm.h"
#include "devices/corlaspeakers/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/controllers/ModuleContext.h"
#include "vt/device/controllers/impl/Controller.h"
#include "vt/device/controllers/impl/PanelBuilder.h"
#include "vt/device/models/IPresetManager.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/NotNull.h"
#include "vt/lib/Task.h"

#include <memory>

namespace Devices::CorlaSpeakers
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

    // The device is not started: its panel starts it when shown. Failures are not caught.
    static Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
    Create(DescriptorPtr descriptor, std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
           Vt::Device::Controllers::ModuleContext context);
    // Not started.
    static std::shared_ptr<Models::Impl::Device>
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
    typename Builder::Makers makers{.device = [context](const DescriptorPtr& d)
                                    { return CreateDevice(d, context); },
                                    .presetParts = Models::cPresetParts};
    auto panel = co_await Builder::Build(descriptor, std::move(presetManager), std::move(makers));
    co_return std::make_shared<Controller>(std::move(descriptor), std::move(panel.controlVm),
                                           std::move(panel.viewFactory));
}

template <typename TDefs, typename TViewFactory>
std::shared_ptr<Models::Impl::Device>
Controller<TDefs, TViewFactory>::CreateDevice(const DescriptorPtr& descriptor,
                                              const Vt::Device::Controllers::ModuleContext& context)
{
    const auto& d = Vt::Lib::NotNull(descriptor, "descriptor");
    // The firmware the speaker itself reports picks its minimum-solo list, not the newest one
    // the product directory offers.
    return std::make_shared<Models::Impl::Device>(MakeIdentity(d), TDefs::Model, d.DfuVersion(), context.hub);
}

} // namespace Devices::CorlaSpeakers
