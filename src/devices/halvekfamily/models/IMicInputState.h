#pragma once
// The microphone input of a Halvek station as its panels use it: the selected input with its
// gain and power, the compressor, filter and noise reduction, and their front-panel locks.
// UI thread; a Send changes, sends and announces only a value that differs.
#include "devices/halvekfamily/Types.h"
#include "devices/halvekfamily/models/ReportCodes.h"
#include "vt/device/types/EnableState.h"
#include "vt/device/types/LockState.h"
#include "vt/device/types/OffOnState.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::HalvekFamily::Models
{

class IMicInputState
{
public:
    virtual ~IMicInputState() = default;

    virtual const Vt::Lib::Event<MicInputReportType>& OnMicReport() const = 0;
    // The gain index of the selected input.
    virtual std::uint8_t Gain() const = 0;
    // The headset's bias while the headset is selected, else the XLR input's phantom power.
    virtual Vt::Device::Types::OffOnState Power() const = 0;
    virtual Types::MicInput SelectedMic() const = 0;
    virtual Vt::Device::Types::LockState MicSelectLock() const = 0;
    virtual Vt::Device::Types::LockState GainLock() const = 0;
    virtual Vt::Device::Types::LockState PowerLock() const = 0;
    virtual Types::CompressorMode CompressorMode() const = 0;
    virtual Vt::Device::Types::EnableState MicHpfEnable() const = 0;
    // dB; 70 is off.
    virtual std::uint8_t NoiseReductionLevel() const = 0;

    virtual void SendGain(std::uint8_t gain) = 0;
    virtual void SendPower(Vt::Device::Types::OffOnState state) = 0;
    virtual void SendSelectedMic(Types::MicInput mic) = 0;
    virtual void SendMicSelectionLock(Vt::Device::Types::LockState lock) = 0;
    virtual void SendGainLock(Vt::Device::Types::LockState lock) = 0;
    virtual void SendPowerLock(Vt::Device::Types::LockState lock) = 0;
    virtual void SendCompressorMode(Types::CompressorMode mode) = 0;
    virtual void SendMicHpfEnable(Vt::Device::Types::EnableState state) = 0;
    // 70 or more is sent as 0 (off).
    virtual void SendNoiseReductionLevel(std::uint8_t level) = 0;
    // Announces Gain, Compressor, Power, MicSelection and UiLock for the values held.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::HalvekFamily::Models
