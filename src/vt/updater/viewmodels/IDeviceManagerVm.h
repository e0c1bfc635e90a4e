#pragma once
// The devices chosen on the maintenance page, in the order they were chosen: one updater device
// and one device view model each. Choices change only while not connected.
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/lib/IPollable.h"
#include "vt/updater/models/IDevice.h"

#include <memory>
#include <vector>

namespace Vt::Updater::ViewModels
{

class IDeviceManagerVm : public Vt::Lib::IPollable
{
public:
    using DescriptorPtr = std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>;

    ~IDeviceManagerVm() override = default;

    // One (Device, its IDeviceVm) per chosen device.
    virtual const std::vector<Vt::Common::ViewModels::ViewDescriptor>& ViewDescriptors() const = 0;
    virtual const std::vector<std::shared_ptr<Models::IDevice>>& Devices() const = 0;
    virtual bool IsEmpty() const = 0;
    // descriptor: a discovery entry, also its IDeviceDescriptor.
    virtual void Add(const DescriptorPtr& descriptor) = 0;
    virtual void Remove(const DescriptorPtr& descriptor) = 0;
    // Starts every chosen device; true when at least one is (at once when already connected).
    virtual bool Connect() = 0;
    virtual void Disconnect() = 0;
};

} // namespace Vt::Updater::ViewModels
