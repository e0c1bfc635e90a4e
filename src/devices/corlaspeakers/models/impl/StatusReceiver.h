#pragma once
// Reads a speaker's status block (12 bytes behind a generation table of five report types): the
// eight meter peaks are held until captured; a volume or temperature that differs from the one
// before (or any, in the status after InvalidateCache) is announced on the UI thread, as the
// latest value when the UI thread takes it. Not the report intake: statuses come many times a
// second and only the latest values matter, so they share the framework's one pending hand-over.
#include "devices/corlaspeakers/models/IStatusReceiver.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <atomic>
#include <cstdint>
#include <span>

namespace Devices::CorlaSpeakers::Models::Impl
{

class StatusReceiver : public Vt::Device::Models::Impl::StatusReceiver, public Models::IStatusReceiver
{
public:
    StatusReceiver();

    const Vt::Lib::Event<std::int32_t>& OnVolume() const override { return m_onVolume; }
    const Vt::Lib::Event<std::int32_t>& OnTemperature() const override { return m_onTemperature; }
    std::int32_t Volume() const override { return m_volume.load(); }
    std::int32_t Temperature() const override { return m_temperature.load(); }

    // Copies the peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void DeliverStatus() override;

private:
    static constexpr std::uint32_t cVolumeDue = 1;
    static constexpr std::uint32_t cTemperatureDue = 2;

    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    std::atomic<std::int32_t> m_potValue{0};
    std::atomic<std::int32_t> m_volume{0};
    std::atomic<std::int32_t> m_temperature{0};
    Vt::Lib::Event<std::int32_t> m_onVolume;
    Vt::Lib::Event<std::int32_t> m_onTemperature;
};

} // namespace Devices::CorlaSpeakers::Models::Impl
