/*
 * Assembles an input unit's panel as one coroutine, where each part is handed to the parts made
 * after it. The device, settings record and control view model are shared by pointer, so the
 * finished panel keeps them alive.
 */
#include "devices/tarninputs/views/PanelBuilder.h"

#include "devices/tarncommon/models/impl/DeviceSettings.h"
#include "devices/tarninputs/models/impl/Presets.h"
#include "vt/device/viewmodels/impl/PresetsVm.h"

#include <stdexcept>

namespace Devices::TarnInputs::Views
{

// The parameters are taken by value because the coroutine uses them after it has been suspended,
// when the caller's own variables may be gone.
Vt::Lib::Task<PanelBuilder::Panel>
PanelBuilder::Build(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                    std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager,
                    DeviceMaker createDevice)
{
    if (!descriptor || !presetManager || !createDevice)
        throw std::invalid_argument("descriptor, presetManager and createDevice");

    auto storage = co_await presetManager->GetSettingsStorage(descriptor->HostName());
    auto settings = std::make_shared<TarnCommon::Models::Impl::DeviceSettings>(std::move(storage));
    // The restore is awaited before the record is handed on, so the view models below start from
    // the stored settings.
    co_await settings->RestoreAsync();

    auto device = createDevice(descriptor);
    auto presetFactory = std::make_shared<Models::Impl::Presets>(descriptor->ProductInfo());
    auto presets = co_await presetManager->GetProductPresets(presetFactory);
    if (!presets)
        throw std::runtime_error("The presets of " + presetFactory->ProductName() + " cannot be opened");
    auto presetsVm = std::make_shared<Vt::Device::ViewModels::Impl::PresetsVm>(
        presetManager, std::move(presets), settings, device);

    Panel panel;
    panel.controlVm =
        std::make_shared<ViewModels::Impl::ControlVm>(device, descriptor, std::move(presetsVm), settings);
    // The pages navigate through the control view model's panel, so that view model has to exist
    // first.
    auto functions =
        std::make_shared<ViewModels::Impl::FunctionVmFactory>(device, panel.controlVm->ControlPanelVm());
    panel.viewFactory = std::make_shared<ViewFactory>(std::move(functions), panel.controlVm);
    co_return panel;
}

} // namespace Devices::TarnInputs::Views
