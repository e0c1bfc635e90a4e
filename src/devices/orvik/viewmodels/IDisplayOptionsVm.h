#pragma once
// The Orvik's display options as its options box and pages bind them: the family's (channel
// names, each voice's microphone panel, the flags and their change event) and the mixer meters,
// all kept in the device's settings record. UI thread only.
#include "devices/solvanecommon/viewmodels/IDisplayOptionsEx.h"
#include "vt/lib/Task.h"

namespace Devices::Orvik::ViewModels
{

class IDisplayOptionsVm : public virtual SolvaneCommon::ViewModels::IDisplayOptionsEx
{
public:
    static constexpr const char* cDisplayMixerMetersProperty = "DisplayMixerMeters";

    ~IDisplayOptionsVm() override = default;

    virtual bool DisplayMixerMeters() const = 0;
    // A change raises DisplayMixerMeters, announces the new flags and saves the settings; the
    // task completes once they are saved, at once when nothing changed.
    virtual Vt::Lib::Task<> SetDisplayMixerMeters(bool value) = 0;
};

} // namespace Devices::Orvik::ViewModels
