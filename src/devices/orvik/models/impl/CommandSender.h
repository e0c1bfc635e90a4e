#pragma once
// The Orvik's command sender: the family's, plus the monitor, test tone, volume lock and main
// meter commands.
#include "devices/orvik/models/ICommandSender.h"
#include "devices/solvanecommon/models/impl/CommandSender.h"

namespace Devices::Orvik::Models::Impl
{

class CommandSender final : public SolvaneCommon::Models::Impl::CommandSender, public Models::ICommandSender
{
public:
    void SendMonitorSourceBusNum(std::int32_t monitor, std::int32_t bus) override;
    void SendMonitorLineOutEnabled(std::int32_t monitor, bool enabled) override;
    void SendTestToneEnable(bool enabled) override;
    void SendVolumeLock(std::int32_t first, std::int32_t second) override;
    void SendMainMeterIndex(std::int32_t index) override;
};

} // namespace Devices::Orvik::Models::Impl
