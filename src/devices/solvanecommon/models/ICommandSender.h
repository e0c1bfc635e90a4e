#pragma once
// The commands every mixer of the family understands. Each goes out at once as one 4-byte
// control command and is never answered: the device's next status or report confirms it.
// Numbers go out as their low 8 bits (a pan of -7 as 0xF9), locations as 16 bits.
// potNum and buttonNum are 0-based control-cluster indices, voiceNum is 0-based.
#include "devices/solvanecommon/models/DcInputOperation.h"
#include "vt/device/types/AnalogueInputMode.h"
#include "vt/device/types/ButtonLinkEx.h"
#include "vt/device/types/ButtonMode.h"
#include "vt/device/types/ButtonState.h"
#include "vt/device/types/ChannelPairing.h"
#include "vt/device/types/IoDirection.h"
#include "vt/device/types/LockState.h"
#include "vt/device/types/Mute.h"
#include "vt/device/types/RangeType.h"

#include <cstdint>
#include <string_view>

namespace Devices::SolvaneCommon::Models
{

class ICommandSender
{
public:
    // No controller in an assignment command's value byte.
    static constexpr std::int32_t cNoController = 255;

    virtual ~ICommandSender() = default;

    virtual void SendInputGainIndex(std::int32_t voiceNum, std::int32_t gainIndex) = 0;
    virtual void SendAnalogueInputMode(std::int32_t voiceNum, Vt::Device::Types::AnalogueInputMode mode) = 0;
    virtual void SendCompressorEnableInLineMode(std::int32_t voiceNum, bool enabled) = 0;
    virtual void SendPotVolume(std::int32_t potNum, std::int32_t volume) = 0;
    virtual void SendPotPan(std::int32_t potNum, std::int32_t pan) = 0;
    virtual void SendButtonState(std::int32_t buttonNum, Vt::Device::Types::ButtonState state) = 0;
    virtual void SendButtonMode(std::int32_t buttonNum, Vt::Device::Types::ButtonMode mode) = 0;
    virtual void SendPotRange(std::int32_t potNum, Vt::Device::Types::RangeType range) = 0;
    virtual void SendButtonLink(std::int32_t buttonNumMaster, std::int32_t buttonNumSlave,
                                Vt::Device::Types::ButtonLinkEx link) = 0;
    virtual void SendDcInputMode(std::int32_t dcInputNum, std::int32_t mode) = 0;
    virtual void SendDcInputOperation(std::int32_t dcInputNum, std::int32_t buttonNum,
                                      DcInputOperation operation) = 0;
    virtual void SendDcOutputSource(std::int32_t dcOutputNum, std::int32_t sourceIndex, bool enabled) = 0;
    virtual void SendDcPinDirection(std::int32_t dcPinNum, Vt::Device::Types::IoDirection direction) = 0;
    virtual void SendInputPairing(std::int32_t pairNum, Vt::Device::Types::ChannelPairing pairing) = 0;
    virtual void SendBusPairing(std::int32_t pairNum, Vt::Device::Types::ChannelPairing pairing) = 0;
    // The location first, the value second; the value byte goes out before the location.
    virtual void SendDirectMute(std::int32_t location, Vt::Device::Types::Mute mute) = 0;
    virtual void SendDirectVolume(std::int32_t location, std::int32_t volume) = 0;
    virtual void SendDirectPan(std::int32_t location, std::int32_t pan) = 0;
    // The 0-based controller number (cNoController for none) and the mixer-node location.
    virtual void SendPotAssignment(std::int32_t potNum, std::int32_t location) = 0;
    virtual void SendButtonAssignment(std::int32_t buttonNum, std::int32_t location) = 0;
    virtual void SendCompressorSlow(std::int32_t voiceNum, bool isSlow) = 0;
    virtual void SendPotPanLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState) = 0;
    virtual void SendInputGainLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState) = 0;
    virtual void SendInputModeLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState) = 0;
    // A text command: the label's bytes, zero-padded to whole 4-byte words.
    virtual void SendLabel(std::int32_t mixControlIndex, std::string_view text) = 0;
    // The framework's restore-defaults command (SettingsParts bits).
    virtual void SendRestoreDefaults(std::uint32_t parts) = 0;
};

} // namespace Devices::SolvaneCommon::Models
