/*
 * Sends an incoming report body or preset block to the state that keeps it, chosen by the type
 * byte. A report goes from ParseReport through the framework's ParseModelReport to ParseOwnReport,
 * whose bool says whether the state took the body. Presets use the same states: SerialisePresets
 * has them write one after the other into one serialiser, and DeserialisePresetPart handles a
 * single block per call. Reports and preset blocks are numbered by separate enums, so a state that
 * has both needs a case in each switch and a call in SerialisePresets.
 */
#include "devices/solvane/models/impl/DeviceState.h"

#include "devices/solvane/DeviceDefs.h"
#include "devices/solvane/models/PresetType.h"
#include "devices/solvane/models/ReportType.h"

namespace Devices::Solvane::Models::Impl
{

namespace Detail
{

// Volume block 8: a volume and a pan byte per pot, then a u16 0.
ControlStates::ControlStates(SolvaneCommon::Models::ICommandSender& sender)
    : pots(sender, DeviceDefs::MixControlIndexToLabel(),
           {DeviceDefs::MaxVolume, static_cast<std::uint8_t>(PresetType::Volumes), 2}),
      buttons(sender, DeviceDefs::MixControlIndexToLabel())
{
}

} // namespace Detail

// Bases are built in the order the class lists them, not the order written here: ControlStates
// first, as its pots and buttons are passed to the status receiver, then the framework's part,
// which the members below ask for the channel names. Members follow in declaration order, so
// m_pairingsState, default-constructed without an entry here, is ready before the mixer state and
// the infos take it. Moving a declaration in the header can break this with no change here.
DeviceState::DeviceState(const Vt::Device::Models::DeviceInfo& deviceInfo, std::uint32_t protocolVersion,
                         SolvaneCommon::Models::ICommandSender& sender)
    : ControlStates(sender), DeviceStateOf(std::make_unique<Impl::StatusReceiver>(
                                               protocolVersion, pots, buttons, deviceInfo.IsLegacyPresets()),
                                           deviceInfo),
      m_protocolVersion(protocolVersion), m_mixerState(m_pairingsState, sender),
      m_inputInfos(DanteChannelNamesState(), m_pairingsState),
      m_busInfos(DanteChannelNamesState(), m_pairingsState),
      m_labelsState(DeviceDefs::NumVoices, DeviceDefs::NumMixControlsPerVoice, DeviceDefs::DefaultLabels(),
                    static_cast<std::uint8_t>(PresetType::Labels)),
      m_potAssignmentsState(SolvaneCommon::Models::AssignmentType::Pot, sender),
      m_buttonAssignmentsState(SolvaneCommon::Models::AssignmentType::Button, sender)
{
}

// The span returned views the member buffer, not a copy: the next call reuses the same 76 bytes,
// so a caller that wants to keep a capture must copy it, and the span must not outlive this
// object.
std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    StatusReceiver().GetMeterPeaks(m_capturedMeters);
    return m_capturedMeters;
}

// The result is the state's own verdict on the body, passed on unchanged. A type without a case
// ends in the default and counts as refused, just like a body of the wrong size.
bool DeviceState::ParseOwnReport(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    switch (static_cast<ReportType>(type))
    {
    case ReportType::Labels:
        return m_labelsState.OnReportReceived(payload);
    case ReportType::Pots:
        return m_potsSettingsState.OnReportReceived(payload);
    case ReportType::PotAssignments:
        return m_potAssignmentsState.UpdateFromDevice(payload);
    case ReportType::ButtonModes:
        return m_buttonModesState.OnReportReceived(payload);
    case ReportType::ButtonLinks:
        return m_buttonLinksState.OnReportReceived(payload);
    case ReportType::ButtonAssignments:
        return m_buttonAssignmentsState.UpdateFromDevice(payload);
    case ReportType::DcIo:
        return m_dcIoState.OnReportReceived(payload);
    case ReportType::MixerSettings:
        return m_mixerState.UpdateFromDevice(payload);
    case ReportType::Alerter:
        return m_alerterState.OnReportReceived(payload);
    case ReportType::FrontInputs:
        return m_frontInputsState.OnReportReceived(payload);
    default:
        return false;
    }
}

void DeviceState::ParseReport(std::uint8_t type, std::uint8_t generation,
                              std::span<const std::uint8_t> payload)
{
    // The bounds come from ReportType itself, so they follow the enum when it grows; the switch in
    // ParseOwnReport does not, and a type added without a case there is refused.
    ParseModelReport(type, generation, payload, static_cast<std::uint8_t>(ReportType::_first),
                     static_cast<std::uint8_t>(ReportType::_end),
                     [this](std::uint8_t t, std::span<const std::uint8_t> p)
                     { return ParseOwnReport(t, p); });
}

// The order of these calls is the order of the blocks, as all the states write into the same
// serialiser. The framework's call comes after them, and its result is the preset returned.
std::shared_ptr<Vt::Device::Models::IPreset>
DeviceState::SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser)
{
    m_mixerState.SerialisePreset(serialiser);             // 2
    m_buttonAssignmentsState.SerialisePreset(serialiser); // 3
    m_buttonModesState.SerialisePreset(serialiser);       // 4
    m_buttonLinksState.SerialisePreset(serialiser);       // 5
    m_potAssignmentsState.SerialisePreset(serialiser);    // 6
    m_potsSettingsState.SerialisePreset(serialiser);      // 7
    pots.SerialisePreset(serialiser);                     // 8
    m_dcIoState.SerialisePreset(serialiser);              // 9
    m_labelsState.SerialisePreset(serialiser);            // 10
    m_frontInputsState.SerialisePreset(serialiser);       // 11
    m_alerterState.SerialisePreset(serialiser);           // 12
    return DeviceStateOf::SerialisePresets(name, serialiser);
}

// Blocks are applied independently: the calls return nothing, so a block that its state ignores,
// such as a mixer block of the wrong size, leaves that state as it was and does not stop the
// others.
void DeviceState::DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    switch (static_cast<PresetType>(type))
    {
    case PresetType::Mixer:
        m_mixerState.DeserialisePreset(payload);
        break;
    case PresetType::ButtonAssignments:
        m_buttonAssignmentsState.DeserialisePreset(payload);
        break;
    case PresetType::ButtonModes:
        m_buttonModesState.DeserialisePreset(payload);
        break;
    case PresetType::ButtonLinks:
        m_buttonLinksState.DeserialisePreset(payload);
        break;
    case PresetType::PotAssignments:
        m_potAssignmentsState.DeserialisePreset(payload);
        break;
    case PresetType::PotSettings:
        m_potsSettingsState.DeserialisePreset(payload);
        // The receiver is given the raw payload as well, whether or not the state above took it,
        // since that call reports no result.
        StatusReceiver().DeserialisePotSettingsPreset(payload);
        break;
    case PresetType::Volumes:
        pots.DeserialisePreset(payload);
        break;
    case PresetType::DcIo:
        m_dcIoState.DeserialisePreset(payload);
        break;
    case PresetType::Labels:
        m_labelsState.DeserialisePreset(payload);
        break;
    case PresetType::FrontInputs:
        m_frontInputsState.DeserialisePreset(payload);
        StatusReceiver().DeserialiseFrontInputsPreset(payload);
        break;
    case PresetType::Alerter:
        m_alerterState.DeserialisePreset(payload);
        break;
    default:
        break; // unknown blocks
    }
}

} // namespace Devices::Solvane::Models::Impl
