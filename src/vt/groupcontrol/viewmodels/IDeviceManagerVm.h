#pragma once
// The master and the slaves of the group control page, as the views read them. Raises only
// "MasterDeviceViewSource" and "ShowUpdateStatus"; the views read ShowUpdateStatus,
// IsMasterUnread, NumSelectedSlaves, NumUpdatedSlaves and IsMasterOpen together on
// "ShowUpdateStatus", which is raised after every change of the slaves or of the master.
#include "vt/common/views/IViewSource.h"
#include "vt/groupcontrol/viewmodels/IDeviceVm.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <memory>

namespace Vt::GroupControl::ViewModels
{

class IDeviceManagerVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cMasterDeviceViewSourceProperty = "MasterDeviceViewSource";
    static constexpr const char* cShowUpdateStatusProperty = "ShowUpdateStatus";

    ~IDeviceManagerVm() override = default;

    // The master's controller (its full panel), or the page's default while there is none;
    // valid until "MasterDeviceViewSource" is raised again. Null without either.
    virtual const Vt::Common::Views::IViewSource* MasterDeviceViewSource() const = 0;
    virtual bool IsMasterOpen() const = 0;
    // The last update ended, so its count is to be shown.
    virtual bool ShowUpdateStatus() const = 0;
    // The last update sent nothing, as the master's reports were not all read yet; until the
    // next change of the slaves or the master, or a poll that finds them read.
    virtual bool IsMasterUnread() const = 0;
    virtual std::uint32_t NumSelectedSlaves() const = 0;
    // How many slaves confirmed the last finished update.
    virtual std::uint32_t NumUpdatedSlaves() const = 0;
    // Makes the row's device the master (one at a time: a run waits for the one before it).
    virtual Vt::Lib::Task<> OpenMasterDevice(std::shared_ptr<IDeviceVm> row) = 0;
    // Copies the master's current settings to every slave at once; ends when every slave has
    // answered or failed.
    virtual Vt::Lib::Task<> UpdateSlaves() = 0;
};

} // namespace Vt::GroupControl::ViewModels
