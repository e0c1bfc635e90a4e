#pragma once
// The view models of one visit of the group control page: its device manager, its device
// selector over discovery and the product table, and the page's view model.
#include "vt/groupcontrol/viewmodels/IViewModelFactory.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceManagerVm.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceSelectorVm.h"
#include "vt/groupcontrol/viewmodels/impl/MainPageVm.h"

#include <memory>

namespace Vt::GroupControl::ViewModels::Impl
{

class ViewModelFactory final : public IViewModelFactory
{
public:
    // The services outlive the page.
    ViewModelFactory(Vt::Device::Controllers::IDeviceFactory& deviceFactory,
                     Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                     Vt::Products::IProductManager& productManager)
        : m_deviceManagerVm(std::make_unique<Impl::DeviceManagerVm>(deviceFactory)),
          m_deviceSelectorVm(
              std::make_unique<Impl::DeviceSelectorVm>(discoveryVm, productManager, *m_deviceManagerVm)),
          m_mainPageVm(std::make_unique<Impl::MainPageVm>(*m_deviceSelectorVm, *m_deviceSelectorVm))
    {
    }
    ViewModelFactory(const ViewModelFactory&) = delete;
    ViewModelFactory& operator=(const ViewModelFactory&) = delete;

    Impl::DeviceManagerVm& DeviceManagerVm() const override { return *m_deviceManagerVm; }
    Impl::DeviceSelectorVm& DeviceSelectorVm() const override { return *m_deviceSelectorVm; }
    Impl::MainPageVm& MainPageVm() const override { return *m_mainPageVm; }

private:
    // The selector's rows close their slaves through the manager: it goes last.
    std::unique_ptr<Impl::DeviceManagerVm> m_deviceManagerVm;
    std::unique_ptr<Impl::DeviceSelectorVm> m_deviceSelectorVm;
    std::unique_ptr<Impl::MainPageVm> m_mainPageVm;
};

} // namespace Vt::GroupControl::ViewModels::Impl
