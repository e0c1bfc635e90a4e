#pragma once
// Reads the module section of a Halvek station's status (64 or 92 bytes behind a generation
// table of 16 or 23 report types, FamilyLayout):
//   0          one meter byte per meter (level = 255 - byte)
//   numMeters  temperature (signed half degrees above 44 °C)
//   +1         talk-button LEDs (bit n: button n lit)
//   +2         three VolPan (volume, signed pan) of the encoders Game, Team, Me
// The meter peaks are held until fetched. A change of the temperature, of the encoders or of the
// LEDs is handed to the UI thread, at most one hand-over pending; its delivery raises the events
// and the handlers read the values current when it runs, as copies taken under the receiver's
// lock.
// It keeps the base receiver's hand-over, not the report intake: a status comes many times a
// second, and one faster than the UI thread must cost one pending delivery, not a queue of them.
#include "devices/halvekfamily/Types.h"
#include "devices/halvekfamily/models/FamilyLayout.h"
#include "devices/halvekfamily/models/IStatusReceiver.h"
#include "devices/halvekfamily/models/ReportCodes.h"
#include "vt/device/models/impl/MeterPeaks.h"
#include "vt/device/models/impl/StatusReceiver.h"
#include "vt/device/types/VolPan.h"

#include <array>
#include <mutex>

namespace Devices::HalvekFamily::Models::Impl
{

class StatusReceiver : public Vt::Device::Models::Impl::StatusReceiver, public Models::IStatusReceiver
{
public:
    using VolPans = std::array<Vt::Device::Types::VolPan, Types::cNumEncoders>;

    explicit StatusReceiver(const FamilyLayout& layout);

    const Vt::Lib::Event<std::int32_t>& OnTemperature() const override { return m_onTemperature; }
    std::int32_t Temperature() const override;
    // Raised on the UI thread.
    const Vt::Lib::Event<StatusEventType>& OnChanged() const { return m_onChanged; }
    VolPans GetVolPans() const;
    std::uint8_t Leds() const;

    // Copies the peaks since the previous call into destination (at least NumMeters long) and
    // clears them.
    void GetMeterPeaks(std::span<std::uint8_t> destination) { m_meterPeaks.GetMeterPeaks(destination); }

protected:
    // Network receive thread. The force flag changes nothing: only changed values are posted.
    void Parse(std::span<const std::uint8_t> block, bool force) override;
    void DeliverStatus() override;

private:
    const std::uint32_t m_numMeters;
    Vt::Device::Models::Impl::MeterPeaks m_meterPeaks;
    mutable std::mutex m_locker;
    std::int32_t m_temperature = 0;
    VolPans m_volPans{};
    std::uint8_t m_leds = 0;
    bool m_temperatureDue = false; // the three guarded by m_locker
    bool m_volumesDue = false;
    bool m_ledsDue = false;
    Vt::Lib::Event<std::int32_t> m_onTemperature;
    Vt::Lib::Event<StatusEventType> m_onChanged;
};

} // namespace Devices::HalvekFamily::Models::Impl
