#include "devices/solvane/views/ViewFactory.h"

#include "devices/solvane/views/ConfigBox.h"
#include "devices/solvane/views/DashboardBox.h"
#include "devices/solvane/views/OptionsBox.h"
#include "devices/solvane/views/operation/Function.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::Solvane::Views
{

using FrameworkViewType = Vt::Device::ViewModels::ViewType;
using Vt::Device::ViewModels::ToViewId;

ViewFactory::ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                         std::shared_ptr<ViewModels::Impl::ControlVm> controlVm)
    : SolvaneCommon::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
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
        return new ConfigBox(*m_controlVm);
    if (viewId == ToViewId(FrameworkViewType::Options))
        return new OptionsBox(m_controlVm->DisplayOptionsVm(), m_controlVm->ControlPanelVm());
    if (viewId == ToViewId(FrameworkViewType::OperatingFunction))
    {
        // A new page each time it is shown; as the device's current function it gets the
        // device's name and alive state.
        auto functionVm = m_viewModelFactory->CreateOperatingVm(m_controlVm->DisplayOptionsVm());
        m_controlVm->SetFunction(functionVm);
        return new Operation::Function(std::move(functionVm));
    }
    return SolvaneCommon::Views::ViewFactory::CreateView(viewId, viewModel);
}

} // namespace Devices::Solvane::Views
