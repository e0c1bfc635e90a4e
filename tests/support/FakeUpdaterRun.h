#pragma once
// An updater run without devices of its own, for tests of what drives it: it arms the devices it
// is started on, cancels them when cancelled, counts starts and cancels, and reports the state
// the test sets. Header-only: include it from a test that links the updater.
#include "vt/updater/models/IDevice.h"
#include "vt/updater/models/IUpdater.h"

#include <memory>
#include <vector>

namespace TestSupport
{

class FakeUpdaterRun final : public Vt::Updater::Models::IUpdater
{
public:
    Vt::Updater::Models::DeviceUpdateState GetState() override { return state; }
    void StartUpdating(std::vector<std::shared_ptr<Vt::Updater::Models::IDevice>> devices) override
    {
        ++starts;
        for (const auto& device : devices)
            device->ArmUpdate();
        m_devices = std::move(devices);
        state = Vt::Updater::Models::DeviceUpdateState::Busy;
    }
    void Cancel() override
    {
        ++cancels;
        for (const auto& device : m_devices)
            device->CancelUpdate();
        state = Vt::Updater::Models::DeviceUpdateState::Idle;
    }

    Vt::Updater::Models::DeviceUpdateState state = Vt::Updater::Models::DeviceUpdateState::Idle;
    int starts = 0;
    int cancels = 0;

private:
    std::vector<std::shared_ptr<Vt::Updater::Models::IDevice>> m_devices;
};

} // namespace TestSupport
