#pragma once
// The state of a TarnD with old firmware: the framework's (its reports 0-3 and legacy presets
// unchanged) plus the legacy status receiver, from which every change event comes.
#include "devices/tarnd/models/IDeviceState.h"
#include "devices/tarnd/models/impl/PresetKind.h"
#include "devices/tarnd/models/impl/legacy/StatusReceiver.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <array>
#include <memory>

namespace Devices::TarnD::Models::Impl::Legacy
{

class DeviceState
    : public Vt::Device::Models::Impl::DeviceStateOf<Legacy::StatusReceiver, Models::IDeviceState>
{
public:
    DeviceState(std::unique_ptr<Legacy::StatusReceiver> statusReceiver,
                const Vt::Device::Models::DeviceInfo& info)
        : DeviceStateOf(std::move(statusReceiver), info), m_onChanged(StatusReceiver().OnChannelStatus())
    {
    }

    const Vt::Lib::Event<ReportArgs>& OnChanged() const override { return m_onChanged; }
    // There is no report state to announce: the next status tells everything.
    void InvalidateCache() override { StatusReceiver().InvalidateCache(); }
    std::span<const std::uint8_t> CaptureMeters() override
    {
        StatusReceiver().GetMeterPeaks(m_capturedMeters);
        return m_capturedMeters;
    }
    // Only the device's own data: a preset of the current model's parts is refused.
    void CheckPresetKind(std::span<const std::uint8_t> data) const override
    {
        Impl::CheckPresetKind(data, false);
    }

private:
    const Vt::Lib::Event<ReportArgs>& m_onChanged; // the status receiver's, which the base owns
    std::array<std::uint8_t, 32> m_capturedMeters{};
};

} // namespace Devices::TarnD::Models::Impl::Legacy
