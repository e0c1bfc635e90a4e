#pragma once
// The TarnE's commands. While a master channel is set, an input choice for its pair goes to
// every pair at once, in one datagram; the clock source and DAC level are the unit's own.
#include "devices/tarne/DeviceDefs.h"
#include "vt/device/types/ClockSource.h"
#include "vt/device/types/InputChoice.h"

#include <cstdint>

namespace Devices::TarnE::Models
{

class ICommandSender
{
public:
    virtual ~ICommandSender() = default;

    // -1: none (the default); 0: channel 1 (pair 1) leads all.
    virtual std::int32_t MasterChannel() const = 0;
    virtual void SetMasterChannel(std::int32_t channel) = 0;
    // Pair and values go out as their low bytes; nothing is clamped here.
    virtual void SendInputChoice(std::int32_t pair, Vt::Device::Types::InputChoice choice) = 0;
    virtual void SendDacLevel(TarnE::DacLevel level) = 0;
    virtual void SendTxClockSource(Vt::Device::Types::ClockSource source) = 0;
    // A restore of the device settings (bit 0) always takes the Audio part (bit 3) with it.
    virtual void SendRestoreDefaults(std::uint32_t parts) = 0;
};

} // namespace Devices::TarnE::Models
