#pragma once
// The microphone input of a compact unit, shared by the operation page and the input settings
// view: gain, phantom power and its lock, the gain lock, the compressor, its meter point and
// whether its settings panel is open. Setters send through the microphone state, whose event
// brings the change back as the property's notification.
#include "vt/common/ValueFormatter.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <memory>

namespace Devices::CompactUnits::ViewModels::Operation
{

class IMicInputVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cPhantomProperty = "Phantom";
    static constexpr const char* cPhantomLockProperty = "PhantomLock";
    static constexpr const char* cGainLockProperty = "GainLock";
    static constexpr const char* cCompressorSlowProperty = "CompressorSlow";
    static constexpr const char* cGainIndexProperty = "GainIndex";

    ~IMicInputVm() override = default;

    virtual std::int32_t MeterIndex() const = 0; // 16
    // -8.0 to 55.0 for gain indices 0 to 63.
    virtual std::shared_ptr<const Vt::Common::ValueFormatter> PotFormatter() const = 0;
    virtual bool Phantom() const = 0;
    virtual void SetPhantom(bool on) = 0;
    virtual bool PhantomLock() const = 0;
    virtual void SetPhantomLock(bool locked) = 0;
    virtual bool GainLock() const = 0;
    virtual void SetGainLock(bool locked) = 0;
    virtual bool CompressorSlow() const = 0;
    virtual void SetCompressorSlow(bool slow) = 0;
    virtual std::int32_t GainIndex() const = 0;
    // The gain knob moved; the control id is ignored.
    virtual void OnGainChanged(std::int32_t controlId, std::int32_t value) = 0;
    virtual bool IsMicPanelOpen() const = 0;
    virtual Vt::Lib::Task<> SetMicPanelOpen(bool open) = 0;
    // The view calls these when it is shown and hidden; it listens to the state in between.
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::CompactUnits::ViewModels::Operation
