#pragma once
// Reads an input unit's status block: per channel a meter byte (level = 255 minus it), a gain
// index byte, and two bits of the input-mode word. Meter peaks are held until captured; modes
// and gains are announced on the UI thread when they change, or all of them after
// InvalidateCache.
#include "devices/tarninputs/models/IStatusReceiver.h"
#include "devices/tarninputs/models/InputUnitLayout.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <atomic>
#include <vector>

namespace Devices::TarnInputs::Models::Impl
{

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

private:
    // UI thread: announces the channels whose two mode bits differ from the last word (or all
    // channels of mask), then keeps the new word.
    void ProcessBitFields(std::uint32_t newWord, StatusArgs::Opcode opcode, std::uint32_t mask);
    void ReportStatusChanged(StatusArgs::Opcode opcode, std::uint32_t index, std::uint32_t value);

    const InputUnitLayout m_layout;
    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    std::vector<std::uint8_t> m_gains;          // receive thread only
    std::atomic<std::uint32_t> m_inputModes{0}; // compared on the receive thread, written on the UI thread
    Vt::Lib::Event<StatusArgs> m_onChannelStatus;
};

} // namespace Devices::TarnInputs::Models::Impl
