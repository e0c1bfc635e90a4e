#pragma once
// The list side of the group control page: the product choice and one row per listed device of
// that product. Raises "ProductId" when the page's own choice is put back at load.
#include "vt/groupcontrol/viewmodels/IDeviceVm.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/IReadOnlyObservableCollection.h"
#include "vt/products/IProductInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vt::GroupControl::ViewModels
{

class IDeviceSelectorVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    using RowPtr = std::shared_ptr<IDeviceVm>;

    static constexpr const char* cProductIdProperty = "ProductId";

    ~IDeviceSelectorVm() override = default;

    // The product table, in its order.
    virtual std::vector<std::shared_ptr<const Vt::Products::IProductInfo>> Products() const = 0;
    // The chosen product (discovery's type filter). Choosing another one first closes every
    // device of the page; it announces nothing.
    virtual std::uint32_t ProductId() const = 0;
    virtual void SetProductId(std::uint32_t productId) = 0;
    // The rows, in the order of the discovery list.
    virtual const Vt::Lib::IReadOnlyObservableCollection<RowPtr>& FilteredDevices() const = 0;
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
    virtual void RefreshDiscovery() = 0;
    // Every row that is not the master becomes a slave (those that can).
    virtual void OpenAllSlaves() = 0;
    virtual void CloseAllSlaves() = 0;
    // Closes every slave and the master.
    virtual void CloseAllDevices() = 0;
};

} // namespace Vt::GroupControl::ViewModels
