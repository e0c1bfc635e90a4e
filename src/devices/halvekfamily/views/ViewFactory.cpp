#include "devices/halvekfamily/views/ViewFactory.h"

#include "devices/halvekfamily/views/DashboardBox.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/lib/NotNull.h"

namespace Devices::HalvekFamily::Views
{

using Vt::Device::ViewModels::ToViewId;
using FrameworkViewType = Vt::Device::ViewModels::ViewType;

ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                         std::shared_ptr<ViewModels::Impl::ControlVm> controlVm)
    : Vt::Device::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
                                     Vt::Lib::NotNull(controlVm, "controlVm")),
      m_viewModelFactory(std::move(viewModelFactory)), m_controlVm(std::move(controlVm))
{
}

ViewFactory::~ViewFactory() = default;

QWidget* ViewFactory::CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel)
{
    if (viewId == ToViewId(FrameworkViewType::Dashboard))
        return new DashboardBox(*m_controlVm);
    if (viewId == ToViewId(FrameworkViewType::Configuration))
        return new Vt::Device::Views::ConfigBox(*m_controlVm, Vt::Device::Views::ConfigBox::FrameworkPages());
    if (viewId == ToViewId(FrameworkViewType::OperatingFunction))
    {
        // Each showing starts from a new page: its slots from their start values.
        auto functionVm = m_viewModelFactory->CreateOperatingVm();
        m_controlVm->SetFunction(functionVm);
        return new Operation::Function(std::move(functionVm), *this);
    }
    return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
}

} // namespace Devices::HalvekFamily::Views
