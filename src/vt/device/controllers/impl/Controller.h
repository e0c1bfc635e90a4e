#pragma once
// Base of every module's controller: holds the descriptor, the control view model and the
// module's view factory, shows the device panel and hands every call to the control view
// model.
#include "vt/device/controllers/IController.h"
#include "vt/device/models/impl/DeviceIdentity.h"
#include "vt/device/viewmodels/IDeviceControl.h"

#include <memory>

namespace Vt::Device::Controllers::Impl
{

class Controller : public IController
{
public:
    // Disposes the control view model, which stops the device.
    ~Controller() override;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    const std::shared_ptr<ViewModels::IDeviceDescriptorVm>& DeviceDescriptor() const override
    {
        return m_deviceDescriptorVm;
    }
    // The device panel (ViewType::DevicePanel), with no view model of its own.
    Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const override { return m_mainViewDescriptor; }
    Vt::Common::Views::IViewFactory& ViewFactory() const override { return *m_viewFactory; }
    std::shared_ptr<Models::IPreset> GetPreset(const std::string& name) override;
    bool IsStateRead() const override;
    void Close() override;
    void OnPoll(std::uint32_t now) override;

protected:
    // The identity a module's CreateDevice builds its device over: the descriptor's name,
    // product, end points and demo flag as discovery has them now.
    static std::shared_ptr<Models::Impl::DeviceIdentity>
    MakeIdentity(const ViewModels::IDeviceDescriptorVm& descriptor);

    Controller(std::shared_ptr<ViewModels::IDeviceDescriptorVm> deviceDescriptorVm,
               std::shared_ptr<ViewModels::IDeviceControl> deviceControl,
               std::shared_ptr<Vt::Common::Views::IViewFactory> viewFactory);

    const std::shared_ptr<ViewModels::IDeviceControl>& DeviceControl() const { return m_deviceControl; }

private:
    Vt::Common::ViewModels::ViewDescriptor m_mainViewDescriptor;
    std::shared_ptr<ViewModels::IDeviceDescriptorVm> m_deviceDescriptorVm;
    std::shared_ptr<ViewModels::IDeviceControl> m_deviceControl;
    std::shared_ptr<Vt::Common::Views::IViewFactory> m_viewFactory;
};

} // namespace Vt::Device::Controllers::Impl
