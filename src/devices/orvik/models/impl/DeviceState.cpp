/*
 * Routes device reports and preset blocks to the state objects that own each kind of setting. A
 * report passes from ParseReport through the base class to ParseOwnReport, which checks its size,
 * splits its type into a kind and an index and calls the matching state. Volumes and LEDs take an
 * extra step: their states are updated first and deliver the change when the report hand-over
 * runs. SerialisePresets collects one block from each state, and DeserialisePresetPart sends each
 * block back by its type.
 */
#include "devices/orvik/models/impl/DeviceState.h"

#include "devices/orvik/DeviceDefs.h"
#include "devices/orvik/models/PresetType.h"
#include "devices/orvik/models/ReportType.h"
#include "vt/lib/ByteOrder.h"

#include <vector>

namespace Devices::Orvik::Models::Impl
{

using SolvaneCommon::Models::SettingsType;
using Vt::Device::Types::VolPan;

namespace
{

constexpr std::uint8_t T(ReportType type)
{
    return static_cast<std::uint8_t>(type);
}

// The report a type belongs to: one of the per-control or per-pair ranges, else the type itself.
ReportType KindOf(std::uint8_t type)
{
    // The sum is computed as int, so a range that ends near 255 does not wrap round.
    const auto within = [type](ReportType first, std::uint8_t count)
    { return type >= T(first) && type < T(first) + count; };
    if (within(ReportType::PotAssignments, cNumControlReports))
        return ReportType::PotAssignments;
    if (within(ReportType::ButtonAssignments, cNumControlReports))
        return ReportType::ButtonAssignments;
    if (within(ReportType::MatrixGains, cNumBusPairReports))
        return ReportType::MatrixGains;
    if (within(ReportType::MatrixMutes, cNumBusPairReports))
        return ReportType::MatrixMutes;
    // A number that matches no known report is cast all the same; it then falls into the default
    // case of the switches and is refused.
    return static_cast<ReportType>(type);
}

constexpr std::size_t cVolumesSize = 48;
constexpr std::size_t cLedsSize = 4;
// Keeps the low 24 bits of the LED word: 0xFF000001 becomes 0x000001.
constexpr std::uint32_t cLedsMask = 0xFFFFFF;

} // namespace

// The gains, the mutes and the three channel infos are all given the same pairings state, so they
// follow one set of pairings. Members are built in the order the class declares them, not the
// order written here, so the pairings state must stay declared ahead of those that take it.
DeviceState::DeviceState(const Vt::Device::Models::DeviceInfo& deviceInfo, Models::ICommandSender& sender)
    : DeviceStateOf(std::make_unique<Impl::StatusReceiver>(), deviceInfo),
      m_potsState(sender, DeviceDefs::MixControlIndexToLabel(),
                  {DeviceDefs::MaxVolume, ToByte(PresetType::Volumes), 0}),
      m_buttonsState(sender, DeviceDefs::MixControlIndexToLabel()), m_pairingsState(sender),
      m_potAssignmentsState(SolvaneCommon::Models::AssignmentType::Pot, sender),
      m_buttonAssignmentsState(SolvaneCommon::Models::AssignmentType::Button, sender),
      m_directGainsState(m_pairingsState, sender), m_directMutesState(m_pairingsState, sender),
      m_labelsState(DeviceDefs::NumVoices, DeviceDefs::NumMixControlsPerVoice,
                    DeviceDefs::MixControlIndexToLabel(), ToByte(SettingsType::Labels)),
      m_inputInfos(DanteChannelNamesState(), m_pairingsState),
      m_busInfos(DanteChannelNamesState(), m_pairingsState),
      m_outputInfos(DanteChannelNamesState(), m_pairingsState), m_monitorState(sender),
      m_reportHandOver(
          [this]
          {
              // One callback serves both states, so a request made for volumes also delivers
              // waiting button changes, and the other way round.
              m_potsState.DeliverFromDevice();
              m_buttonsState.DeliverFromDevice();
          })
{
}

// The span views capturedMeters and is not a copy: it is valid only as long as this object, and a
// later call writes into the same buffer.
std::span<const std::uint8_t> DeviceState::CaptureMeters()
{
    StatusReceiver().GetMeterPeaks(capturedMeters);
    return capturedMeters;
}

// Decides by kind, so every report in a range has the same size rule. Most kinds need an exact
// length; pot settings and DC reports may be longer, so a DC report of 80 bytes passes and one of
// 71 does not. A new report type needs a case both here and in ParseOwnReport, or it is refused.
bool DeviceState::IsAcceptedSize(std::uint8_t type, std::size_t length)
{
    switch (KindOf(type))
    {
    case ReportType::Labels:
        return true; // the labels state has its own rule
    case ReportType::PotSettings:
        return length >= PotSettingsState::cSize;
    case ReportType::PotAssignments:
    case ReportType::ButtonAssignments:
        return length >= 2; // and the count's locations: the state checks
    case ReportType::ButtonModes:
        return length == ButtonModesState::cNumButtonPairs;
    case ReportType::ButtonLinks:
        return length == ButtonLinksState::cSize;
    case ReportType::DcIo:
        return length >= DcIoState::cSize;
    case ReportType::MicInputs:
        return length == MicInputsState::cSize;
    case ReportType::Volumes:
        return length == cVolumesSize;
    case ReportType::Leds:
        return length == cLedsSize;
    case ReportType::ChannelPairings:
        return length == PairingsState::cSize;
    case ReportType::Monitor:
        return length == MonitorState::cSize;
    case ReportType::MatrixGains:
        return length == GainsState::cMatrixReportSize;
    case ReportType::MatrixMutes:
        return length == MutesState::cMatrixReportSize;
    case ReportType::InputGains:
    case ReportType::OutputGains:
        return length == GainsState::cGainsReportSize;
    case ReportType::InOutMutes:
        return length == MutesState::cInOutReportSize;
    default:
        return false;
    }
}

bool DeviceState::UpdateVolumes(std::span<const std::uint8_t> payload)
{
    std::vector<VolPan> records;
    // Reads whole records only: the condition stops before a record that would run past the end of
    // the payload.
    for (std::size_t at = 0; at + VolPan::Size <= payload.size(); at += VolPan::Size)
        records.push_back(VolPan::Read(payload, at));
    // The hand-over is requested only when the pots state asks for it by returning true. The
    // method itself returns true either way, since a report that changes nothing has still been
    // handled.
    if (m_potsState.UpdateFromDevice(records, false))
        m_reportHandOver.Request();
    return true;
}

bool DeviceState::UpdateLeds(std::span<const std::uint8_t> payload)
{
    // Loading four bytes at offset 0 relies on the exact size check made in IsAcceptedSize.
    if (m_buttonsState.UpdateFromDevice(Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(payload, 0) & cLedsMask,
                                        false))
        m_reportHandOver.Request();
    return true;
}

bool DeviceState::ParseOwnReport(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    // Comes before any dispatch, because UpdateVolumes and UpdateLeds have no size check of their
    // own. False tells the caller that the report was not taken.
    if (!IsAcceptedSize(type, payload.size()))
        return false;
    const ReportType kind = KindOf(type);
    // The position within the range, which picks the control or bus pair: the first type of
    // MatrixGains gives 0 and the next gives 1. For a kind with a single type it is 0 and goes
    // unused.
    const std::size_t index = type - T(kind);
    switch (kind)
    {
    case ReportType::Labels:
        return m_labelsState.OnReportReceived(payload);
    case ReportType::PotSettings:
        return potSettings.OnReportReceived(payload);
    case ReportType::PotAssignments:
        return m_potAssignmentsState.UpdateFromDevice(index, payload);
    case ReportType::ButtonModes:
        return buttonModes.OnReportReceived(payload);
    case ReportType::ButtonLinks:
        return buttonLinks.OnReportReceived(payload);
    case ReportType::ButtonAssignments:
        return m_buttonAssignmentsState.UpdateFromDevice(index, payload);
    case ReportType::Volumes:
        return UpdateVolumes(payload);
    case ReportType::Leds:
        return UpdateLeds(payload);
    case ReportType::ChannelPairings:
        return m_pairingsState.OnReportReceived(payload);
    case ReportType::MatrixGains:
        return m_directGainsState.UpdateBusFromDevice(index, payload);
    case ReportType::MatrixMutes:
        return m_directMutesState.UpdateBusFromDevice(index, payload);
    case ReportType::InputGains:
        return m_directGainsState.UpdateInputsFromDevice(payload);
    case ReportType::OutputGains:
        return m_directGainsState.UpdateOutputsFromDevice(payload);
    case ReportType::InOutMutes:
        return m_directMutesState.UpdateInOutFromDevice(payload);
    case ReportType::DcIo:
        return m_dcIoState.OnReportReceived(payload);
    case ReportType::MicInputs:
        return m_micInputsState.OnReportReceived(payload);
    case ReportType::Monitor:
        return m_monitorState.UpdateFromDevice(payload);
    default:
        return false;
    }
}

void DeviceState::ParseReport(std::uint8_t type, std::uint8_t generation,
                              std::span<const std::uint8_t> payload)
{
    // The base class gets the bounds of this model's type range and a callback, and so decides
    // when ParseOwnReport runs. The generation is only passed through.
    ParseModelReport(type, generation, payload, T(ReportType::_first), T(ReportType::_end),
                     [this](std::uint8_t t, std::span<const std::uint8_t> p)
                     { return ParseOwnReport(t, p); });
}

std::shared_ptr<Vt::Device::Models::IPreset>
DeviceState::SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser)
{
    // The number beside each call is its block type, and the blocks are written in rising order.
    // Keep the types in step with the cases in DeserialisePresetPart, which finds a block's state
    // by type and not by position.
    m_labelsState.SerialisePreset(serialiser);            // 2
    potSettings.SerialisePreset(serialiser);              // 3
    m_potAssignmentsState.SerialisePreset(serialiser);    // 4
    buttonModes.SerialisePreset(serialiser);              // 5
    buttonLinks.SerialisePreset(serialiser);              // 6
    m_buttonAssignmentsState.SerialisePreset(serialiser); // 7
    m_dcIoState.SerialisePreset(serialiser);              // 8
    m_pairingsState.SerialisePreset(serialiser);          // 9
    m_directGainsState.SerialisePreset(serialiser);       // 10
    m_directMutesState.SerialisePreset(serialiser);       // 11
    m_micInputsState.SerialisePreset(serialiser);         // 12
    m_potsState.SerialisePreset(serialiser);              // 13
    m_monitorState.SerialisePreset(serialiser);           // 14
    // The base call comes last, so this model's blocks precede whatever it adds, and its result is
    // the preset handed back.
    return DeviceStateOf::SerialisePresets(name, serialiser);
}

