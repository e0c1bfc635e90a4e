#pragma once
// The alerter's settings as the alerter report (type 12) and preset block 12 bring them. Each
// changed sender, receiver and chime volume is announced (reserved bytes are copied, never
// compared): a report through the report intake, compared on the UI thread with the image
// there (a preset may have moved it ahead of the device); a preset at once.
#include "devices/solvane/models/IAlerterState.h"
#include "devices/solvane/models/raw/AlerterReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"

#include <span>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class AlerterState final : public Models::IAlerterState
{
public:
    static constexpr std::uint32_t cSize = Raw::AlerterReport::Size;

    using Data = Raw::AlerterReport::Bytes;

    const Vt::Lib::Event<AlerterReportArgs>& OnReport() const override { return m_onReport; }
    void ForceUpdate() override;

    AlerterState();

    // Network receive thread: false for a body of any size but 60 (nothing changes).
    bool OnReportReceived(std::span<const std::uint8_t> data);

    // UI thread: preset block 12 (15 words); a block of any size but 60 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    // UI thread: the image the listeners were told about.
    Data Cached() const { return m_cachedData; }

private:
    // The values of `now` that differ from `was`, senders, receivers, then chime volumes; all of
    // them when `was` is null.
    static std::vector<AlerterReportArgs> Differences(const Data* was, const Data& now);
    // UI thread: the image becomes `now`; its changes are announced.
    void TakeOver(const Data& now);

    Data m_cachedData{}; // UI thread
    Vt::Lib::Event<AlerterReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Data> m_intake;
};

} // namespace Devices::Solvane::Models::Impl
