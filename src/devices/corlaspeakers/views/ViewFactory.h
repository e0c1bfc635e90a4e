#pragma once
// The view factory of a speaker's panel: the dashboard and configuration boxes, the operation
// page with its strips' settings views, and the speaker settings page; every other view is the
// framework's. Each showing of a page makes a new page view model, which becomes the device's
// current function. There is no options box.
#include "devices/corlaspeakers/viewmodels/impl/ControlVm.h"
#include "devices/corlaspeakers/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/views/ViewFactory.h"

#include <memory>

namespace Devices::CorlaSpeakers::Views
{

class ViewFactory : public Vt::Device::Views::ViewFactory
{
public:
    ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                std::shared_ptr<ViewModels::Impl::ControlVm> controlVm);
    ~ViewFactory() override;

    using Vt::Device::Views::ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

private:
    QWidget* CreateSettingsView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel);

    std::shared_ptr<ViewModels::Impl::FunctionVmFactory> m_viewModelFactory;
    std::shared_ptr<ViewModels::Impl::ControlVm> m_controlVm;
};

} // namespace Devices::CorlaSpeakers::Views
