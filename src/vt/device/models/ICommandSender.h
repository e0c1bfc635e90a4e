/*
 * Abstract interface through which callers issue report queries, settings changes, channel names
 * and presets without knowing how they are sent. The methods return void, so a call's return tells
 * the caller nothing about whether the device acted on it.
 */
#pragma once
// The framework's commands to a device.
#include "vt/device/types/AdcFilter.h"
#include "vt/device/types/ClockSource.h"
#include "vt/device/types/DacFilter.h"
#include "vt/device/types/IoDirection.h"
#include "vt/device/types/Srate.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Vt::Device::Models
{

class ICommandSender
{
public:
    virtual ~ICommandSender() = default;

    virtual void SendReportQuery(std::uint8_t reportType) = 0;
    // `parts`: SettingsParts bits.
    virtual void SendRestoreDefaults(std::uint32_t parts) = 0;
    virtual void SendSrateChoice(Types::Srate srate) = 0;
    virtual void SendClockSourceChoice(Types::ClockSource clockSource, std::uint8_t argument) = 0;
    virtual void SendAdcFiltering(Types::AdcFilter filter) = 0;
    virtual void SendDacFiltering(Types::DacFilter filter) = 0;
    // `channel` below 128; the name is cut to 31 bytes between characters.
    virtual void SendChannelName(Types::IoDirection direction, std::uint8_t channel,
                                 std::string_view name) = 0;
    // The span does not own its bytes: the caller must keep them alive and unchanged for the whole
    // call.
    virtual void SendPreset(std::span<const std::uint8_t> data, std::uint8_t generation) = 0;
};

} // namespace Vt::Device::Models
