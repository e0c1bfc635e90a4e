#pragma once
// The pot settings report (type 5) and preset block 3: one byte per control, bit 0 range, bit 1
// resolution, bit 2 volume lock, bit 3 pan lock (higher bits kept, not announced). A report that
// differs from the device's last one reaches the UI thread through the report intake; there it
// is compared with what was last announced and each changed bit raised. The UI copy is behind
// the state's lock, since the presets may read it off the UI thread; no event is raised under it.
#include "devices/orvik/models/IPotSettingsState.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <array>
#include <mutex>
#include <span>
#include <vector>

namespace Devices::Orvik::Models::Impl
{

class PotSettingsState final : public Models::IPotSettingsState
{
public:
    static constexpr std::size_t cSize = 24;
    static constexpr std::uint8_t cRangeMask = 1;
    static constexpr std::uint8_t cResolutionMask = 2;
    static constexpr std::uint8_t cVolumeLockMask = 4;
    static constexpr std::uint8_t cPanLockMask = 8;

    PotSettingsState();

    const Vt::Lib::Event<PotSettingsReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // False for a body shorter than 24 bytes; only the first 24 are read.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    std::array<std::uint8_t, cSize> Settings() const;

private:
    using Table = std::array<std::uint8_t, cSize>;

    void TakeOver(const Table& report);
    static void Collect(std::vector<PotSettingsReportArgs>& events, std::size_t control, std::uint8_t value,
                        std::uint8_t changedBits);

    mutable std::mutex m_locker;
    Table m_cachedData{}; // guarded by m_locker; written on the UI thread
    Vt::Lib::Event<PotSettingsReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Table> m_intake;
};

} // namespace Devices::Orvik::Models::Impl
