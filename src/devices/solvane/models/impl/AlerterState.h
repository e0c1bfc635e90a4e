#pragma once
// The alerter's settings as the alerter report (type 12) and preset block 12 bring them. Each
// changed sender, receiver and chime volume is announced (reserved bytes are copied, never
// compared): from a report through the UI thread's Invoke, from a preset at once. Both images
// are guarded by the state's lock.
#include "devices/solvane/models/IAlerterState.h"
#include "devices/solvane/models/raw/AlerterReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"

#include <mutex>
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

    // Network receive thread: false for a body of any size but 60 (nothing changes).
    bool OnReportReceived(std::span<const std::uint8_t> data);
    bool ReadFrom(std::span<const std::uint8_t> data);

    // UI thread: preset block 12 (15 words); a block of any size but 60 is ignored.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void DeserialisePreset(std::span<const std::uint8_t> data);

    Data Cached() const;

private:
    // The values of `now` that differ from `was`, senders, receivers, then chime volumes; all of
    // them when `was` is null.
    static std::vector<AlerterReportArgs> Differences(const Data* was, const Data& now);

    mutable std::mutex m_locker;
    Data m_deviceData{}; // guarded by m_locker
    Data m_cachedData{}; // guarded by m_locker
    Vt::Lib::Event<AlerterReportArgs> m_onReport;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
