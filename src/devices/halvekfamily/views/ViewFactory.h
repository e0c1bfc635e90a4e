#pragma once
// The view factory of a Halvek station's panel: the dashboard and configuration boxes, the
// operation, role settings and (HalvekMx) device settings pages (each a new page view model made
// the device's current function at each showing), the
// page's panels over the current page's panel view models (only while the operation page is
// current) and a mix channel strip over the strip view model it is given; every other view is
// the framework's. There is no options box.
#include "devices/halvekfamily/viewmodels/impl/ControlVm.h"
#include "devices/halvekfamily/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/device/views/ViewFactory.h"

#include <memory>
#include <vector>

namespace Devices::HalvekFamily::Views
{

class ViewFactory : public Vt::Device::Views::ViewFactory
{
public:
    ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                std::shared_ptr<ViewModels::Impl::ControlVm> controlVm);
    ~ViewFactory() override;

    using Vt::Device::Views::ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    // The pages the configuration box offers: Operation, Role Settings, the HalvekMx's Device
    // Settings, then the framework's Audio Settings and Dante Channel Names.
    std::vector<Vt::Device::Views::ConfigBox::Page> Pages() const;

private:
    bool HasDeviceSettings() const;
    // A panel of the operation page's slots; null when the page is not current or the id no panel.
    QWidget* CreatePanel(std::int32_t viewId);

    std::shared_ptr<ViewModels::Impl::FunctionVmFactory> m_viewModelFactory;
    std::shared_ptr<ViewModels::Impl::ControlVm> m_controlVm;
};

} // namespace Devices::HalvekFamily::Views
