#pragma once
// A TarnD's state: the framework's (unit report, channel names, presets) plus the status
// receiver (meters, AES3 locks, selected inputs) and the function state of the two model
// reports, whose events it forwards as one stream. Its own preset parts are the two reports'
// records.
#include "devices/tarnd/models/IDeviceState.h"
#include "devices/tarnd/models/impl/FunctionState.h"
#include "devices/tarnd/models/impl/StatusReceiver.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <array>
#include <memory>

namespace Devices::TarnD::Models::Impl
{

class DeviceState : public Vt::Device::Models::Impl::DeviceStateOf<Impl::StatusReceiver, Models::IDeviceState>
{
public:
    DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver,
                const Vt::Device::Models::DeviceInfo& info);

    const Vt::Lib::Event<ReportArgs>& OnChanged() const override { return m_onChanged; }
    void InvalidateCache() override;
    std::span<const std::uint8_t> CaptureMeters() override;

    Impl::FunctionState& FunctionState() { return m_functionState; }

    // Only a preset of this model's four parts: a legacy TarnD's own data is refused.
    void CheckPresetKind(std::span<const std::uint8_t> data) const override;

    // Network receive thread: a model report whose generation was taken already is skipped, and
    // its generation is taken once the report is; other types are the framework's.
    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override;

protected:
    std::shared_ptr<Vt::Device::Models::IPreset>
    SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser) override;
    void DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload) override;

private:
    Impl::FunctionState m_functionState;
    std::array<std::uint8_t, 32> m_capturedMeters{};
    Vt::Lib::Event<ReportArgs> m_onChanged;
    Vt::Lib::Subscription m_statusForward;
    Vt::Lib::Subscription m_reportForward;
};

} // namespace Devices::TarnD::Models::Impl
