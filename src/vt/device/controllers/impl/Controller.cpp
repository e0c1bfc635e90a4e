/*
 * Forwards calls to the control view model and presents the device panel under a fixed view id.
 * Derived controllers supply the parts through the protected constructor; the control view model
 * and the view factory must be non-null, because they are dereferenced unchecked.
 */
#include "vt/device/controllers/impl/Controller.h"

#include "vt/device/viewmodels/ViewType.h"

namespace Vt::Device::Controllers::Impl
{

Controller::Controller(std::shared_ptr<ViewModels::IDeviceDescriptorVm> deviceDescriptorVm,
                       std::shared_ptr<ViewModels::IDeviceControl> deviceControl,
                       std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory)
    : m_mainViewDescriptor{ViewModels::ToViewId(ViewModels::ViewType::DevicePanel), nullptr},
      m_deviceDescriptorVm(std::move(deviceDescriptorVm)), m_deviceControl(std::move(deviceControl)),
      m_viewFactory(std::move(viewFactory))
{
}

Controller::~Controller()
{
    // The views go first: they refer to the control view model.
    m_viewFactory.reset();
    // Releases this controller's share only; the view model is destroyed here if nothing else
    // holds it.
    m_deviceControl.reset();
}

std::shared_ptr<Models::IPreset> Controller::GetPreset(const std::string& name)
{
    return m_deviceControl->GetPreset(name);
}

bool Controller::IsStateRead() const
{
    return m_deviceControl->IsStateRead();
}

void Controller::Close()
{
    m_deviceControl->Close();
}

void Controller::OnPoll(std::uint32_t now)
{
    m_deviceControl->OnPoll(now);
}

std::shared_ptr<Models::Impl::DeviceIdentity>
Controller::MakeIdentity(const ViewModels::IDeviceDescriptorVm& descriptor)
{
    // Reads the descriptor at the moment of the call and needs no controller, so a device can be
    // built on its own.
    return std::make_shared<Models::Impl::DeviceIdentity>(descriptor.DanteId(), descriptor.FriendlyName(),
                                                          descriptor.ProductInfo(), descriptor.UnicastEp0(),
                                                          descriptor.UnicastEp1(), descriptor.IsFake());
}

} // namespace Vt::Device::Controllers::Impl
