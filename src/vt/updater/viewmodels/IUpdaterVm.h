#pragma once
// The maintenance page's view model: the page state, its command button, which view the page
// shows, whether any listed device can be chosen and why the firmware source was not read.
// Raises "State", "ViewDescriptor", "CanChoose" and "DirectoryProblem". UI thread only.
#include "vt/common/viewmodels/ViewDescriptor.h"
#include "vt/device/viewmodels/IDeviceDescriptorVm.h"
#include "vt/discovery/viewmodels/IDiscoveryVm.h"
#include "vt/lib/Command.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/IRefreshable.h"
#include "vt/updater/viewmodels/UpdaterState.h"

#include <memory>
#include <string>

namespace Vt::Updater::ViewModels
{

class IUpdaterVm : public virtual Vt::Lib::INotifyPropertyChanged, public Vt::Lib::IRefreshable
{
public:
    static constexpr const char* cStateProperty = "State";
    static constexpr const char* cViewDescriptorProperty = "ViewDescriptor";
    static constexpr const char* cCanChooseProperty = "CanChoose";
    static constexpr const char* cDirectoryProblemProperty = "DirectoryProblem";

    ~IUpdaterVm() override = default;

    virtual Vt::Discovery::ViewModels::IDiscoveryVm& DiscoveryVm() const = 0;
    // "Update Selected", "Start", "Cancel", "OK": by State.
    virtual Vt::Lib::Command& CmdUpdate() = 0;
    // The device list, or the chosen devices' panels.
    virtual Vt::Common::ViewModels::ViewDescriptor ViewDescriptor() const = 0;
    virtual UpdaterState State() const = 0;
    // Whether some listed device can be chosen (ChoiceRefusal None); read again on every
    // change of the list and every refresh.
    virtual bool CanChoose() const = 0;
    // The product manager's line on the firmware source ("" when it was read).
    virtual std::string DirectoryProblem() const = 0;
    // Reads the firmware source again now.
    virtual void RetryDirectory() = 0;
    // Page shown: discovery runs. Page left: discovery stops and every entry is deselected.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // A row's check box: descriptor is a discovery entry, also its IDeviceDescriptor.
    virtual void
    SelectForUpdate(const std::shared_ptr<Vt::Device::ViewModels::IDeviceDescriptorVm>& descriptor,
                    bool selected) = 0;
    // The cancel button: only in Ready, back to Idle.
    virtual void Cancel() = 0;
};

} // namespace Vt::Updater::ViewModels
