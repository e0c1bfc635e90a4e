#pragma once
// Sends the TarnE's commands {command, argument, argument, 0}. An input choice for the master
// channel's pair goes out as one datagram of eight such entries, one per pair.
#include "devices/tarne/models/Command.h"
#include "devices/tarne/models/ICommandSender.h"
#include "vt/device/models/impl/CommandSender.h"

namespace Devices::TarnE::Models::Impl
{

class CommandSender : public Vt::Device::Models::Impl::CommandSender, public Models::ICommandSender
{
public:
    std::int32_t MasterChannel() const override { return m_masterChannel; }
    void SetMasterChannel(std::int32_t channel) override { m_masterChannel = channel; }
    void SendInputChoice(std::int32_t pair, Vt::Device::Types::InputChoice choice) override;
    void SendDacLevel(TarnE::DacLevel level) override;
    void SendTxClockSource(Vt::Device::Types::ClockSource source) override;
    void SendRestoreDefaults(std::uint32_t parts) override
    {
        Vt::Device::Models::Impl::CommandSender::SendRestoreDefaults(parts);
    }

protected:
    void DoSendRestoreDefaults(std::uint32_t parts) override;

private:
    // One SetControl packet of 32 payload bytes: {command, i, value, 0} for pairs i = 0-7.
    void SendToAllChannels(Command command, std::uint8_t value);

    std::int32_t m_masterChannel = -1;
};

} // namespace Devices::TarnE::Models::Impl
