#pragma once
// The view factory of an input unit's panel: the dashboard and options boxes, the operation
// page and its channel strips; every other view is the framework's. The operation page's view
// model is made once and shared by every page made.
#include "devices/tarninputs/viewmodels/IControlVm.h"
#include "devices/tarninputs/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/views/ViewFactory.h"

#include <memory>

namespace Devices::TarnInputs::Views
{

class ViewFactory : public Vt::Device::Views::ViewFactory
{
public:
    ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                std::shared_ptr<ViewModels::IControlVm> controlVm);
    ~ViewFactory() override;

    using Vt::Device::Views::ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    const std::shared_ptr<ViewModels::Operation::Impl::FunctionVm>& FunctionVm() const
    {
        return m_functionVm;
    }

private:
    std::shared_ptr<ViewModels::Impl::FunctionVmFactory> m_viewModelFactory;
    std::shared_ptr<ViewModels::IControlVm> m_controlVm;
    std::shared_ptr<ViewModels::Operation::Impl::FunctionVm> m_functionVm;
};

} // namespace Devices::TarnInputs::Views
