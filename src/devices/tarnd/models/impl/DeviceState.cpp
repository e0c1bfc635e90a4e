/*
 * Joins the status receiver and the function state into one device state. Reports come in through
 * ParseReport, which passes the two model reports to the function state and leaves other types to
 * the framework; the resulting events come back through the subscriptions made in the constructor
 * and leave as OnChanged. Presets take the same split, with the model's two parts handled here and
 * the rest by the base class.
 */
#include "devices/tarnd/models/impl/DeviceState.h"

#include "devices/tarnd/models/PresetType.h"
#include "devices/tarnd/models/impl/PresetKind.h"
#include "devices/tarnd/models/raw/ReportType.h"

namespace Devices::TarnD::Models::Impl
{

// Both subscriptions capture this and are held in members declared after m_onChanged, so they are
// destroyed before the event they raise.
DeviceState::DeviceState(std::unique_ptr<Impl::StatusReceiver> statusReceiver,
                         const Vt::Device::Models::DeviceInfo& info)
    : DeviceStateOf(std::move(statusReceiver), info)
{
    const auto forward = [this](const ReportArgs& args) { m_onChanged.Raise(args); };
    m_statusForward = StatusReceiver().OnChannelStatus().Subscribe(forward);
    m_reportForward = m_functionState.OnReport().Subscribe(forward);
}

void DeviceState::InvalidateCache()
{
    // Status values follow with the next status, whereas ForceUpdate raises its events before this
    // call returns.
    StatusReceiver().InvalidateCache();
    m_functionState.ForceUpdate();
}

void DeviceState::CheckPresetKind(std::span<const std::uint8_t> data) const
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    Impl::CheckPresetKind(data, true);
}

std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    // The returned span views this member, so the next call overwrites what an earlier caller
    // still holds.
    StatusReceiver().GetMeterPeaks(m_capturedMeters);
    return m_capturedMeters;
}

void DeviceState::ParseReport(std::uint8_t type, std::uint8_t generation,
                              std::span<const std::uint8_t> payload)
{
    bool accepted = false;
    switch (static_cast<Raw::ReportType>(type))
    {
    case Raw::ReportType::IoBoard:
        // The generation is checked in each model case and not ahead of the switch, so that other
        // types reach the framework unfiltered.
        if (!IsChanged(type, generation))
            return;
        accepted = m_functionState.UpdateIoFromDevice(payload);
        break;
    case Raw::ReportType::MicInBoard:
        if (!IsChanged(type, generation))
            return;
        accepted = m_functionState.UpdateMicInFromDevice(payload);
        break;
    default:
        DeviceStateOf::ParseReport(type, generation, payload);
        return;
    }
    // A refused report keeps the old generation, so the next status asks for it again.
    if (accepted)
        Confirm(type, generation);
}

std::shared_ptr<Vt::Device::Models::IPreset>
DeviceState::SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser)
{
    // The model's blocks go in first because the base call returns the preset itself.
    m_functionState.SerialiseIoPreset(serialiser);
    m_functionState.SerialiseMicInPreset(serialiser);
    return DeviceStateOf::SerialisePresets(name, serialiser);
}

void DeviceState::DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    switch (static_cast<PresetType>(type))
    {
    case PresetType::InputChoices:
        m_functionState.UpdateIoFromPreset(payload);
        break;
    case PresetType::InputSettings:
        m_functionState.UpdateMicInFromPreset(payload);
        break;
    default:
        break;
    }
}

} // namespace Devices::TarnD::Models::Impl
