#include "devices/tarnb/Controller.h"

#include "devices/tarnb/models/impl/Device.h"
#include "devices/tarninputs/views/PanelBuilder.h"

namespace Devices::TarnB
{

Controller::Controller(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                       std::shared_ptr<Vt::Device::ViewModels::IDeviceControl> controlVm,
                       std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
    : Vt::Device::Controllers::Impl::Controller(std::move(descriptor), std::move(controlVm),
                                                std::move(viewFactory))
{
}

Vt::Lib::Task<std::shared_ptr<Vt::Device::Controllers::IController>>
Controller::Create(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                   std::shared_ptr<Vt::Device::Models::IPresetManager> presetManager)
{
    auto panel =
        co_await TarnInputs::Views::PanelBuilder::Build(descriptor, std::move(presetManager), &CreateDevice);
    co_return std::make_shared<Controller>(std::move(descriptor), std::move(panel.controlVm),
                                           std::move(panel.viewFactory));
}

std::shared_ptr<TarnInputs::Models::Impl::Device>
Controller::CreateDevice(const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& descriptor)
{
    auto identity = MakeIdentity(*descriptor);
    return std::make_shared<Models::Impl::Device>(std::move(identity));
}

} // namespace Devices::TarnB
