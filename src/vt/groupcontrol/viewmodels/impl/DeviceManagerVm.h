#pragma once
// The master and the slaves of one visit of the group control page. The master is opened with
// its full panel through the device factory; a slave is a bare device model. The master is
// the selected descriptor: deselecting it closes the master. Choosing a master waits for any
// choice still being opened, so at most one master controller is ever held. Products never
// mix: a slave of another product than the master's is refused, and is never updated.
#include "vt/device/controllers/IDeviceFactory.h"
#include "vt/devicescontrol/viewmodels/impl/AsyncSemaphore.h"
#include "vt/groupcontrol/models/impl/SlaveDevice.h"
#include "vt/groupcontrol/viewmodels/IDeviceManager.h"
#include "vt/groupcontrol/viewmodels/IDeviceManagerVm.h"
#include "vt/lib/IPollable.h"
#include "vt/lib/Notifier.h"

#include <memory>
#include <vector>

namespace Vt::GroupControl::ViewModels::Impl
{

class DeviceManagerVm final : public Vt::Lib::Notifier,
                              public IDeviceManagerVm,
                              public IDeviceManager,
                              public Vt::Lib::IPollable
{
public:
    // The preset name the master's settings are taken under.
    static constexpr const char* cMasterPresetName = "_M_";

    // The factory outlives the device manager.
    explicit DeviceManagerVm(Vt::Device::Controllers::IDeviceFactory& controllerFactory);
    DeviceManagerVm(const DeviceManagerVm&) = delete;
    DeviceManagerVm& operator=(const DeviceManagerVm&) = delete;
    // Closes whatever is still open; a run still waiting touches nothing of it afterwards.
    ~DeviceManagerVm() override;

    // What the page shows while there is no master; it outlives the device manager.
    const Vt::Common::Views::IViewSource* DefaultViewSource() const { return m_defaultViewSource; }
    void SetDefaultViewSource(const Vt::Common::Views::IViewSource* source) { m_defaultViewSource = source; }

    const Vt::Common::Views::IViewSource* MasterDeviceViewSource() const override;
    bool IsMasterOpen() const override { return m_masterController != nullptr; }
    bool ShowUpdateStatus() const override { return m_showUpdateStatus; }
    bool IsMasterUnread() const override { return m_masterUnread; }
    std::uint32_t NumSelectedSlaves() const override
    {
        return static_cast<std::uint32_t>(m_slaveDevices.size());
    }
    std::uint32_t NumUpdatedSlaves() const override { return m_numUpdatedSlaves; }
    Vt::Lib::Task<> OpenMasterDevice(std::shared_ptr<IDeviceVm> row) override;
    Vt::Lib::Task<> UpdateSlaves() override;

    bool OpenSlaveDevice(IDeviceVm& row, std::shared_ptr<Models::ISlaveDevice>& slave,
                         Vt::Lib::Handler<> onDeviceStateChanged,
                         Vt::Lib::Handler<> onUpdateStateChanged) override;
    void CloseSlaveDevice(const std::shared_ptr<Models::ISlaveDevice>& slave) override;

    // The master first, then every slave in the order they were opened.
    void OnPoll(std::uint32_t now) override;

    const std::shared_ptr<Vt::Device::Controllers::IController>& MasterController() const
    {
        return m_masterController;
    }

private:
    void SetShowUpdateStatus(bool show);
    // The handler of the master descriptor's "IsSelected": the master closes.
    void OnMasterDeselected();
    std::uint32_t MasterProductId() const;

    Vt::Device::Controllers::IDeviceFactory& m_controllerFactory;
    std::vector<std::shared_ptr<Models::Impl::SlaveDevice>> m_slaveDevices;
    std::shared_ptr<Vt::Device::Controllers::IController> m_masterController;
    Vt::Lib::Subscription m_masterWatch;
    const Vt::Common::Views::IViewSource* m_defaultViewSource = nullptr;
    bool m_showUpdateStatus = false;
    bool m_masterUnread = false;
    std::uint32_t m_numUpdatedSlaves = 0;
    // Master choices one after the other.
    Vt::DevicesControl::ViewModels::Impl::AsyncSemaphore m_masterTurn;
    // Runs that resume after the device manager went find this expired.
    std::shared_ptr<const int> m_alive = std::make_shared<const int>(0);
};

} // namespace Vt::GroupControl::ViewModels::Impl
