/*
 * Ties a unit's reports, presets and meters to the parts that hold them. A report or preset part
 * is routed by its type number to the Ui or microphone state, and what is not the model's own
 * report goes to the framework. A report's generation is confirmed only after its state has taken
 * it.
 */
#include "devices/compactunits/models/impl/DeviceState.h"

#include "devices/compactunits/models/PresetType.h"
#include "devices/compactunits/models/raw/ReportType.h"

namespace Devices::CompactUnits::Models::Impl
{

DeviceState::DeviceState(const Vt::Device::Models::DeviceInfo& info, const UnitLayout& layout,
                         Models::ICommandSender& commandSender)
    : DeviceStateOf(std::make_unique<Impl::StatusReceiver>(layout), info),
      m_numReportTypes(layout.numReportTypes), m_micInputState(commandSender),
      m_uiState(layout.ui, commandSender)
{
}

std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    // Capturing clears the peaks, so two callers would split them between themselves. The returned
    // span views a member that the next call overwrites.
    StatusReceiver().GetMeterPeaks(m_capturedMeters);
    return m_capturedMeters;
}

void DeviceState::ParseReport(std::uint8_t type, std::uint8_t generation,
                              std::span<const std::uint8_t> payload)
{
    // Signed arithmetic makes lower types negative instead of wrapping: type 3 gives -1, type 5
    // gives 1. For a model with two own types, type 6 gives 2 and falls to the framework.
    const std::int32_t own = type - static_cast<std::int32_t>(Raw::ReportType::_first);
    if (own < 0 || own >= m_numReportTypes)
    {
        DeviceStateOf::ParseReport(type, generation, payload);
        return;
    }
    if (!IsChanged(type, generation))
        return;
    bool taken = true; // the Alerts report is taken without being read
    switch (static_cast<Raw::ReportType>(type))
    {
    case Raw::ReportType::Ui:
        taken = m_uiState.UpdateFromDevice(payload);
        break;
    case Raw::ReportType::Mic:
        taken = m_micInputState.UpdateFromDevice(payload);
        break;
    default:
        break;
    }
    if (taken)
        Confirm(type, generation);
}

std::shared_ptr<Vt::Device::Models::IPreset>
DeviceState::SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser)
{
    m_uiState.SerialisePreset(serialiser);
    m_micInputState.SerialisePreset(serialiser);
    // The base call comes last because its result is the preset; the unit's own blocks are in the
    // serialiser by then.
    return DeviceStateOf::SerialisePresets(name, serialiser);
}

void DeviceState::DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    switch (static_cast<PresetType>(type))
    {
    case PresetType::Ui:
        m_uiState.UpdateFromPreset(payload);
        break;
    case PresetType::Mic:
        m_micInputState.UpdateFromPreset(payload);
        break;
    default:
        break; // Brennic's Alerts included
    }
}

} // namespace Devices::CompactUnits::Models::Impl
