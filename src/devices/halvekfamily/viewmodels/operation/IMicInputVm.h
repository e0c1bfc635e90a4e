#pragma once
// The mic input panel of a Halvek operation page: the selected input with its gain and power
// (phantom for XLR, bias for the headset), the compressor, filter and noise reduction, the three
// locks, the meter and the fold state kept per device. Every write goes to the mic input state,
// whose report brings the change back as the property's notification. UI thread.
#include "devices/halvekfamily/Types.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <string>

namespace Devices::HalvekFamily::ViewModels::Operation
{

class IMicInputVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cMicInputProperty = "MicInput";
    static constexpr const char* cPhantomProperty = "Phantom";
    static constexpr const char* cCompressorModeProperty = "CompressorMode";
    static constexpr const char* cHpfEnableProperty = "HpfEnable";
    static constexpr const char* cNoiseReductionLevelProperty = "NoiseReductionLevel";
    static constexpr const char* cMicSelectionLockProperty = "MicSelectionLock";
    static constexpr const char* cPhantomLockProperty = "PhantomLock";
    static constexpr const char* cGainLockProperty = "GainLock";
    static constexpr const char* cGainIndexProperty = "GainIndex";
    static constexpr const char* cMicPowerTextProperty = "MicPowerText";

    ~IMicInputVm() override = default;

    virtual Types::MicInput MicInput() const = 0;
    virtual void SetMicInput(Types::MicInput mic) = 0;
    virtual bool Phantom() const = 0;
    virtual void SetPhantom(bool on) = 0;
    // The compressor mode's number: Light 0, Normal 1, Heavy 2.
    virtual std::int32_t CompressorMode() const = 0;
    virtual void SetCompressorMode(std::int32_t mode) = 0;
    virtual bool HpfEnable() const = 0;
    virtual void SetHpfEnable(bool enable) = 0;
    // -70 (off) to -20: minus the state's level in dB.
    virtual std::int32_t NoiseReductionLevel() const = 0;
    virtual bool MicSelectionLock() const = 0;
    virtual void SetMicSelectionLock(bool locked) = 0;
    virtual bool PhantomLock() const = 0;
    virtual void SetPhantomLock(bool locked) = 0;
    virtual bool GainLock() const = 0;
    virtual void SetGainLock(bool locked) = 0;
    // 0 to 71 (-8 dB to 63 dB).
    virtual std::int32_t GainIndex() const = 0;
    virtual bool IsMicPanelOpen() const = 0;
    // "Phantom" for the XLR input, "5V Bias" for the headset.
    virtual std::string MicPowerText() const = 0;
    virtual std::uint32_t MeterIndex() const = 0;

    // Keeps the fold state; a change saves the device's settings.
    virtual Vt::Lib::Task<bool> SetMicPanelOpen(bool open) = 0;
    // The slider's value (-70 to -20); the control id is ignored.
    virtual void SetNoiseReductionLevel(std::int32_t controlId, std::int32_t value) = 0;
    // The pot's gain index; the control id is ignored.
    virtual void OnGainChanged(std::int32_t controlId, std::int32_t value) = 0;
    // The view calls these when it is shown and hidden; it listens to the state in between.
    virtual void OnViewLoaded() = 0;
    virtual void OnViewUnloaded() = 0;
};

} // namespace Devices::HalvekFamily::ViewModels::Operation
