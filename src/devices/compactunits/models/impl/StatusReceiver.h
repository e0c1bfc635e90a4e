#pragma once
// Reads a compact unit's 24-byte status block: the 17 meter peaks are held under the peaks'
// lock until captured; the LED value and the temperature code are single atomic values, raised
// on the UI thread when they change (or after InvalidateCache). A raise reads the value when it
// runs: changes quicker than the UI thread announce the latest once. Not a report intake: a
// status is latest-wins through the framework's one pending delivery, not queued per packet.
#include "devices/compactunits/models/IStatusReceiver.h"
#include "devices/compactunits/models/UnitLayout.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <atomic>
#include <span>

namespace Devices::CompactUnits::Models::Impl
{

class StatusReceiver : public Vt::Device::Models::Impl::StatusReceiver, public Models::IStatusReceiver
{
public:
    explicit StatusReceiver(const UnitLayout& layout);

    const Vt::Lib::Event<std::uint32_t>& OnLeds() const override { return m_onLeds; }
    const Vt::Lib::Event<std::int32_t>& OnTemperature() const override { return m_onTemperature; }
    void InvalidateCache() override { Vt::Device::Models::Impl::StatusReceiver::InvalidateCache(); }

    // Copies the 17 peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void DeliverStatus() override;

private:
    static constexpr std::uint32_t cLedsDue = 1;
    static constexpr std::uint32_t cTemperatureDue = 2;

    const std::uint32_t m_ledWidth;
    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    std::atomic<std::uint32_t> m_leds{0};
    std::atomic<std::int32_t> m_temperature{0};
    Vt::Lib::Event<std::uint32_t> m_onLeds;
    Vt::Lib::Event<std::int32_t> m_onTemperature;
};

} // namespace Devices::CompactUnits::Models::Impl
