#pragma once
// Sends the TarnD's channel and pair commands {command, channel or pair, value, 0}. A command
// for the master channel goes out as one datagram of sixteen such entries (channels 0-15), a
// command for the master's pair as one of eight (pairs 0-7).
#include "devices/tarnd/models/Command.h"
#include "devices/tarnd/models/ICommandSender.h"
#include "vt/device/models/impl/CommandSender.h"

namespace Devices::TarnD::Models::Impl
{

class CommandSender : public Vt::Device::Models::Impl::CommandSender, public Models::ICommandSender
{
public:
    // Channels per entry of a broadcast.
    static constexpr std::uint32_t cMono = 1;
    static constexpr std::uint32_t cStereo = 2;

    std::int32_t MasterChannel() const override { return m_masterChannel; }
    void SetMasterChannel(std::int32_t channel) override { m_masterChannel = channel; }
    // Channel, pair and value go out as their low bytes; nothing is clamped here.
    void SendAnalogueInputMode(std::int32_t channel, std::int32_t mode) override;
    void SendInputGainIndex(std::int32_t channel, std::int32_t gainIndex) override;
    void SendChannelPairing(std::int32_t pair, std::int32_t pairing) override;
    void SendInputChoice(std::int32_t pair, std::int32_t choice) override;
    void SendRestoreDefaults(std::uint32_t parts) override
    {
        Vt::Device::Models::Impl::CommandSender::SendRestoreDefaults(parts);
    }

private:
    void Send(Command command, std::int32_t target, std::int32_t master, std::int32_t value,
              std::uint32_t channelsPerEntry);
    void SendToAllChannels(Command command, std::uint8_t value, std::uint32_t channelsPerEntry);

    std::int32_t m_masterChannel = -1;
};

} // namespace Devices::TarnD::Models::Impl
