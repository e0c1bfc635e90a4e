#pragma once
// The speakers' commands, each sent at once as its four-byte SetControl payload. Values go out
// as their low bytes (a trim of -64 as 0xC0); flags as 1 or 0. Nothing is clamped here.
#include <cstdint>

namespace Devices::CorlaSpeakers::Models
{

class ICommandSender
{
public:
    virtual ~ICommandSender() = default;

    virtual void SendChannelForPriority(std::uint8_t priority, std::uint8_t channel) = 0;
    virtual void SendDarkMode(bool on) = 0;
    virtual void SendDelay(std::uint8_t ch, std::uint8_t ms) = 0;
    virtual void SendDisplayBrightness(std::uint8_t percent) = 0;
    // The speaker has one EQ: the command always names slot 0, whatever slot is given.
    virtual void SendEqType(std::uint8_t slot, std::uint8_t type) = 0;
    virtual void SendFilter(std::uint8_t ch, bool on) = 0;
    virtual void SendLfCut(bool on) = 0;
    virtual void SendLineup(std::uint8_t index) = 0;
    // RearButtonsEnable.
    virtual void SendMenuEnable(bool on) = 0;
    virtual void SendMeterMode(std::uint8_t index) = 0;
    virtual void SendMinSolo(std::uint8_t index) = 0;
    virtual void SendMinVolume(std::uint8_t index) = 0;
    virtual void SendMixEnable(std::uint8_t mixType, bool on) = 0;
    virtual void SendMixSelection(std::uint8_t mixType) = 0;
    virtual void SendMixSelectionEnable(bool on) = 0;
    // SetPassword: the front panel's password byte.
    virtual void SendPassword(std::uint8_t value) = 0;
    // RearPasswordEnable.
    virtual void SendPasswordEnable(bool on) = 0;
    virtual void SendPhaseInvert(bool on) = 0;
    virtual void SendPotEnable(bool on) = 0;
    virtual void SendPowerSave(std::uint8_t index) = 0;
    virtual void SendSoloDim(std::uint8_t index) = 0;
    virtual void SendSpeakerGroup(std::uint8_t group) = 0;
    virtual void SendTrim(std::uint8_t ch, std::int8_t trim) = 0;
    virtual void SendVolume(std::uint8_t volume) = 0;
    virtual void SendVolumeBoost(std::uint8_t index) = 0;
    virtual void SendVolumeLimit(std::uint8_t index) = 0;
    // CorlaB's.
    virtual void SendSoloMuteable(bool on) = 0;
    virtual void SendSoloMuted(bool on) = 0;
    // The framework's restore-defaults command with a settings-part mask.
    virtual void SendRestoreDefaults(std::uint32_t parts) = 0;
};

} // namespace Devices::CorlaSpeakers::Models
