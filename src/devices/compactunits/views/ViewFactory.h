#pragma once
// The view factory of a compact unit's panel, one for the three models over the model's
// operation page view model and page: the dashboard box, and for every request of the
// operation page a new view model, made the control view model's current function, under a
// new page. Every other view is the framework's (the configuration box among them; the units
// offer no options box).
#include "devices/compactunits/viewmodels/impl/ControlVm.h"
#include "devices/compactunits/viewmodels/impl/FunctionVmFactory.h"
#include "devices/compactunits/views/DashboardBox.h"
#include "vt/device/viewmodels/ViewType.h"
#include "vt/device/views/ViewFactory.h"
#include "vt/lib/NotNull.h"

#include <memory>

namespace Devices::CompactUnits::Views
{

template <typename TFunctionVm, typename TPage> class ViewFactory : public Vt::Device::Views::ViewFactory
{
public:
    using Functions = ViewModels::Impl::FunctionVmFactory<TFunctionVm>;

    ViewFactory(std::shared_ptr<Functions> viewModelFactory,
                std::shared_ptr<ViewModels::Impl::ControlVm> controlVm)
        : Vt::Device::Views::ViewFactory(Vt::Lib::NotNull(viewModelFactory, "viewModelFactory"),
                                         Vt::Lib::NotNull(controlVm, "controlVm")),
          m_viewModelFactory(std::move(viewModelFactory)), m_controlVm(std::move(controlVm))
    {
    }

    using Vt::Device::Views::ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override
    {
        using Vt::Device::ViewModels::ToViewId;
        using Vt::Device::ViewModels::ViewType;
        if (viewId == ToViewId(ViewType::Dashboard))
            return new DashboardBox(*m_controlVm);
        if (viewId == ToViewId(ViewType::OperatingFunction))
        {
            auto functionVm = m_viewModelFactory->CreateOperatingVm(m_controlVm->DisplayOptionsVm());
            m_controlVm->SetFunction(functionVm);
            return new TPage(std::move(functionVm));
        }
        return Vt::Device::Views::ViewFactory::CreateView(viewId, viewModel);
    }

private:
    std::shared_ptr<Functions> m_viewModelFactory;
    std::shared_ptr<ViewModels::Impl::ControlVm> m_controlVm;
};

} // namespace Devices::CompactUnits::Views
