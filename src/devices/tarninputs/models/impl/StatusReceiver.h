#pragma once
// Reads an input unit's status block: per channel a meter byte (level = 255 minus it), a gain
// index byte, and two bits of the input-mode word. Meter peaks are held until captured; modes
// and gains are announced on the UI thread when they change, or all of them after
// InvalidateCache, with the latest values when the UI thread takes them (modes before gains,
// each in channel order).
#include "devices/tarninputs/models/IStatusReceiver.h"
#include "devices/tarninputs/models/InputUnitLayout.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace Devices::TarnInputs::Models::Impl
{

// Not a report intake: a status storm must leave one delivery pending, not one per status.
class StatusReceiver : public Vt::Device::Models::Impl::StatusReceiver, public Models::IStatusReceiver
{
public:
    explicit StatusReceiver(const InputUnitLayout& layout);

    const Vt::Lib::Event<StatusArgs>& OnChannelStatus() const override { return m_onChannelStatus; }
    void InvalidateCache() override { Vt::Device::Models::Impl::StatusReceiver::InvalidateCache(); }

    // Copies the peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void DeliverStatus() override;

private:
    const InputUnitLayout m_layout;
    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    // The latest values and what is still to be announced, guarded by m_locker.
    std::mutex m_locker;
    std::vector<std::uint8_t> m_gains;
    std::vector<std::uint8_t> m_gainsDue;
    std::uint32_t m_inputModes = 0;
    std::uint32_t m_inputModesDue = 0; // two bits per channel
    Vt::Lib::Event<StatusArgs> m_onChannelStatus;
};

} // namespace Devices::TarnInputs::Models::Impl
