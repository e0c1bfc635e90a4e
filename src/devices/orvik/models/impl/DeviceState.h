#pragma once
// Everything the Orvik reports about itself: the framework's state (unit, channel names,
// presets) plus the status receiver and one state per report. Reports 4 to 112 are checked
// against their size rule and their generation and handed to their state; a report's generation
// is confirmed only when its state took the body, so a refused one is asked for again after the
// next status. Other types go to the framework. Preset blocks are written in type order and,
// on a demonstration device, routed to their states. The pots and lamps of the volumes and
// lamps reports reach the UI thread through one hand-over of their own.
#include "devices/orvik/models/IDeviceState.h"
#include "devices/orvik/models/impl/AssignmentsState.h"
#include "devices/orvik/models/impl/ButtonLinksState.h"
#include "devices/orvik/models/impl/ButtonModesState.h"
#include "devices/orvik/models/impl/ChannelInfos.h"
#include "devices/orvik/models/impl/DcIoState.h"
#include "devices/orvik/models/impl/GainsState.h"
#include "devices/orvik/models/impl/MicInputsState.h"
#include "devices/orvik/models/impl/MonitorState.h"
#include "devices/orvik/models/impl/MutesState.h"
#include "devices/orvik/models/impl/PairingsState.h"
#include "devices/orvik/models/impl/PotSettingsState.h"
#include "devices/orvik/models/impl/StatusReceiver.h"
#include "devices/solvanecommon/models/IDeviceState.h"
#include "devices/solvanecommon/models/impl/ButtonsState.h"
#include "devices/solvanecommon/models/impl/LabelsState.h"
#include "devices/solvanecommon/models/impl/PotsState.h"
#include "vt/device/models/impl/DeviceOf.h"
#include "vt/device/models/impl/UiHandOver.h"

#include <array>

namespace Devices::Orvik::Models::Impl
{

namespace Detail
{

// The settings states and the meter copy come before the framework's part.
struct SettingsStates
{
    Impl::PotSettingsState potSettings;
    Impl::ButtonModesState buttonModes;
    Impl::ButtonLinksState buttonLinks;
    std::array<std::uint8_t, 94> capturedMeters{};
};

} // namespace Detail

class DeviceState final : private Detail::SettingsStates,
                          public Vt::Device::Models::Impl::DeviceStateOf<
                              Impl::StatusReceiver, SolvaneCommon::Models::IDeviceState, Models::IDeviceState>
{
public:
    DeviceState(const Vt::Device::Models::DeviceInfo& deviceInfo, Models::ICommandSender& sender);

    SolvaneCommon::Models::Impl::LabelsState& LabelsState() override { return m_labelsState; }
    SolvaneCommon::Models::Impl::PotsState& PotsState() override { return m_potsState; }
    SolvaneCommon::Models::Impl::ButtonsState& ButtonsState() override { return m_buttonsState; }
    Impl::GainsState& DirectGainsState() override { return m_directGainsState; }
    Impl::MutesState& DirectMutesState() override { return m_directMutesState; }
    Impl::PairingsState& PairingsState() override { return m_pairingsState; }
    Impl::AssignmentsState& PotAssignmentsState() override { return m_potAssignmentsState; }
    Impl::AssignmentsState& ButtonAssignmentsState() override { return m_buttonAssignmentsState; }
    Impl::InputInfos& InputInfos() override { return m_inputInfos; }
    Impl::BusInfos& BusInfos() override { return m_busInfos; }
    Impl::OutputInfos& OutputInfos() override { return m_outputInfos; }
    Impl::PotSettingsState& PotSettingsState() override { return potSettings; }
    Impl::ButtonModesState& ButtonModesState() override { return buttonModes; }
    Impl::ButtonLinksState& ButtonLinksState() override { return buttonLinks; }
    Impl::MonitorState& MonitorState() override { return m_monitorState; }
    Impl::MicInputsState& MicInputsState() override { return m_micInputsState; }
    Impl::DcIoState& DcIoState() override { return m_dcIoState; }
    std::span<const std::uint8_t> CaptureMeters() override;

    // Network receive thread.
    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override;

    // Whether a body of this length fits a report type of this model.
    static bool IsAcceptedSize(std::uint8_t type, std::size_t length);

protected:
    std::shared_ptr<Vt::Device::Models::IPreset>
    SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser) override;
    void DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload) override;

private:
    // The parser of a report type of this model; false for a body it refuses.
    bool ParseOwnReport(std::uint8_t type, std::span<const std::uint8_t> payload);
    bool UpdateVolumes(std::span<const std::uint8_t> payload);
    bool UpdateLeds(std::span<const std::uint8_t> payload);

    SolvaneCommon::Models::Impl::PotsState m_potsState;
    SolvaneCommon::Models::Impl::ButtonsState m_buttonsState;
    Impl::PairingsState m_pairingsState;
    Impl::AssignmentsState m_potAssignmentsState;
    Impl::AssignmentsState m_buttonAssignmentsState;
    Impl::GainsState m_directGainsState;
    Impl::MutesState m_directMutesState;
    SolvaneCommon::Models::Impl::LabelsState m_labelsState;
    Impl::InputInfos m_inputInfos;
    Impl::BusInfos m_busInfos;
    Impl::OutputInfos m_outputInfos;
    Impl::DcIoState m_dcIoState;
    Impl::MicInputsState m_micInputsState;
    Impl::MonitorState m_monitorState;
    // Not an intake: a unit flipping its lamps or volumes faster than the UI runs must not grow
    // the queue, so at most one delivery is queued and it takes the latest the shared pots and
    // buttons states keep. Last: destroyed first, so no delivery runs into the states destroyed.
    Vt::Device::Models::Impl::UiHandOver m_reportHandOver;
};

} // namespace Devices::Orvik::Models::Impl