// Takes one block at a time. The case labels come from two enums, SettingsType and PresetType,
// which share one number space: two equal values here would not compile.
void DeviceState::DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload)
{
    // Blocks laid out as their reports go through the report parsers.
    switch (type)
    {
    case ToByte(SettingsType::Labels):
        m_labelsState.DeserialisePreset(payload);
        break;
    case ToByte(SettingsType::PotSettings):
        // The parser's result is dropped here and in the cases like it, so a refused block does
        // not stop the blocks after it from loading.
        potSettings.OnReportReceived(payload);
        break;
    case ToByte(SettingsType::PotAssignments):
        m_potAssignmentsState.DeserialisePreset(payload);
        break;
    case ToByte(SettingsType::ButtonModes):
        buttonModes.OnReportReceived(payload);
        break;
    case ToByte(SettingsType::ButtonLinks):
        buttonLinks.OnReportReceived(payload);
        break;
    case ToByte(SettingsType::ButtonAssignments):
        m_buttonAssignmentsState.DeserialisePreset(payload);
        break;
    case ToByte(SettingsType::ChannelPairings):
        m_pairingsState.OnReportReceived(payload);
        break;
    case ToByte(SettingsType::DirectGains):
        m_directGainsState.DeserialisePreset(payload);
        break;
    case ToByte(PresetType::DirectMutes):
        m_directMutesState.DeserialisePreset(payload);
        break;
    case ToByte(PresetType::Volumes):
        // Volumes have their own preset reader and skip UpdateVolumes, so no hand-over is
        // requested here.
        m_potsState.DeserialisePreset(payload);
        break;
    case ToByte(SettingsType::DcIo):
        // Takes the same path as a report from the device: a block under 72 bytes changes nothing,
        // and a changed pin raises the usual events.
        m_dcIoState.OnReportReceived(payload);
        break;
    case ToByte(PresetType::MicInputs):
        m_micInputsState.OnReportReceived(payload);
        break;
    case ToByte(PresetType::Monitor):
        m_monitorState.UpdateFromDevice(payload);
        break;
    default:
        break; // unknown blocks
    }
}

} // namespace Devices::Orvik::Models::Impl
