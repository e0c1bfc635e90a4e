#pragma once
// Reads the Solvane's 144-byte status block in the layout its protocol version sends (V4 for
// protocol 4 and lower): the 76 meter peaks are held until read; each voice's front-input record
// is compared with the last one and its changed fields announced on the UI thread, in a fixed
// order; the on-air lamp is announced when it changes; the lamp word and the pot records go to
// the buttons and pots states. All of it is announced by one delivery, with the latest values
// when the UI thread takes them. A legacy device (protocol 3 and lower) is never asked for the
// output channel names: their generation is taken as it is seen.
// Not on the report intake: a status comes many times a second; its marked changes go in one delivery.
#include "devices/solvane/models/IStatusReceiver.h"
#include "devices/solvane/models/raw/InputTraits.h"
#include "devices/solvanecommon/models/impl/ButtonsState.h"
#include "devices/solvanecommon/models/impl/PotsState.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

namespace Devices::Solvane::Models::Impl
{

class StatusReceiver final : public Vt::Device::Models::Impl::StatusReceiver, public Models::IStatusReceiver
{
public:
    StatusReceiver(std::uint32_t protocolVersion, SolvaneCommon::Models::Impl::PotsState& potsState,
                   SolvaneCommon::Models::Impl::ButtonsState& buttonsState, bool isLegacy);

    const Vt::Lib::Event<StatusArgs>& OnVoiceStatus() const override { return m_onVoiceStatus; }

    bool IsV4() const { return m_isV4; }
    // Copies the 76 peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

    // UI thread, a preset applied locally: the voices take the preset's values and announce
    // them at once. A block of another size than its report's is ignored.
    void DeserialisePotSettingsPreset(std::span<const std::uint8_t> data);
    void DeserialiseFrontInputsPreset(std::span<const std::uint8_t> data);

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void OnReportGenerationChanged(std::int32_t reportType, std::uint8_t generation) override;
    void DeliverStatus() override;

private:
    // The changed fields of one voice, in order (UI thread).
    void ReportInput(std::uint32_t raw, std::uint32_t difference, std::uint32_t voice) const;
    void Raise(StatusArgs::Opcode opcode, std::uint32_t voice, std::uint32_t value) const;

    const bool m_isV4;
    const bool m_isLegacy;
    const Raw::InputTraits& m_inputTraits;
    SolvaneCommon::Models::Impl::PotsState& m_potsState;
    SolvaneCommon::Models::Impl::ButtonsState& m_buttonsState;
    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    std::mutex m_inputsLocker;
    std::array<std::uint32_t, 3> m_inputs{};    // guarded by m_inputsLocker
    std::array<std::uint32_t, 3> m_inputsDue{}; // changed bits; guarded by m_inputsLocker
    bool m_isOnAirLit = false;                  // guarded by m_inputsLocker
    bool m_onAirDue = false;                    // guarded by m_inputsLocker
    Vt::Lib::Event<StatusArgs> m_onVoiceStatus;
};

} // namespace Devices::Solvane::Models::Impl
