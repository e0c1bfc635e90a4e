/*
 * Routes reports by type, the Settings report to the function state and the others to the
 * framework. It also hands out the meter peaks and packs presets from the function state's blocks.
 */
#include "devices/tarne/models/impl/DeviceState.h"

#include "devices/tarne/models/impl/PresetSet.h"
#include "devices/tarne/models/raw/ReportType.h"

namespace Devices::TarnE::Models::Impl
{

DeviceState::DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver,
                         const Vt::Device::Models::DeviceInfo& info)
    : DeviceStateOf(std::move(statusReceiver), info)
{
}

std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    // The returned span views this member, so the next capture overwrites it; a caller that needs
    // older levels must copy them.
    StatusReceiver().GetMeterPeaks(m_capturedMeters);
    return m_capturedMeters;
}

void DeviceState::ParseReport(std::uint8_t type, std::uint8_t generation,
                              std::span<const std::uint8_t> payload)
{
    if (type != static_cast<std::uint8_t>(Raw::ReportType::Settings))
    {
        DeviceStateOf::ParseReport(type, generation, payload);
        return;
    }
    if (!IsChanged(type, generation))
        return;
    // A refused report keeps the old generation, so the next status asks for it again.
    if (m_functionState.OnReportReceived(payload))
        Confirm(type, generation);
}

std::shared_ptr<Vt::Device::Models::IPreset>
DeviceState::SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser)
{
    // The TarnE's blocks must be written before GetData is read; the bytes are then copied, so the
    // preset does not depend on the serialiser's buffer.
    m_functionState.SerialisePresets(serialiser);
    const auto data = serialiser.GetData();
    return std::make_shared<PresetSet>(name, std::vector<std::uint8_t>(data.begin(), data.end()));
}

} // namespace Devices::TarnE::Models::Impl
