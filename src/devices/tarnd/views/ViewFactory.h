#pragma once
// The view factory of a TarnD's panel: the dashboard and options boxes, the operation page
// with its eight pair hosts, the four views of a channel pair and the pair settings; every
// other view is the framework's. Each showing of the operation page has a new page view model.
#include "devices/tarnd/viewmodels/impl/ControlVm.h"
#include "devices/tarnd/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/views/ViewFactory.h"

#include <memory>

namespace Devices::TarnD::Views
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
    QWidget* CreatePairView(std::int32_t viewId, ViewModels::Operation::IChannelPairVm& pair);
    QWidget* CreateOperationPage();

    std::shared_ptr<ViewModels::Impl::FunctionVmFactory> m_viewModelFactory;
    std::shared_ptr<ViewModels::Impl::ControlVm> m_controlVm;
};

} // namespace Devices::TarnD::Views
