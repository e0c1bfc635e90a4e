#pragma once
// The pots' settings as the pot-settings report (type 5) and preset block 7 bring them: range,
// resolution, volume and pan locks per control cluster. Only a change of the range is announced
// (the voices' pan locks come with the status). A report goes through the report intake and is
// compared on the UI thread with the table there (a preset may have moved it ahead of the
// device); a preset is taken at once.
#include "devices/solvane/models/IPotSettingsState.h"
#include "devices/solvane/models/raw/PotSettingsReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>

namespace Devices::Solvane::Models::Impl
{

class PotSettingsState final : public Models::IPotSettingsState
{
public:
    const Vt::Lib::Event<PotRangeReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    PotSettingsState();

    // Network receive thread: false for a body shorter than 56 bytes; else the settings are kept
    // and each changed range is announced on the UI thread.
    bool OnReportReceived(std::span<const std::uint8_t> data);

    // UI thread: preset block 7; a block of any size but 56 is ignored, a good one announces
    // each changed range at once.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    // UI thread: the table the listeners were told about.
    Raw::PotSettingsReport Settings() const { return m_cachedData; }

private:
    // UI thread: takes a table over and announces the ranges that changed.
    void TakeOver(const Raw::PotSettingsReport& settings);

    Raw::PotSettingsReport m_cachedData; // UI thread
    Vt::Lib::Event<PotRangeReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Raw::PotSettingsReport> m_intake;
};

} // namespace Devices::Solvane::Models::Impl
