#pragma once
// Reads a TarnD's status block (36 bytes behind a generation table of six report types): the 32
// meter peaks are held until captured; the AES3 lock and input selection of each pair are
// announced on the UI thread when they change, or all of them after InvalidateCache, with the
// latest values when the UI thread takes them.
#include "devices/tarnd/models/ReportArgs.h"
#include "devices/tarnd/models/impl/BitFields.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <cstdint>
#include <mutex>
#include <span>

namespace Devices::TarnD::Models::Impl
{

// Not a report intake: a status storm must leave one delivery pending, not one per status.
class StatusReceiver : public Vt::Device::Models::Impl::StatusReceiver
{
public:
    StatusReceiver();

    // A pair's lock or selection changed; lock events of one delivery come before its
    // selection events, each in pair order. Raised on the UI thread.
    const Vt::Lib::Event<ReportArgs>& OnChannelStatus() const { return m_onChannelStatus; }

    // Copies the peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void DeliverStatus() override;

private:
    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    std::mutex m_locker;
    BitFields<std::uint8_t> m_aes3LockStates{1, ReportArgs::Opcode::Aes3Lock};       // guarded by m_locker
    BitFields<std::uint8_t> m_inputSelections{1, ReportArgs::Opcode::SelectedInput}; // guarded by m_locker
    Vt::Lib::Event<ReportArgs> m_onChannelStatus;
};

} // namespace Devices::TarnD::Models::Impl
