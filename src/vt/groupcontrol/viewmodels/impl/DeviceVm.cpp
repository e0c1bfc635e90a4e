/*
 * Ties a row's slave tick to an open slave in the device manager and to the protection of its
 * descriptor. SetIsSlave drives all three, and the two state getters read from the held slave, or
 * give None without one.
 */
#include "vt/groupcontrol/viewmodels/impl/DeviceVm.h"

#include "vt/lib/NotNull.h"

#include <stdexcept>

namespace Vt::GroupControl::ViewModels::Impl
{

DeviceVm::DeviceVm(std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm> descriptor,
                   IDeviceManager& deviceManager)
    : m_descriptor(std::move(descriptor)), m_deviceManager(deviceManager)
{
    Vt::Lib::NotNull(m_descriptor, "descriptor");
    // Called for its check alone: a descriptor of the wrong kind throws here and not at the first
    // tick.
    Entry();
}

Vt::Device::ViewModels::IDeviceDescriptor& DeviceVm::Entry() const
{
    auto* entry = dynamic_cast<Vt::Device::ViewModels::IDeviceDescriptor*>(m_descriptor.get());
    if (!entry)
        throw std::invalid_argument("descriptor");
    return *entry;
}

void DeviceVm::SetIsSlave(bool isSlave)
{
    // The flag changes before any work, so a nested call with the same value returns here.
    if (!SetAndNotify(m_isSlave, isSlave, cIsSlaveProperty))
        return;
    if (isSlave)
    {
        // Protected before opening, so the entry is already kept while the slave starts.
        Entry().SetIsProtected(true);
        const std::weak_ptr<DeviceVm> self = weak_from_this();
        const bool opened = m_deviceManager.OpenSlaveDevice(
            *this, m_slaveDevice,
            [self]
            {
                if (const auto row = self.lock())
                    row->NotifyChanged(cSlaveDeviceStateProperty);
            },
            [self]
            {
                if (const auto row = self.lock())
                    row->NotifyChanged(cSlaveUpdateStateProperty);
            });
        if (!opened)
        {
            // Undone by hand: SetIsSlave(false) would return early on the null m_slaveDevice and
            // leave the descriptor protected.
            m_isSlave = false;
            NotifyChanged(cIsSlaveProperty);
            Entry().SetIsProtected(false);
        }
        return;
    }
    if (!m_slaveDevice)
        return;
    // Taken out of the member first, so state callbacks during the close already read None from
    // this row.
    const std::shared_ptr<Models::ISlaveDevice> slave = std::move(m_slaveDevice);
    m_slaveDevice.reset();
    m_deviceManager.CloseSlaveDevice(slave);
    Entry().SetIsProtected(false);
    // The closed slave's state was announced while the row still held it.
    NotifyChanged(cSlaveDeviceStateProperty);
    NotifyChanged(cSlaveUpdateStateProperty);
}

Models::SlaveDeviceState DeviceVm::SlaveDeviceState() const
{
    return m_slaveDevice ? m_slaveDevice->DeviceState() : Models::SlaveDeviceState::None;
}

Models::SlaveUpdateState DeviceVm::SlaveUpdateState() const
{
    return m_slaveDevice ? m_slaveDevice->UpdateState() : Models::SlaveUpdateState::None;
}

} // namespace Vt::GroupControl::ViewModels::Impl
