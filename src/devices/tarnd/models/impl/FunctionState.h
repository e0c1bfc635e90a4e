#pragma once
// The TarnD's channel and pair settings as its two reports tell them. The device records hold
// the last report received (written on the receive thread); the local records what the change
// events have announced (UI thread). A report is compared with the local record on the UI
// thread, one event per changed value, with every value mapped into its range: an input choice
// 3 is Digital, an input mode 0 is Line, a gain above its mode's maximum is that maximum.
#include "devices/tarnd/models/ReportArgs.h"
#include "devices/tarnd/models/raw/IoBoardReport.h"
#include "devices/tarnd/models/raw/MicInBoardReport.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"
#include "vt/lib/Event.h"

#include <mutex>
#include <span>
#include <vector>

namespace Devices::TarnD::Models::Impl
{

class FunctionState
{
public:
    FunctionState() = default;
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

    mutable std::mutex m_locker;
    Raw::IoBoardReport m_localIoState;
    Raw::IoBoardReport m_deviceIoState;
    Raw::MicInBoardReport m_localMicInState;
    Raw::MicInBoardReport m_deviceMicInState;
    Vt::Lib::Event<ReportArgs> m_onReport;
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::TarnD::Models::Impl
