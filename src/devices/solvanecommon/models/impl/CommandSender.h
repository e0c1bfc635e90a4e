#pragma once
// Builds the family's commands over the framework's record writers: the short form {opcode, a,
// b, c} and the location form {opcode, value, u16 location little-endian}; labels as text
// commands. Models derive from it and add their own opcodes in the family's free slots.
#include "devices/solvanecommon/models/ICommandSender.h"
#include "vt/device/models/impl/CommandSender.h"

namespace Devices::SolvaneCommon::Models::Impl
{

class CommandSender : public Vt::Device::Models::Impl::CommandSender, public virtual Models::ICommandSender
{
public:
    void SendInputGainIndex(std::int32_t voiceNum, std::int32_t gainIndex) override;
    void SendAnalogueInputMode(std::int32_t voiceNum, Vt::Device::Types::AnalogueInputMode mode) override;
    void SendCompressorEnableInLineMode(std::int32_t voiceNum, bool enabled) override;
    void SendPotVolume(std::int32_t potNum, std::int32_t volume) override;
    void SendPotPan(std::int32_t potNum, std::int32_t pan) override;
    void SendButtonState(std::int32_t buttonNum, Vt::Device::Types::ButtonState state) override;
    void SendButtonMode(std::int32_t buttonNum, Vt::Device::Types::ButtonMode mode) override;
    void SendPotRange(std::int32_t potNum, Vt::Device::Types::RangeType range) override;
    void SendButtonLink(std::int32_t buttonNumMaster, std::int32_t buttonNumSlave,
                        Vt::Device::Types::ButtonLinkEx link) override;
    void SendDcInputMode(std::int32_t dcInputNum, std::int32_t mode) override;
    void SendDcInputOperation(std::int32_t dcInputNum, std::int32_t buttonNum,
                              DcInputOperation operation) override;
    void SendDcOutputSource(std::int32_t dcOutputNum, std::int32_t sourceIndex, bool enabled) override;
    void SendDcPinDirection(std::int32_t dcPinNum, Vt::Device::Types::IoDirection direction) override;
    void SendInputPairing(std::int32_t pairNum, Vt::Device::Types::ChannelPairing pairing) override;
    void SendBusPairing(std::int32_t pairNum, Vt::Device::Types::ChannelPairing pairing) override;
    void SendDirectMute(std::int32_t location, Vt::Device::Types::Mute mute) override;
    void SendDirectVolume(std::int32_t location, std::int32_t volume) override;
    void SendDirectPan(std::int32_t location, std::int32_t pan) override;
    void SendPotAssignment(std::int32_t potNum, std::int32_t location) override;
    void SendButtonAssignment(std::int32_t buttonNum, std::int32_t location) override;
    void SendCompressorSlow(std::int32_t voiceNum, bool isSlow) override;
    void SendPotPanLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState) override;
    void SendInputGainLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState) override;
    void SendInputModeLock(std::int32_t voiceNum, Vt::Device::Types::LockState lockState) override;
    void SendLabel(std::int32_t mixControlIndex, std::string_view text) override;
    void SendRestoreDefaults(std::uint32_t parts) override
    {
        Vt::Device::Models::Impl::CommandSender::SendRestoreDefaults(parts);
    }

protected:
    // {command, a, b, c}, each argument as its low 8 bits.
    void SendShort(std::uint8_t command, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0);
    // {command, value, location as u16 little-endian}.
    void SendAtLocation(std::uint8_t command, std::int32_t value, std::int32_t location);
};

} // namespace Devices::SolvaneCommon::Models::Impl
