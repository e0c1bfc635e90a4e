#pragma once
// The discovery view model. It turns the detector's detected and lost entries into descriptors,
// one per Dante id: a device seen on the primary and the secondary network is one entry with
// both end points, and leaves the list only when it is gone from both. An open (selected) or
// protected device that is gone stays listed, not detected, so its panel keeps its identity;
// descriptors the filter hides while selected are set aside and handed back when they show
// again. Every fifth poll refreshes discovery.
#include "vt/discovery/IDeviceDetector.h"
#include "vt/discovery/IDiscoveryManager.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/discovery/viewmodels/impl/Descriptor.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Notifier.h"
#include "vt/lib/SortedObservableCollection.h"
#include "vt/products/IProductManager.h"

#include <map>
#include <memory>
#include <vector>

namespace Vt::Discovery::ViewModels::Impl
{

class DiscoveryVm final : public Lib::Notifier, public IDiscoveryVm
{
public:
    DiscoveryVm(std::shared_ptr<IDiscoveryManager> discoveryManager,
                std::shared_ptr<Products::IProductManager> productManager,
                std::shared_ptr<IDeviceDetector> detector, std::shared_ptr<IStaticIpListVm> staticIpListVm,
                Lib::AppSettings::ISetter& settingsSetter);
    ~DiscoveryVm() override;

    const Lib::IReadOnlyObservableCollection<DescriptorPtr>& FilteredDevices() const override
    {
        return m_descriptors;
    }
    IStaticIpListVm& StaticIpListVm() const override { return *m_staticIpListVm; }
    Vt::Discovery::DiscoveryMode DiscoveryMode() const override;
    void SetDiscoveryMode(Vt::Discovery::DiscoveryMode mode) override;
    bool FakeDevicesEnabled() const override;
    void SetFakeDevicesEnabled(bool enable) override;
    ViewModels::DeviceFiltering DeviceFiltering() const override { return m_filterType; }
    void SetDeviceFiltering(ViewModels::DeviceFiltering filtering) override;
    const std::string& NameFilter() const override { return m_nameFilter; }
    void SetNameFilter(const std::string& text) override;
    std::uint32_t TypeFilter() const override { return m_typeFilter; }
    void SetTypeFilter(std::uint32_t productId) override;
    void Activate() override;
    void Deactivate() override;
    void ManualRefresh() override;
    void Refresh(std::uint32_t now) override;

private:
    // Ordinal order of the friendly names.
    struct ByName
    {
        int operator()(const DescriptorPtr& a, const DescriptorPtr& b) const;
    };

    void OnDeviceDetected(const IDiscoveryInfo& entry);
    void OnDeviceLost(const IDiscoveryInfo& entry);
    void OnDescriptorSelectedChanged(const std::shared_ptr<Descriptor>& descriptor);

    std::shared_ptr<Descriptor> FindVisible(std::uint64_t danteId) const;
    bool Passes(const IDiscoveryInfo& entry) const;
    void SetAside(const std::shared_ptr<Descriptor>& descriptor);
    void RemoveVisible(const std::shared_ptr<Descriptor>& descriptor);
    // Removes every visible descriptor that fails the test; the selected ones are set aside.
    template <typename Keep> void Prune(Keep keep);
    // Stops following a descriptor that is in neither list any more.
    void ForgetIfUnlisted(const std::shared_ptr<Descriptor>& descriptor);
    void Reannounce();

    std::shared_ptr<IDiscoveryManager> m_discoveryManager;
    std::shared_ptr<Products::IProductManager> m_productManager;
    std::shared_ptr<IDeviceDetector> m_detector;
    std::shared_ptr<IStaticIpListVm> m_staticIpListVm;
    Lib::AppSettings::ISetter* m_settingsSetter;
    std::int32_t m_secondsCount = 0;
    Lib::SortedObservableCollection<DescriptorPtr, ByName> m_descriptors;
    std::vector<std::shared_ptr<Descriptor>> m_selectedOrphans;
    ViewModels::DeviceFiltering m_filterType = ViewModels::DeviceFiltering::All;
    std::string m_nameFilter;
    std::uint32_t m_typeFilter = 0;

    Lib::Subscription m_detectedSubscription;
    Lib::Subscription m_lostSubscription;
    std::map<const Descriptor*, Lib::Subscription> m_descriptorSubscriptions;
};

} // namespace Vt::Discovery::ViewModels::Impl
