#pragma once
// The list side of the group control page: the product choice (remembered for the whole run)
// and one row per device of that product, mirroring the discovery list index for index; and
// the page's periodic work: discovery's refresh, then the poll of the master and the slaves.
// Every slave belongs to a listed row: a row that leaves the list closes its slave, and
// choosing another product first closes every device of the page.
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/groupcontrol/viewmodels/IDeviceSelector.h"
#include "vt/groupcontrol/viewmodels/IDeviceSelectorVm.h"
#include "vt/groupcontrol/viewmodels/impl/DeviceManagerVm.h"
#include "vt/lib/IRefreshable.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/ObservableCollection.h"
#include "vt/products/IProductManager.h"

namespace Vt::GroupControl::ViewModels::Impl
{

class DeviceSelectorVm final : public Vt::Lib::Notifier,
                               public IDeviceSelectorVm,
                               public IDeviceSelector,
                               public Vt::Lib::IRefreshable
{
public:
    // All three outlive the selector. On the first visit of a run the product table's first
    // product is chosen; with an empty table the choice stays 0 and the list empty.
    DeviceSelectorVm(Vt::Discovery::ViewModels::IDiscoveryVm& discoveryVm,
                     Vt::Products::IProductManager& productManager, DeviceManagerVm& deviceManager);
    DeviceSelectorVm(const DeviceSelectorVm&) = delete;
    DeviceSelectorVm& operator=(const DeviceSelectorVm&) = delete;
    ~DeviceSelectorVm() override;

    std::vector<std::shared_ptr<const Vt::Products::IProductInfo>> Products() const override;
    std::uint32_t ProductId() const override;
    void SetProductId(std::uint32_t productId) override;
    const Vt::Lib::IReadOnlyObservableCollection<RowPtr>& FilteredDevices() const override
    {
        return m_deviceVms;
    }
    void OnViewLoaded() override;
    void OnViewUnloaded() override;
    void RefreshDiscovery() override;
    void OpenAllSlaves() override;
    void CloseAllSlaves() override;
    void CloseAllDevices() override;

    void Activate() override;
    void Deactivate() override;
    void Refresh(std::uint32_t now) override;

    // The product chosen last in this run.
    static std::uint32_t RememberedProductId() { return s_productId; }
    static void ForgetForTesting() { s_productId = 0; }

private:
    // The page's own choice put back at load: announces "ProductId" when it changes the list.
    void PutProductId(std::uint32_t productId);
    // The rows again from the discovery list, each listed device once; a row whose device is
    // still listed is kept with its slave.
    void Populate();
    void OnListChanged(const Vt::Lib::CollectionChange& change);
    RowPtr MakeRow(const Vt::Discovery::ViewModels::IDiscoveryVm::DescriptorPtr& descriptor);

    Vt::Discovery::ViewModels::IDiscoveryVm& m_discoveryVm;
    Vt::Products::IProductManager& m_productManager;
    DeviceManagerVm& m_deviceManager;
    Vt::Lib::ObservableCollection<RowPtr> m_deviceVms;
    Vt::Lib::Subscription m_listChanges;

    static std::uint32_t s_productId;
};

} // namespace Vt::GroupControl::ViewModels::Impl
