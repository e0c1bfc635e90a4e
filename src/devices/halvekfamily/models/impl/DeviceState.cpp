/*
 * Joins the parts of a station's state. An incoming report goes by its type to the state that
 * reads it, and its generation is confirmed once that state has accepted it. Changes then flow on
 * through two subscriptions, from the status receiver to the logic state and from the logic state
 * to the mixer. Presets are written as one part per state and given back to the states by part
 * type.
 */
#include "devices/halvekfamily/models/impl/DeviceState.h"

#include "devices/halvekfamily/models/PresetType.h"

namespace Devices::HalvekFamily::Models::Impl
{

namespace
{

// The values are compared with the type byte of a report as it arrives, so they must match what
// the device sends. The bus mix types are asked of the layout instead.
enum class ReportType : std::uint8_t
{
    System = 4,
    HpOutput = 5,
    Logic = 6,
    Mixer = 7,
};

} // namespace

DeviceState::DeviceState(const FamilyLayout& layout, const Vt::Device::Models::DeviceInfo& info,
                         ICommandSender& commandSender)
    : DeviceStateOf(std::make_unique<Impl::StatusReceiver>(layout), info), m_layout(layout),
      m_systemState(layout, commandSender), m_mixerState(layout, commandSender),
      m_logicState(layout, commandSender), m_capturedMeters(layout.numMeters, 0)
{
    // Subscribed last, when the states the handlers touch exist. The subscriptions are also the
    // last members, so they are destroyed before those states.
    m_statusSubscription =
        StatusReceiver().OnChanged().Subscribe([this](StatusEventType type) { OnStatusChanged(type); });
    m_logicSubscription =
        m_logicState.OnReport().Subscribe([this](std::uint8_t code) { OnLogicReport(code); });
}

std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    // The one buffer is refilled at each call, so the returned span shows these peaks only until
    // the next one.
    StatusReceiver().GetMeterPeaks(m_capturedMeters);
    return m_capturedMeters;
}

void DeviceState::ParseReport(std::uint8_t type, std::uint8_t generation,
                              std::span<const std::uint8_t> payload)
{
    // The generation already taken: skipped, for the framework's types too.
    if (!IsChanged(type, generation))
        return;
    bool accepted = false;
    switch (static_cast<ReportType>(type))
    {
    case ReportType::System:
        accepted = m_systemState.UpdateFromDevice(payload);
        break;
    case ReportType::HpOutput:
        accepted = m_mixerState.HpOutputState().UpdateFromDevice(payload);
        break;
    case ReportType::Logic:
        accepted = m_logicState.UpdateFromDevice(payload);
        break;
    case ReportType::Mixer:
        accepted = m_mixerState.MatrixState().UpdateFromDevice(payload);
        break;
    default:
        if (!m_layout.IsBusMixReport(type))
        {
            DeviceStateOf::ParseReport(type, generation, payload);
            return;
        }
        // The bus is the distance from the first bus mix type, so the third type of that range
        // gives bus 2.
        accepted = m_mixerState.MatrixState().UpdateBusMixFromDevice(
            static_cast<std::uint8_t>(type - FamilyLayout::cFirstBusMixReport), payload);
        break;
    }
    // A refused report keeps the old generation, so the next status asks for it again.
    if (accepted)
        Confirm(type, generation);
}

void DeviceState::OnStatusChanged(StatusEventType type)
{
    switch (type)
    {
    case StatusEventType::Volume:
        m_logicState.UpdateVolPans(StatusReceiver().GetVolPans());
        break;
    case StatusEventType::Led:
        m_logicState.UpdateLeds(StatusReceiver().Leds());
        break;
    }
}

void DeviceState::OnLogicReport(std::uint8_t code)
{
    // The logic state stores the role before it announces it, so Role() already gives the new one
    // here.
    if (code == m_layout.logicCodes.role)
        m_mixerState.SetRole(m_logicState.Role());
}

std::shared_ptr<Vt::Device::Models::IPreset>
DeviceState::SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser)
{
    m_systemState.SerialisePreset(serialiser);
    m_mixerState.SerialisePreset(serialiser);
    m_logicState.SerialisePreset(serialiser);
    return DeviceStateOf::SerialisePresets(name, serialiser);
}

void DeviceState::DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    switch (static_cast<PresetType>(type))
    {
    case PresetType::System:
        // The length is checked here because Read gets the raw payload; the logic state checks the
        // length of its own part.
        if (payload.size() >= Raw::SystemReport::Size)
            m_systemState.UpdateFrom(Raw::SystemReport::Read(payload));
        break;
    case PresetType::Mixer:
        m_mixerState.UpdateFromPreset(payload);
        break;
    case PresetType::Logic:
        m_logicState.UpdateFromPreset(payload);
        break;
    default:
        break;
    }
}

} // namespace Devices::HalvekFamily::Models::Impl
