#pragma once
// The pots' settings as the pot-settings report (type 5) and preset block 7 bring them: range,
// resolution, volume and pan locks per control cluster. Only a change of the range is announced
// (the voices' pan locks come with the status). Both tables are written on the receive thread
// and, for presets, on the UI thread, under the state's lock.
#include "devices/solvane/models/IPotSettingsState.h"
#include "devices/solvane/models/raw/PotSettingsReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <mutex>
#include <span>

namespace Devices::Solvane::Models::Impl
{

class PotSettingsState final : public Models::IPotSettingsState
{
public:
    const Vt::Lib::Event<PotRangeReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    // Network receive thread: false for a body shorter than 56 bytes; else the settings are kept
    // and each changed range is announced on the UI thread.
    bool OnReportReceived(std::span<const std::uint8_t> data);
    // Copies a body of at least 56 bytes into the device table.
    bool ReadFrom(std::span<const std::uint8_t> data);

    // UI thread: preset block 7; a block of any size but 56 is ignored, a good one announces
    // each changed range at once.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    Raw::PotSettingsReport Settings() const;

private:
    // Takes a table over and gives the ranges that changed.
    std::vector<PotRangeReportArgs> TakeOver(const Raw::PotSettingsReport& settings);

    mutable std::mutex m_locker;
    Raw::PotSettingsReport m_deviceData; // guarded by m_locker
    Raw::PotSettingsReport m_cachedData; // guarded by m_locker
    Vt::Lib::Event<PotRangeReportArgs> m_onReport;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
