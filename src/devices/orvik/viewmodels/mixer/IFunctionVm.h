#pragma once
// The Orvik's "Audio Mixer" page: the family's page with its master strip, the input list, the
// monitor section, the mixer meters option, one capture of the meters per update and the four
// restores (direct gains, direct mutes, pot and button assignments).
#include "devices/orvik/viewmodels/mixer/IInputsVm.h"
#include "devices/orvik/viewmodels/mixer/IMasterStripVm.h"
#include "devices/solvanecommon/viewmodels/mixer/IFunctionVm.h"

#include <cstdint>
#include <span>

namespace Devices::Orvik::ViewModels::Mixer
{

class IMonitorVm;

class IFunctionVm : public virtual SolvaneCommon::ViewModels::Mixer::IFunctionVm
{
public:
    static constexpr const char* cShowMetersProperty = "ShowMeters";

    virtual IMasterStripVm& MasterStripVm() = 0;
    virtual IInputsVm& InputsVm() = 0;
    // Declared with the monitor view models (IMonitorVm.h).
    virtual IMonitorVm& MonitorVm() = 0;
    virtual bool ShowMeters() const = 0;
    // This page only: the stored display options are not written.
    virtual void SetShowMeters(bool show) = 0;
    // The highest levels since the previous capture, 94 bytes; the same array at every call.
    virtual std::span<const std::uint8_t> CaptureMeters() = 0;
    virtual void SendRestoreDefaultGains() = 0;
    virtual void SendRestoreDefaultMutes() = 0;
    virtual void SendRestoreDefaultPots() = 0;
    virtual void SendRestoreDefaultButtons() = 0;
};

} // namespace Devices::Orvik::ViewModels::Mixer
