#pragma once
// One row of the group control page's device list. Ticking it as slave protects its
// descriptor (discovery keeps it listed while the device is silent) and opens the slave; a
// slave that cannot be opened unticks the row again.
#include "vt/device/viewmodels/IDeviceDescriptor.h"
#include "vt/groupcontrol/viewmodels/IDeviceManager.h"
#include "vt/groupcontrol/viewmodels/IDeviceVm.h"
#include "vt/lib/Notifier.h"

#include <memory>

namespace Vt::GroupControl::ViewModels::Impl
{

class DeviceVm final : public Vt::Lib::Notifier,
                       public IDeviceVm,
                       public std::enable_shared_from_this<DeviceVm>
{
public:
    // descriptor: a discovery entry (also its IDeviceDescriptor). The device manager outlives
    // the row. Made with std::make_shared: the slave's callbacks hold the row weakly.
    DeviceVm(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
             IDeviceManager& deviceManager);
    DeviceVm(const DeviceVm&) = delete;
    DeviceVm& operator=(const DeviceVm&) = delete;

    const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& DeviceDescriptor() const override
    {
        return m_descriptor;
    }
    bool IsSlave() const override { return m_isSlave; }
    void SetIsSlave(bool isSlave) override;
    Models::SlaveDeviceState SlaveDeviceState() const override;
    Models::SlaveUpdateState SlaveUpdateState() const override;

private:
    Vt::Device::ViewModels::IDeviceDescriptor& Entry() const;

    std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> m_descriptor;
    IDeviceManager& m_deviceManager;
    std::shared_ptr<Models::ISlaveDevice> m_slaveDevice;
    bool m_isSlave = false;
};

} // namespace Vt::GroupControl::ViewModels::Impl
