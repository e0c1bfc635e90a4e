#pragma once
// One device while its firmware is replaced: arm, start with an image, send the next block
// after every progress report, cancel at any time. Start, Stop, the password and the keep-alive
// come from the framework's base device.
#include "vt/device/models/IBaseDevice.h"
#include "vt/lib/Event.h"
#include "vt/updater/models/DeviceUpdateState.h"
#include "vt/updater/models/ImageElement.h"
#include "vt/updater/models/UpdatePhase.h"

#include <cstdint>
#include <string>

namespace Vt::Updater::Models
{

class IDevice : public virtual Vt::Device::Models::IBaseDevice
{
public:
    // These are raised on the UI thread.
    virtual const Vt::Lib::Event<DeviceUpdateState>& OnStateChanged() const = 0;
    // The progress of the whole update, 0 to 100.
    virtual const Vt::Lib::Event<std::uint32_t>& OnProgressPercent() const = 0;
    // The last data block went out again: the device did not answer it in time.
    virtual const Vt::Lib::Event<>& OnRetrying() const = 0;
    virtual std::uint32_t ProductId() const = 0;
    virtual const std::string& FriendlyName() const = 0;
    virtual DeviceUpdateState State() const = 0;
    virtual UpdatePhase Phase() const = 0;
    // Busy; sends nothing.
    virtual void ArmUpdate() = 0;
    // Sends the section directory of the image and starts erasing. The image must hold 1 to
    // MaxSections sections of whole words with data of their size, and at least one word
    // (std::invalid_argument otherwise).
    virtual void StartUpdating(FirmwareImage image) = 0;
    // Sends the next data block while programming; nothing otherwise.
    virtual void ContinueUpdating() = 0;
    // Failed when it was Busy; sends nothing.
    virtual void CancelUpdate() = 0;
    // As CancelUpdate, and reason (a log line) is why it failed.
    virtual void FailUpdate(std::string reason) = 0;
    // Why the last update failed, as logged; "" when it did not fail or no reason was given.
    // Arming clears it.
    virtual const std::string& FailureReason() const = 0;
};

} // namespace Vt::Updater::Models
