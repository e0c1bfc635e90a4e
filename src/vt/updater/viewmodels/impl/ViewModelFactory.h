#pragma once
// The view models of one visit of the maintenance page: the device manager and the page's view
// model, made once each on first use, and a new device view model per chosen device.
#include "vt/updater/viewmodels/IViewModelFactory.h"
#include "vt/updater/viewmodels/impl/DeviceManagerVm.h"
#include "vt/updater/viewmodels/impl/UpdaterVm.h"

#include <memory>

namespace Vt::Updater::ViewModels::Impl
{

class ViewModelFactory final : public IViewModelFactory
{
public:
    // Every argument outlives the factory (the page's composer holds the updater objects).
    ViewModelFactory(Models::IDeviceFactory& deviceFactory,
                     Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                     Vt::Products::IProductManager& productManager, Models::IUpdater& updater)
        : m_deviceFactory(deviceFactory), m_discoveryVm(discoveryVm), m_productManager(productManager),
          m_updater(updater)
    {
    }
    ~ViewModelFactory() override
    {
        // The page's view model goes before the devices it reads.
        m_updaterVm.reset();
        m_deviceManagerVm.reset();
    }
    ViewModelFactory(const ViewModelFactory&) = delete;
    ViewModelFactory& operator=(const ViewModelFactory&) = delete;

    Impl::DeviceManagerVm& DeviceManagerVm() override
    {
        if (!m_deviceManagerVm)
            m_deviceManagerVm = std::make_unique<Impl::DeviceManagerVm>(*this, m_deviceFactory);
        return *m_deviceManagerVm;
    }
    Impl::UpdaterVm& UpdaterVm() override
    {
        if (!m_updaterVm)
            m_updaterVm = std::make_unique<Impl::UpdaterVm>(m_discoveryVm, DeviceManagerVm(),
                                                            m_productManager, m_updater);
        return *m_updaterVm;
    }
    std::shared_ptr<IDeviceVm>
    CreateDeviceVm(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                   std::shared_ptr<Models::IDevice> device) override;

private:
    Models::IDeviceFactory& m_deviceFactory;
    Vt::Discovery::ViewModels::IDiscoveryVm& m_discoveryVm;
    Vt::Products::IProductManager& m_productManager;
    Models::IUpdater& m_updater;
    std::unique_ptr<Impl::DeviceManagerVm> m_deviceManagerVm;
    std::unique_ptr<Impl::UpdaterVm> m_updaterVm;
};

} // namespace Vt::Updater::ViewModels::Impl
