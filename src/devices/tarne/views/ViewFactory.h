#pragma once
// The view factory of a TarnE's panel: the dashboard (with the transmitter's clock lock) and
// options boxes, the operation page with its pair strips, channels and pair settings, and the
// box in the audio settings page; every other view is the framework's. Each view is made anew.
#include "devices/tarne/viewmodels/IControlVm.h"
#include "devices/tarne/viewmodels/impl/FunctionVmFactory.h"
#include "vt/device/views/ViewFactory.h"

#include <memory>

namespace Devices::TarnE::Views
{

class ViewFactory : public Vt::Device::Views::ViewFactory
{
public:
    ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                std::shared_ptr<ViewModels::IControlVm> controlVm);
    ~ViewFactory() override;

    using Vt::Device::Views::ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

private:
    std::shared_ptr<ViewModels::Impl::FunctionVmFactory> m_viewModelFactory;
    std::shared_ptr<ViewModels::IControlVm> m_controlVm;
};

} // namespace Devices::TarnE::Views
