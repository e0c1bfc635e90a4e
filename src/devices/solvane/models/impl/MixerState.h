#pragma once
// The Solvane's 32 x 32 mixer: the family's direct gain and mute states with the Solvane's sizes
// (1024 nodes, 11 input trims from 1024, 32 outputs from 1035 of which 13 to 31 have no level
// and stay fixed at volume 29), fed by the mixer report (type 11) and the mixer block (2), which
// share one 1184-byte layout: 32 u32 bus mute words, u16 input and u16 output mutes (0x80),
// 1024 node bytes (0x84), 11 trims (0x484), 13 output levels (0x48F), u16 input and u16 bus
// pairings (0x49C). A report's values are compared and stored on the receive thread and the
// page refreshed on the UI thread only where it can see a change, in one hand-over per report;
// a block refreshes at once on the (UI) calling thread.
// Not on the report intake: its gain and mute tables are shared with the page, read at a bus change.
#include "devices/solvane/models/impl/PairingsState.h"
#include "devices/solvanecommon/models/impl/BusGainsState.h"
#include "devices/solvanecommon/models/impl/BusMutesState.h"
#include "devices/solvanecommon/models/impl/GainsState.h"
#include "devices/solvanecommon/models/impl/InputGainsState.h"
#include "devices/solvanecommon/models/impl/InputMutesState.h"
#include "devices/solvanecommon/models/impl/MutesState.h"
#include "devices/solvanecommon/models/impl/OutputGainsState.h"
#include "devices/solvanecommon/models/impl/OutputMutesState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

namespace Devices::Solvane::Models::Impl
{

class MixerState final
{
public:
    static constexpr std::size_t cSize = 1184;
    static constexpr std::int32_t cFixedOutputVolume = 29;
    static constexpr std::uint64_t cMask = 0xFFFFFFFFu; // the 32 inputs of a bus mute word

    MixerState(PairingsState& pairingsState, SolvaneCommon::Models::ICommandSender& commandSender);

    SolvaneCommon::Models::IGainsState& DirectGainsState() { return m_gainsState; }
    SolvaneCommon::Models::IMutesState& DirectMutesState() { return m_mutesState; }
    SolvaneCommon::Models::Impl::BusGainsState& BusGainsState() { return m_busGainsState; }
    SolvaneCommon::Models::Impl::InputGainsState& InputGainsState() { return m_inputGainsState; }
    SolvaneCommon::Models::Impl::OutputGainsState& OutputGainsState() { return m_outputGainsState; }
    SolvaneCommon::Models::Impl::BusMutesState& BusMutesState() { return m_busMutesState; }
    SolvaneCommon::Models::Impl::InputMutesState& InputMutesState() { return m_inputMutesState; }
    SolvaneCommon::Models::Impl::OutputMutesState& OutputMutesState() { return m_outputMutesState; }

    // Network receive thread: false (nothing read) unless the body is exactly 1184 bytes.
    bool UpdateFromDevice(std::span<const std::uint8_t> data);
    // UI thread.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // A block of any other size is ignored.
    void DeserialisePreset(std::span<const std::uint8_t> data);

private:
    struct Changes
    {
        bool busGains = false;
        bool inputGains = false;
        bool outputGains = false;
        bool busMutes = false;
        std::uint16_t inputMutes = 0;
        std::uint16_t outputMutes = 0;
        std::uint16_t inputPairs = 0;
        std::uint16_t busPairs = 0;
        bool inputMutesChanged = false;
        bool outputMutesChanged = false;
    };
    Changes Store(std::span<const std::uint8_t> data);
    // UI thread: the controllers of the parts that changed, in the report's order.
    void Refresh(const Changes& c);

    PairingsState& m_pairingsState;
    SolvaneCommon::Models::Impl::BusGainsState m_busGainsState;
    SolvaneCommon::Models::Impl::InputGainsState m_inputGainsState;
    SolvaneCommon::Models::Impl::OutputGainsState m_outputGainsState;
    SolvaneCommon::Models::Impl::GainsState m_gainsState;
    SolvaneCommon::Models::Impl::BusMutesState m_busMutesState;
    SolvaneCommon::Models::Impl::InputMutesState m_inputMutesState;
    SolvaneCommon::Models::Impl::OutputMutesState m_outputMutesState;
    SolvaneCommon::Models::Impl::MutesState m_mutesState;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
