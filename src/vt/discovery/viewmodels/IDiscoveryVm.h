#pragma once
// The one process-wide list of discovered devices: one entry per device (per Dante id) over both
// networks, sorted by name, filtered, refreshed while a page polls. Pages read it and watch its
// changes; only discovery changes it. UI thread only.
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/discovery/DiscoveryMode.h"
#include "vt/discovery/viewmodels/DeviceFiltering.h"
#include "vt/discovery/viewmodels/IStaticIpListVm.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/lib/IRefreshable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vt::Discovery::ViewModels
{

class IDiscoveryVm : public virtual Lib::INotifyPropertyChanged, public Lib::IRefreshable
{
public:
    using DescriptorPtr = std::shared_ptr<Device::ViewModels::IDeviceDescriptorVm>;

    ~IDiscoveryVm() override = default;

    // Each entry is also the device's IDeviceDescriptor.
    virtual const Lib::IReadOnlyObservableCollection<DescriptorPtr>& FilteredDevices() const = 0;
    virtual IStaticIpListVm& StaticIpListVm() const = 0;

    // The stored "discoveryMode"; writing it restarts discovery with the mode's finder.
    virtual Vt::Discovery::DiscoveryMode DiscoveryMode() const = 0;
    virtual void SetDiscoveryMode(Vt::Discovery::DiscoveryMode mode) = 0;
    // The demo devices; off at every start.
    virtual bool FakeDevicesEnabled() const = 0;
    virtual void SetFakeDevicesEnabled(bool enable) = 0;

    virtual ViewModels::DeviceFiltering DeviceFiltering() const = 0;
    virtual void SetDeviceFiltering(ViewModels::DeviceFiltering filtering) = 0;
    virtual const std::string& NameFilter() const = 0;
    virtual void SetNameFilter(const std::string& text) = 0;
    virtual std::uint32_t TypeFilter() const = 0;
    virtual void SetTypeFilter(std::uint32_t productId) = 0;

    // Between these the list follows what the detector finds and loses; Activate first hears
    // again what the detector has found already.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // Refreshes discovery now and starts counting the polls again.
    virtual void ManualRefresh() = 0;
};

} // namespace Vt::Discovery::ViewModels
