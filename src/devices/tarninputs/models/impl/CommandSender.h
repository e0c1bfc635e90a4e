#pragma once
// Sends the gain and input-mode commands of an input unit with n channels: {command, channel,
// value, 0}, or, for the master channel, one packet of n such entries for channels 0 .. n-1.
#include "devices/tarninputs/models/Command.h"
#include "devices/tarninputs/models/ICommandSender.h"
#include "vt/device/models/impl/CommandSender.h"

namespace Devices::TarnInputs::Models::Impl
{

class CommandSender : public Vt::Device::Models::Impl::CommandSender, public Models::ICommandSender
{
public:
    explicit CommandSender(std::uint32_t numChannels) : m_numChannels(numChannels) {}

    std::int32_t MasterChannel() const override { return m_masterChannel; }
    void SetMasterChannel(std::int32_t channel) override { m_masterChannel = channel; }
    // Channel and value go out as their low 8 bits; nothing is clamped here.
    void SendAnalogueInputMode(std::uint32_t channel, Vt::Device::Types::AnalogueInputMode mode) override;
    void SendInputGainIndex(std::uint32_t channel, std::uint32_t gainIndex) override;

private:
    void SendChannelCommand(Command command, std::uint32_t channel, std::uint32_t value);
    void SendToAllChannels(Command command, std::uint32_t value);

    const std::uint32_t m_numChannels;
    std::int32_t m_masterChannel = -1;
};

} // namespace Devices::TarnInputs::Models::Impl
