#pragma once
// One voice (commentator position) on the operation page: its front input's mode, gain,
// compressor and locks, its microphone meter and its control clusters. A setter is the user's
// change: it sends its command only when the value differs from the one shown, and the device's
// next status confirms it. The gain is only sent (SendGainIndex); the shown one follows the
// status.
#include "devices/solvanecommon/viewmodels/operation/IControlClusterVm.h"
#include "vt/common/ValueFormatter.h"
#include "vt/device/types/AnalogueInputMode.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/Task.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Devices::SolvaneCommon::ViewModels::Operation
{

class IVoiceVm : public virtual Vt::Lib::INotifyPropertyChanged
{
public:
    static constexpr const char* cIsAliveProperty = "IsAlive";
    static constexpr const char* cGainIndexProperty = "GainIndex";
    static constexpr const char* cPotFormatterProperty = "PotFormatter";
    static constexpr const char* cAnalogueInputModeProperty = "AnalogueInputMode";
    static constexpr const char* cCompressorEnabledInLineModeProperty = "CompressorEnabledInLineMode";
    static constexpr const char* cCompressorSlowProperty = "CompressorSlow";
    static constexpr const char* cInputModeLockedProperty = "InputModeLocked";
    static constexpr const char* cInputGainLockedProperty = "InputGainLocked";

    ~IVoiceVm() override = default;

    virtual bool IsAlive() const = 0;
    virtual std::uint32_t Index() const = 0;
    // "Commentator A", "Commentator B", ...
    virtual const std::string& Label() const = 0;
    virtual std::int32_t GainIndex() const = 0;
    // The gain's formatter for the current input mode; null for the reserved mode.
    virtual const std::shared_ptr<const Vt::Common::ValueFormatter>& PotFormatter() const = 0;
    virtual Vt::Device::Types::AnalogueInputMode AnalogueInputMode() const = 0;
    virtual void SetAnalogueInputMode(Vt::Device::Types::AnalogueInputMode mode) = 0;
    virtual bool CompressorEnabledInLineMode() const = 0;
    virtual void SetCompressorEnabledInLineMode(bool enabled) = 0;
    virtual bool CompressorSlow() const = 0;
    virtual void SetCompressorSlow(bool isSlow) = 0;
    virtual bool InputModeLocked() const = 0;
    virtual void SetInputModeLocked(bool locked) = 0;
    virtual bool InputGainLocked() const = 0;
    virtual void SetInputGainLocked(bool locked) = 0;
    // The voice's microphone meter among the page's peaks.
    virtual std::uint32_t MeterIndex() const = 0;
    virtual bool IsMicPanelOpen() const = 0;
    virtual std::span<IControlClusterVm* const> ControlClusterVms() const = 0;

    // Asks the device's status to report every field again.
    virtual void RefreshStatus() = 0;
    virtual void SendGainIndex(std::int32_t gainIndex) = 0;
    // mixControlNum: the cluster within this voice.
    virtual void SendLabel(std::uint32_t mixControlNum, const std::string& text) = 0;
    // Keeps the panel's state in the device's settings (false when it did not change or the
    // store failed).
    virtual Vt::Lib::Task<bool> SetMicPanelOpen(bool isOpen) = 0;
};

} // namespace Devices::SolvaneCommon::ViewModels::Operation
