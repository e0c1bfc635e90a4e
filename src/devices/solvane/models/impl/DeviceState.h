#pragma once
// Everything the Solvane reports about itself: the framework's state (unit, channel names,
// presets) plus the status receiver and one state per report of its own. Reports 4 to 13 go to
// their states; a report's generation is confirmed only when its state took the body, so a
// refused one is asked for again after the next status. Preset blocks 2 to 12 are written in
// type order and routed to their states.
#include "devices/solvane/models/IDeviceState.h"
#include "devices/solvane/models/impl/AlerterState.h"
#include "devices/solvane/models/impl/AssignmentsState.h"
#include "devices/solvane/models/impl/BusInfos.h"
#include "devices/solvane/models/impl/ButtonLinksState.h"
#include "devices/solvane/models/impl/ButtonModesState.h"
#include "devices/solvane/models/impl/DcIoState.h"
#include "devices/solvane/models/impl/FrontInputsState.h"
#include "devices/solvane/models/impl/InputInfos.h"
#include "devices/solvane/models/impl/MixerState.h"
#include "devices/solvane/models/impl/PairingsState.h"
#include "devices/solvane/models/impl/PotSettingsState.h"
#include "devices/solvane/models/impl/StatusReceiver.h"
#include "devices/solvanecommon/models/IDeviceState.h"
#include "devices/solvanecommon/models/impl/ButtonsState.h"
#include "devices/solvanecommon/models/impl/LabelsState.h"
#include "devices/solvanecommon/models/impl/PotsState.h"
#include "vt/device/models/impl/DeviceOf.h"

#include <array>
#include <memory>

namespace Devices::Solvane::Models::Impl
{

namespace Detail
{

// The pots and buttons come before the framework's part, which takes the status receiver that
// feeds them.
struct ControlStates
{
    explicit ControlStates(SolvaneCommon::Models::ICommandSender& sender);

    SolvaneCommon::Models::Impl::PotsState pots;
    SolvaneCommon::Models::Impl::ButtonsState buttons;
};

} // namespace Detail

class DeviceState final : private Detail::ControlStates,
                          public Vt::Device::Models::Impl::DeviceStateOf<
                              Impl::StatusReceiver, SolvaneCommon::Models::IDeviceState, Models::IDeviceState>
{
public:
    DeviceState(const Vt::Device::Models::DeviceInfo& deviceInfo, std::uint32_t protocolVersion,
                SolvaneCommon::Models::ICommandSender& sender);

    std::uint32_t ProtocolVersion() const override { return m_protocolVersion; }
    SolvaneCommon::Models::Impl::LabelsState& LabelsState() override { return m_labelsState; }
    SolvaneCommon::Models::Impl::PotsState& PotsState() override { return pots; }
    SolvaneCommon::Models::Impl::ButtonsState& ButtonsState() override { return buttons; }
    Impl::PotSettingsState& PotsSettingsState() override { return m_potsSettingsState; }
    Impl::FrontInputsState& FrontInputsState() { return m_frontInputsState; }
    SolvaneCommon::Models::IGainsState& DirectGainsState() override
    {
        return m_mixerState.DirectGainsState();
    }
    SolvaneCommon::Models::IMutesState& DirectMutesState() override
    {
        return m_mixerState.DirectMutesState();
    }
    Impl::PairingsState& PairingsState() override { return m_pairingsState; }
    Impl::AssignmentsState& PotAssignmentsState() override { return m_potAssignmentsState; }
    Impl::AssignmentsState& ButtonAssignmentsState() override { return m_buttonAssignmentsState; }
    Impl::InputInfos& InputInfos() override { return m_inputInfos; }
    Impl::BusInfos& BusInfos() override { return m_busInfos; }
    Impl::MixerState& MixerState() { return m_mixerState; }
    Impl::ButtonModesState& ButtonModesState() override { return m_buttonModesState; }
    Impl::ButtonLinksState& ButtonLinksState() override { return m_buttonLinksState; }
    Impl::DcIoState& DcIoState() override { return m_dcIoState; }
    Impl::AlerterState& AlerterState() override { return m_alerterState; }
    std::span<const std::uint8_t> CaptureMeters() override;

    // Network receive thread.
    void ParseReport(std::uint8_t type, std::uint8_t generation,
                     std::span<const std::uint8_t> payload) override;

protected:
    std::shared_ptr<Vt::Device::Models::IPreset>
    SerialisePresets(const std::string& name, Vt::Device::Models::Impl::BlockSerialiser& serialiser) override;
    void DeserialisePresetPart(std::uint8_t type, std::span<const std::uint8_t> payload) override;

private:
    // The parser of a report type of this model; false for a body it refuses or a type it has not.
    bool ParseOwnReport(std::uint8_t type, std::span<const std::uint8_t> payload);

    std::uint32_t m_protocolVersion;
    Impl::FrontInputsState m_frontInputsState;
    std::array<std::uint8_t, 76> m_capturedMeters{};
    // Built in this order after the framework's part: the pairings before the mixer and the
    // infos that read them.
    Impl::PairingsState m_pairingsState;
    Impl::MixerState m_mixerState;
    Impl::InputInfos m_inputInfos;
    Impl::BusInfos m_busInfos;
    SolvaneCommon::Models::Impl::LabelsState m_labelsState;
    Impl::AssignmentsState m_potAssignmentsState;
    Impl::PotSettingsState m_potsSettingsState;
    Impl::AssignmentsState m_buttonAssignmentsState;
    Impl::ButtonModesState m_buttonModesState;
    Impl::ButtonLinksState m_buttonLinksState;
    Impl::DcIoState m_dcIoState;
    Impl::AlerterState m_alerterState;
};

} // namespace Devices::Solvane::Models::Impl
