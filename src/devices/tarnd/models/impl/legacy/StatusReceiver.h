#pragma once
// Reads the status block of a TarnD with old firmware, which carries its whole channel state:
// meter peaks are held until captured; modes, gains, pairings, input choices, selected inputs
// and AES3 locks are announced on the UI thread when they change (or all of them after
// InvalidateCache), with the latest values the device sent when the UI thread takes them. That firmware has
// no model reports and never answers for its output channel names, so a new generation of those is taken as
// seen.
#include "devices/tarnd/models/ReportArgs.h"
#include "devices/tarnd/models/impl/BitFields.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

namespace Devices::TarnD::Models::Impl::Legacy
{

// Not a report intake: a status storm must leave one delivery pending, not one per status.
class StatusReceiver : public Vt::Device::Models::Impl::StatusReceiver
{
public:
    StatusReceiver();

    // Per delivery in this order of kinds: modes, gains, pairings, input choices, selected
    // inputs, AES3 locks, each in channel or pair order. Raised on the UI thread.
    const Vt::Lib::Event<ReportArgs>& OnChannelStatus() const { return m_onChannelStatus; }

    // Copies the peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void OnReportGenerationChanged(std::int32_t reportType, std::uint8_t generation) override;
    void DeliverStatus() override;

private:
    using Op = ReportArgs::Opcode;

    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    // The latest values and what is still to be announced, guarded by m_locker.
    std::mutex m_locker;
    std::array<std::uint8_t, 16> m_gains{};
    std::uint16_t m_gainsDue = 0;
    BitFields<std::uint32_t> m_inputModes{2, Op::AnalogueInputMode};
    BitFields<std::uint8_t> m_pairings{1, Op::ChannelPairing};
    BitFields<std::uint16_t> m_inputChoices{2, Op::InputChoice};
    BitFields<std::uint8_t> m_inputSelections{1, Op::SelectedInput};
    BitFields<std::uint8_t> m_aes3LockStates{1, Op::Aes3Lock};
    Vt::Lib::Event<ReportArgs> m_onChannelStatus;
};

} // namespace Devices::TarnD::Models::Impl::Legacy
