#pragma once
// The TarnD's channel and pair settings as its two reports tell them. Each report has an intake
// that keeps the last one received (receive thread) and queues one update per report on the UI
// thread; an update compares the report last received when it runs (a newer one that came in
// between is the one applied) with the local record, which holds what the change events have
// announced and which only the UI thread touches: one event per changed value, with every value
// mapped into its range: an input choice 3 is Digital, an input mode 0 is Line, a gain above its
// mode's maximum is that maximum.
#include "devices/tarnd/models/ReportArgs.h"
#include "devices/tarnd/models/raw/IoBoardReport.h"
#include "devices/tarnd/models/raw/MicInBoardReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/ReportIntake.h"
#include "vt/lib/Event.h"

#include <span>
#include <vector>

namespace Devices::TarnD::Models::Impl
{

class FunctionState
{
public:
    FunctionState();
    FunctionState(const FunctionState&) = delete;
    FunctionState& operator=(const FunctionState&) = delete;

    // Raised on the UI thread.
    const Vt::Lib::Event<ReportArgs>& OnReport() const { return m_onReport; }

    // Receive thread: keeps the payload and queues its comparison on the UI thread; false (and
    // nothing kept) for a payload shorter than its report.
    bool UpdateIoFromDevice(std::span<const std::uint8_t> payload);
    bool UpdateMicInFromDevice(std::span<const std::uint8_t> payload);

    // UI thread: a preset part applied to a demonstration device; a short part is ignored.
    void UpdateIoFromPreset(std::span<const std::uint8_t> payload);
    void UpdateMicInFromPreset(std::span<const std::uint8_t> payload);

    // UI thread: the local records as preset parts, in the layouts of their reports.
    void SerialiseIoPreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    void SerialiseMicInPreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;

    // UI thread: announces the local records whole: the input choices, then each channel's mode
    // and the gain of that mode, then the pairings.
    void ForceUpdate();

private:
    std::vector<ReportArgs> UpdateIoFrom(const Raw::IoBoardReport& source);
    std::vector<ReportArgs> UpdateMicInFrom(const Raw::MicInBoardReport& source);
    void Raise(const std::vector<ReportArgs>& events) const;

    Raw::IoBoardReport m_localIoState;
    Raw::MicInBoardReport m_localMicInState;
    Vt::Lib::Event<ReportArgs> m_onReport;
    Vt::Device::Models::Impl::ReportIntake<Raw::IoBoardReport> m_ioIntake;
    Vt::Device::Models::Impl::ReportIntake<Raw::MicInBoardReport> m_micInIntake;
};

} // namespace Devices::TarnD::Models::Impl
