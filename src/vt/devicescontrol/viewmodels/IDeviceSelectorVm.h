#pragma once
// The device list pane as its view sees it: the listed devices with their filter, the product
// table for the product filter, and what the user can do: refresh discovery, open a device by
// its check box, close the selected or all open devices. "IsPaneOpen", "DeviceFiltering",
// "TypeFilter" and "Notice" are announced when they change.
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/discovery/viewmodels/DeviceFiltering.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/lib/Task.h"
#include "vt/products/IProductInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vt::DevicesControl::ViewModels
{

class IDeviceSelectorVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    using DescriptorPtr = std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>;

    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cIsPaneOpenProperty = "IsPaneOpen";
    static constexpr const char* cDeviceFilteringProperty = "DeviceFiltering";
    static constexpr const char* cTypeFilterProperty = "TypeFilter";
    static constexpr const char* cNoticeProperty = "Notice";
    // Bound by the list pane; never raised (the name box is the only place it changes).
    static constexpr const char* cNameFilterProperty = "NameFilter";

    virtual bool IsPaneOpen() const = 0;
    virtual std::vector<std::shared_ptr<const Vt::Products::IProductInfo>> Products() const = 0;
    virtual Vt::Discovery::ViewModels::DeviceFiltering DeviceFiltering() const = 0;
    virtual void SetDeviceFiltering(Vt::Discovery::ViewModels::DeviceFiltering filtering) = 0;
    virtual const std::string& NameFilter() const = 0;
    virtual void SetNameFilter(const std::string& text) = 0;
    virtual std::uint32_t TypeFilter() const = 0;
    // The user's choice of a product: remembered for the page, announces nothing.
    virtual void SetTypeFilter(std::uint32_t productId) = 0;
    virtual const Vt::Lib::IReadOnlyObservableCollection<DescriptorPtr>& FilteredDevices() const = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
    virtual void RefreshDiscovery() = 0;
    virtual Vt::Lib::Task<> OpenDevice(DescriptorPtr descriptor) = 0;
    // Closes the listed devices that are open; open devices the filter hides stay open.
    virtual void CloseSelected() = 0;
    virtual Vt::Lib::Task<> CloseAllDevices() = 0;
    // Why the last device the user ticked did not open; empty when it did.
    virtual const std::string& Notice() const = 0;
};

} // namespace Vt::DevicesControl::ViewModels
