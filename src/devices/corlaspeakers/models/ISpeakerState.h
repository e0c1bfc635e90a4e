#pragma once
// The speaker-wide settings as the application shows them (the local copy). A sender stores the
// value, sends it and raises its code, so the panel shows the change at once; a value equal to
// the stored one sends and raises nothing. Reports raise the codes of what they changed. UI
// thread only.
#include "devices/corlaspeakers/DeviceDefs.h"
#include "devices/corlaspeakers/models/ReportTypes.h"
#include "vt/lib/Event.h"

#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

class ISpeakerState
{
public:
    virtual ~ISpeakerState() = default;

    virtual const Vt::Lib::Event<SpeakerStateReportType>& OnReport() const = 0;

    virtual std::uint8_t Brightness() const = 0;
    virtual void SendBrightness(std::uint8_t percent) = 0;
    virtual bool DarkMode() const = 0;
    virtual void SendDarkMode(bool on) = 0;
    // EQ slot 0.
    virtual std::uint8_t EqType() const = 0;
    virtual void SendEqType(std::uint8_t type) = 0;
    virtual bool LfCut() const = 0;
    virtual void SendLfCut(bool on) = 0;
    virtual bool PhaseInvert() const = 0;
    virtual void SendPhaseInvert(bool on) = 0;
    virtual std::uint8_t Lineup() const = 0;
    virtual void SendLineup(std::uint8_t index) = 0;
    virtual bool MenuEnable() const = 0;
    virtual void SendMenuEnable(bool on) = 0;
    virtual std::uint8_t MeterMode() const = 0;
    virtual void SendMeterMode(std::uint8_t index) = 0;
    virtual std::uint8_t MinSolo() const = 0;
    virtual void SendMinSolo(std::uint8_t index) = 0;
    virtual bool MixSelectionEnable() const = 0;
    virtual void SendMixSelectionEnable(bool on) = 0;
    virtual std::uint8_t Password() const = 0;
    virtual void SendPassword(std::uint8_t value) = 0;
    virtual bool PasswordEnable() const = 0;
    virtual void SendPasswordEnable(bool on) = 0;
    virtual bool PotEnable() const = 0;
    virtual void SendPotEnable(bool on) = 0;
    virtual std::uint8_t PowerSave() const = 0;
    virtual void SendPowerSave(std::uint8_t index) = 0;
    virtual std::uint8_t SoloDim() const = 0;
    virtual void SendSoloDim(std::uint8_t index) = 0;
    // CorlaB only (HasSoloMute); on a Corla the senders do nothing. Switching solo-muteable
    // clears solo-muted and raises both codes.
    virtual bool HasSoloMute() const = 0;
    virtual bool SoloMuteable() const = 0;
    virtual void SendSoloMuteable(bool on) = 0;
    virtual bool SoloMuted() const = 0;
    virtual void SendSoloMuted(bool on) = 0;
    virtual std::uint8_t SpeakerGroup() const = 0;
    virtual void SendSpeakerGroup(std::uint8_t group) = 0;
    // The ChannelNumber (0-4) of priority 0-2.
    virtual std::uint8_t GetChannelForPriority(std::uint8_t priority) const = 0;
    virtual void SendChannelForPriority(std::uint8_t priority, std::uint8_t channel) = 0;
    // The minimum-solo labels of the firmware the speaker runs; MinSolo indexes them.
    virtual Labels MinSolos() const = 0;
    // Restore defaults of the speaker settings; nothing changes here until the next report.
    virtual void SendFactoryReset() = 0;
    // Raises every code again (not PhaseInvert) without reading or changing anything.
    virtual void ForceUpdate() = 0;
};

} // namespace Devices::CorlaSpeakers::Models
