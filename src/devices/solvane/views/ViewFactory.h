#pragma once
// The view factory of a Solvane panel: the dashboard, configuration and options boxes and the
// operation page, each page over a new page view model that becomes the device's current
// function; every other id goes to the family's factory.
#include "devices/solvane/viewmodels/impl/ControlVm.h"
#include "devices/solvane/viewmodels/impl/FunctionVmFactory.h"
#include "devices/solvanecommon/views/ViewFactory.h"

#include <memory>

namespace Devices::Solvane::Views
{

class ViewFactory : public SolvaneCommon::Views::ViewFactory
{
public:
    ViewFactory(std::shared_ptr<ViewModels::Impl::FunctionVmFactory> viewModelFactory,
                std::shared_ptr<ViewModels::Impl::ControlVm> controlVm);
    ~ViewFactory() override;

    using SolvaneCommon::Views::ViewFactory::CreateView;
    QWidget* CreateView(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr) override;

    ViewModels::Impl::FunctionVmFactory& FunctionVms() const { return *m_viewModelFactory; }
    ViewModels::Impl::ControlVm& ControlVm() const { return *m_controlVm; }

private:
    // A new page over a new view model, which becomes the device's current function (and so gets
    // the device's name and alive state).
    template <typename TPage, typename TVm> QWidget* MakePage(std::shared_ptr<TVm> functionVm)
    {
        m_controlVm->SetFunction(functionVm);
        return new TPage(std::move(functionVm));
    }

    std::shared_ptr<ViewModels::Impl::FunctionVmFactory> m_viewModelFactory;
    std::shared_ptr<ViewModels::Impl::ControlVm> m_controlVm;
};

} // namespace Devices::Solvane::Views
