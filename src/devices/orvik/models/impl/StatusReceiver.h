#pragma once
// Reads the Orvik's status block: the 94 meter levels are held as peaks until read, and the
// on-air flag is announced on the UI thread, as its latest value when the UI thread takes it,
// when it changed or the parse was forced.
#include "devices/orvik/models/IStatusReceiver.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"

#include <atomic>
#include <cstdint>
#include <span>

namespace Devices::Orvik::Models::Impl
{

class StatusReceiver final : public Vt::Device::Models::Impl::StatusReceiver, public Models::IStatusReceiver
{
public:
    StatusReceiver();

    const Vt::Lib::Event<bool>& OnOnAir() const override { return m_onOnAir; }
    // Copies the 94 peaks since the previous call into destination and clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

protected:
    // Network receive thread.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void DeliverStatus() override;

private:
    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    Vt::Lib::Event<bool> m_onOnAir;
};

} // namespace Devices::Orvik::Models::Impl
