#pragma once
// One firmware update run over the devices chosen on the maintenance page: the product
// directory is refreshed, each device armed and started on its product's checked image, and
// one overall state reported. UI thread only.
#include "vt/updater/models/DeviceUpdateState.h"
#include "vt/updater/models/IDevice.h"

#include <memory>
#include <vector>

namespace Vt::Updater::Models
{

class IUpdater
{
public:
    virtual ~IUpdater() = default;

    // Busy while the run starts or any device of it is busy; then the run's result once
    // (Success when every device succeeded, else Failed); Idle otherwise.
    virtual DeviceUpdateState GetState() = 0;
    // Starts a run unless one is going on; returns at once, the run goes on asynchronously.
    virtual void StartUpdating(std::vector<std::shared_ptr<IDevice>> devices) = 0;
    // Stops the run: pending downloads are abandoned, busy devices fail.
    virtual void Cancel() = 0;
};

} // namespace Vt::Updater::Models
